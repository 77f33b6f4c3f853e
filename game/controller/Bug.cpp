/*
 * Runs a bug as a small state machine stepped once a frame: it hovers, flies towards a target,
 * bites, or takes the action in next_ once it has arrived. launch() sets the first target and
 * action, and pathWalk() sets the later ones. kill() takes the bug out of the frame loop and,
 * except on a replay, leaves the rest to a tween that ends in sleep(). Each way out ends in
 * sleep(), which hands the bug back. active_ falls at the kill but awake_ only at sleep, so a
 * dying bug can be neither killed twice nor launched again.
 */
#include "controller/Bug.h"

#include <algorithm>
#include <cmath>

#include "events/EventNames.h"
#include "util/ValueNumber.h"

namespace game {

namespace {

constexpr double kArrival = 1;    // content units of step at which an axis has arrived
constexpr double kStepClamp = 8;  // content units per frame on one-waypoint paths
constexpr double kFlightTime = 300;
constexpr double kFallDelay = 300;
constexpr double kFadeAway = 200;

// Shifts in content units. bite moves the view off the bite spot and is mirrored for a bug that
// faces left; approach moves the first target of a two-waypoint path.
struct Offsets {
  engine::Point bite;
  engine::Point approach;
};

Offsets offsetsOf(BugKind kind) {
  if (kind == BugKind::malaria) return {{-5, 24}, {40, 20}};
  if (kind == BugKind::toughMosquito) return {{-5, 28}, {50, 0}};
  return {{-6, 16}, {20, 0}};
}

/// The state name of a bug that has taken `hits` hits, flying or biting.
std::string stateOf(int hits, bool biting) {
  // No hits give "" or "biting"; one hit gives "2" or "2Biting", since the number names the look
  // after the hit.
  std::string state = hits > 0 ? std::to_string(hits + 1) : "";
  if (biting) state += hits > 0 ? "Biting" : "biting";
  return state;
}

}  // namespace

BugSounds::BugSounds(engine::Audio& audio)
    : audio_(audio),
      bee_(audio.loadSound("sfx_bee.mp3")),
      tough_(audio.loadSound("sfx_mosquito_tough.mp3")),
      malaria_(audio.loadSound("sfx_mosquito_malaria.mp3")),
      mosquito_(audio.loadSound("sfx_mosquito.mp3")),
      splats_{audio.loadSound("sfx_splat1.mp3"), audio.loadSound("sfx_splat2.mp3"),
              audio.loadSound("sfx_splat3.mp3")} {}

BugSounds::~BugSounds() {
  // A handle that is empty has nothing to dispose of and is skipped.
  for (const auto* sound :
       {&bee_, &tough_, &malaria_, &mosquito_, &splats_[0], &splats_[1], &splats_[2]})
    if (*sound) audio_.dispose(*sound);
}

const engine::SoundHandle& BugSounds::buzz(BugKind kind) const {
  switch (kind) {
    case BugKind::bee:
      return bee_;
    case BugKind::toughMosquito:
      return tough_;
    case BugKind::malaria:
      return malaria_;
    case BugKind::mosquito:
      break;
  }
  return mosquito_;
}

const engine::SoundHandle& BugSounds::splat(int number) const {
  // Numbers out of range are clamped, so 0 plays the first splat and 5 the third.
  return splats_.at(static_cast<std::size_t>(std::clamp(number, 1, 3) - 1));
}

Bug::Bug(BugServices& services, BugKind kind, SleepCallback onSleep)
    : type(kind),
      services_(services),
      record_(BugData::get(type)),
      view_(services.views.make(type)),
      onSleep_(std::move(onSleep)),
      wobbleRate_(record_.wobbleSpeed),
      channelState_(std::make_shared<ChannelState>()) {
  sleep();
}

void Bug::launch(double x, double y, BugPath path) {
  if (path.empty() || awake_) return;
  const ScreenMetrics& screen = services_.lib.screen;
  launchX_ = x;
  launchY_ = y;
  group().x = x;
  group().y = y;
  dx_ = x;
  dy_ = y;

  path_ = std::move(path);
  targetX_ = path_.front().x;
  targetY_ = path_.front().y;
  // The hover time is only stored here; hovering_ is set in pathWalk(), once the bug has reached
  // the hover point.
  const bool hoversFirst = path_.front().hoverTime.has_value();
  if (hoversFirst) hoverCountdown_ = *path_.front().hoverTime;

  // Whole numbers within the kind's bounds, so a bee's 5.5 to 6.5 always gives 6.
  speed_ = hoversFirst ? record_.minSpeed * 0.01
                       : services_.random(static_cast<int>(std::ceil(record_.minSpeed)),
                                          static_cast<int>(std::floor(record_.maxSpeed))) *
                             0.01;
  // The launch distance is the zero of the buzz volume, so it must be measured after the view is
  // placed.
  d0_ = DisplayMethods::distanceTo(group(), screen.centerX, screen.centerY);

  engine::Audio& audio = services_.lib.engine.audio();
  if (const int free = audio.findFreeChannel(kFirstBuzzChannel); free != 0) {
    channelState_->channel = free;
    // Silent before the play starts, so the buzz does not sound at the channel's earlier volume;
    // updateBuzzVolume() raises it in flight.
    audio.setVolume(free, 0);
    playOnChannel(services_.sounds.buzz(type), -1);
  }

  resetLook();
  // The index counts from 1, and the first waypoint is already the target.
  pathIndex_ = 1;
  const bool bee = type == BugKind::bee;
  if (path_.size() > 1 || bee) {
    if (!bee && path_.size() == 2) {
      const engine::Point approach = offsetsOf(type).approach;
      // The shift is towards the centre: with the centre at 160, a malaria bug's target at x 100
      // becomes 140, and one at 220 becomes 180.
      targetX_ += targetX_ <= screen.centerX ? approach.x : -approach.x;
      targetY_ += approach.y;
    }
    next_ = NextAction::pathWalk;
  } else {
    next_ = NextAction::bite;
  }

  hits_ = 0;
  view_->change();
  view_->play();
  listen();
  awake_ = true;
  active_ = true;
  frame_ = services_.loop.add([this](const engine::FrameEvent&) { frameStep(); });
}

void Bug::frameStep() {
  if (hovering_) {
    wobble();
    // A hover time of 30 holds the bug for 30 frames; the flight to the next target starts on the
    // frame after.
    if (--hoverCountdown_ <= 0) hovering_ = false;
  } else if (!arrived_) {
    // Each step is a share of the distance left, so the flight slows as it nears: at speed 0.06,
    // 100 units left give a step of 6, and an axis has arrived when about 16 are left.
    double stepX = (targetX_ - dx_) * speed_;
    double stepY = (targetY_ - dy_) * speed_;
    // Without a hover point the first steps could be very long, so they are capped: 200 units left
    // at 0.06 would be 12 and become 8.
    if (path_.size() < 2) {
      stepX = std::clamp(stepX, -kStepClamp, kStepClamp);
      stepY = std::clamp(stepY, -kStepClamp, kStepClamp);
    }
    group().x += stepX;
    group().y += stepY;
    dx_ += stepX;
    dy_ += stepY;
    if (std::abs(stepX) <= kArrival) arrivedX_ = true;
    if (std::abs(stepY) <= kArrival) arrivedY_ = true;
    arrived_ = arrivedX_ && arrivedY_;
    updateBuzzVolume();
    wobble();
  } else if (biting_) {
    services_.bus.dispatchEvent(
        {.name = std::string(bus::bite), .fields = {{"type", bugKindName(type)}}});
  } else {
    switch (next_) {
      case NextAction::pathWalk:
        pathWalk();
        break;
      case NextAction::bite:
        bite();
        break;
      case NextAction::sleep:
        sleep();
        break;
      case NextAction::none:
        break;
    }
  }
}

void Bug::updateBuzzVolume() {
  const std::optional<int> channel = channelState_->channel;
  if (!channel) return;
  const ScreenMetrics& screen = services_.lib.screen;
  // Launched 300 units from the centre and now 75 away, the bug buzzes at (300 - 75) / 300 = 0.75.
  const double distance = DisplayMethods::distanceTo(group(), screen.centerX, screen.centerY);
  // A bug launched at the centre itself is as near as it gets.
  const double volume = d0_ > 0 ? std::clamp((d0_ - distance) / d0_, 0.0, 1.0) : 1.0;
  services_.lib.engine.audio().setVolume(*channel, volume);
}

void Bug::wobble() {
  // The step itself swings: with a rate of 1 and a size of 3 it runs 1, 2, 3, 4, 3 and on down to
  // -4. It moves the view alone, not dy_, so it does not disturb the arrival test.
  wobbleStep_ += wobbleRate_;
  if (wobbleStep_ > record_.wobbleSize || wobbleStep_ < -record_.wobbleSize)
    wobbleRate_ = -wobbleRate_;
  group().y += wobbleStep_;
}

// Called on arrival to choose the next target. A bee ignores further waypoints: after the first it
// leaves past the side opposite its launch at a random height, comes back to the centre, then
// returns to its launch point and sleeps.
void Bug::pathWalk() {
  const ScreenMetrics& screen = services_.lib.screen;
  arrivedX_ = arrivedY_ = arrived_ = false;
  ++pathIndex_;
  const bool bee = type == BugKind::bee;
  if (pathIndex_ <= static_cast<int>(path_.size()) && !bee) {
    hovering_ = true;
    targetX_ = path_[static_cast<std::size_t>(pathIndex_ - 1)].x;
    targetY_ = path_[static_cast<std::size_t>(pathIndex_ - 1)].y;
  } else if (pathIndex_ == 2) {
    const int height = static_cast<int>(screen.screenHeight);
    targetX_ = screen.screenRight + 100;
    targetY_ = services_.random(1, height);
    if (launchX_ >= screen.centerX) {
      targetX_ = screen.screenLeft - 100;
      targetY_ = services_.random(1, height);
    }
  } else if (pathIndex_ == 3) {
    targetX_ = screen.centerX;
    targetY_ = screen.centerY;
    next_ = bee ? NextAction::pathWalk : NextAction::bite;
  } else {
    targetX_ = launchX_;
    targetY_ = launchY_;
    next_ = NextAction::sleep;
  }
  // Comes after the new target is set, because the facing is worked out from it.
  resetLook();
}

void Bug::bite() {
  const double centerX = services_.lib.screen.centerX;
  view_->change(stateOf(hits_, true));
  engine::Point offset = offsetsOf(type).bite;
  const bool facesRight = group().xScale > 0;
  // Uses the facing on arrival, before the flip below. A mosquito flying right to x 200, with the
  // centre at 160, sits at 194 and is then turned to face the centre.
  if (!facesRight) offset.x = -offset.x;
  if ((targetX_ > centerX && facesRight) || (targetX_ < centerX && !facesRight))
    group().xScale = -group().xScale;
  group().x = targetX_ + offset.x;
  group().y = targetY_ + offset.y;
  biting_ = true;
}

// Also restarts the flight: clearing the biting and arrival flags sends frameStep() back to its
// flying branch. The art faces right at xScale 1, so a target to the left mirrors it.
void Bug::resetLook() {
  engine::Group& view = group();
  view.alpha = 1;
  view.xScale = 1;
  view.yScale = 1;
  view.rotation = 0;
  biting_ = arrivedX_ = arrivedY_ = arrived_ = false;
  view.isVisible = true;
  deathTween_ = nullptr;
  if (targetX_ < dx_) view.xScale = -1;
}

bool Bug::touched(const engine::TouchEvent& event) {
  if (event.phase != engine::TouchPhase::began) return true;
  // With a totalHits of 3, the first two touches only change the look and the third kills.
  ++hits_;
  if (hits_ < record_.totalHits)
    view_->change(stateOf(hits_, biting_));
  else
    kill(KillCause::swat);
  return true;
}

void Bug::listen() {
  listening_.add(
      group().addTouchListener([this](const engine::TouchEvent& event) { return touched(event); }));
  listening_.add(services_.bus.addEventListener(
      bus::bugBomb, [this](const Event&) { kill(KillCause::bugBomb); }));
  listening_.add(services_.bus.addEventListener(bus::pause, [this](const Event&) {
    view_->pause();
    services_.lib.methods.fadeOut(view_->group());
  }));
  listening_.add(services_.bus.addEventListener(bus::resume, [this](const Event&) {
    view_->play();
    services_.lib.methods.fadeIn(view_->group());
  }));
}

void Bug::sendSwat() {
  services_.bus.dispatchEvent({.name = std::string(bus::swat),
                               .fields = {{"type", bugKindName(type)}},
                               .targetObject = view_->group()});
}

void Bug::kill(KillCause cause) {
  if (!active_) return;
  const ScreenMetrics& screen = services_.lib.screen;
  SafeTweens& tweens = services_.lib.tweens;
  // Cleared before any callback or event goes out, so a listener that calls kill() again gets
  // nothing.
  active_ = false;
  biting_ = false;
  frame_.cancel();
  listening_.clear();
  stopChannel();

  const bool bee = type == BugKind::bee;
  if (cause != KillCause::replay && !bee && services_.popCoin)
    services_.popCoin(group().x, group().y, type);

  if (cause == KillCause::bugBomb) {
    view_->pause();
    // A bug already below the fall's end falls in no time, on the next update.
    const double fallTime = std::max(0.0, (screen.screenBottom - 50 - group().y) * 0.9);
    if (!bee) sendSwat();
    // The fall takes 0.9 ms a unit: from y 100, with the screen bottom at 480, (480 - 50 - 100) *
    // 0.9 = 297 ms, after the delay.
    deathTween_ = tweens.to(
        view_->group(), {.y = screen.screenBottom - 60,
                         .rotation = 150,
                         .time = fallTime,
                         .delay = kFallDelay,
                         .easing = engine::Easing::inQuad,
                         .onComplete = [this] {
                           // The handle now names the fade, so destroying the bug cancels the
                           // tween that is really running.
                           deathTween_ = services_.lib.tweens.to(
                               view_->group(),
                               {.alpha = 0, .time = kFadeAway, .onComplete = [this] { sleep(); }});
                         }});
    return;
  }

  playOnChannel(services_.sounds.splat(services_.random(1, 3)), 0);
  view_->change("splat");
  // sleep() stops the channel, so the splat just started is cut off, and no "swat" is sent.
  if (cause == KillCause::replay) {
    group().alpha = 0;
    sleep();
    return;
  }
  sendSwat();
  // Scaling from the current values keeps the sign of xScale, so a mirrored bug stays mirrored.
  deathTween_ = tweens.to(view_->group(), {.y = group().y + 20,
                                           .xScale = group().xScale * 1.2,
                                           .yScale = group().yScale * 1.2,
                                           .alpha = 0,
                                           .time = kFlightTime,
                                           .onComplete = [this] { sleep(); }});
  const double rarudu = numberOf(services_.lib.registry.getVar("rarudu"));
  if (bee && rarudu <= 0 && services_.playVoice) services_.playVoice(bugKindName(type), 0, true);
}

void Bug::flyAway(double x, double y) {
  if (!active_) return;
  next_ = NextAction::none;
  // Touches, bombs and pauses no longer reach the bug, but it stays active and its frame function
  // flies it out.
  listening_.clear();
  targetX_ = x;
  targetY_ = y;
  view_->change(stateOf(hits_, false));
  pathIndex_ = 0;
  resetLook();
  speed_ *= 2;
  next_ = NextAction::sleep;
}

void Bug::sleep() {
  stopChannel();
  // After kill() this part is already done; it serves a bug that falls asleep at the end of its
  // flight.
  if (active_) {
    frame_.cancel();
    listening_.clear();
    active_ = false;
  }
  deathTween_ = nullptr;
  wobbleStep_ = 0;
  group().isVisible = false;
  hovering_ = false;
  awake_ = false;
  hoverCountdown_ = 0;
  path_.clear();
  view_->clean();
  // Last, so that the callback gets a bug that is fully reset and can be launched again.
  if (onSleep_) onSleep_(*this);
}

void Bug::playOnChannel(const engine::SoundHandle& sound, int loops) {
  ChannelState& state = *channelState_;
  if (!state.channel) {
    const int free = services_.lib.engine.audio().findFreeChannel(kFirstBuzzChannel);
    if (free == 0) return;
    state.channel = free;
  }
  // Numbers the play so that a late completion can be told apart: if the buzz was play 7, its stop
  // makes the count 8 and the splat 9, and the end of play 7 then changes nothing.
  const std::uint64_t play = ++state.playback;
  const std::optional<int> played = services_.lib.sfx.playSFX(
      sound, {.channel = *state.channel,
              .loops = loops,
              .onComplete = [weak = std::weak_ptr<ChannelState>(channelState_),
                             play](const engine::AudioCompletion&) {
                // Only the end of the bug's latest play gives the channel up.
                if (auto owner = weak.lock(); owner && owner->playback == play)
                  owner->channel.reset();
              }});
  // A play that did not sound (sound effects off) leaves the channel to whoever comes next.
  if (played.value_or(0) == 0) state.channel.reset();
}

void Bug::stopChannel() {
  ChannelState& state = *channelState_;
  if (state.channel) services_.lib.engine.audio().stop(*state.channel);
  state.channel.reset();
  // Makes the stopped sound's completion out of date, so it cannot give up a channel taken since.
  ++state.playback;
}

}  // namespace game
