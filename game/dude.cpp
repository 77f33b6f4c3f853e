/*
 * Drives a figure made of three animation views that have to move as one. init() builds the group
 * and registers the bus handlers, which start the step per frame, change speed and bonus, and lead
 * to fall() or teardown(). changeView() passes a name either to changePose(), which stores the
 * pose word, or to changePart(), which reuses it. view_ doubles as the sign that the man exists,
 * so it is set before the parts are dressed.
 */
#include "dude.h"

#include <algorithm>

#include "QuarnelLib/TextExtensions.h"
#include "events/EventNames.h"
#include "util/ValueNumber.h"

namespace game {

namespace {

constexpr std::size_t kLeftArm = 0;
constexpr std::size_t kBody = 1;
constexpr std::size_t kRightArm = 2;

// Indexed by the part constants above; the three arrays must keep the same order.
constexpr std::array<std::string_view, 3> kPartNames{"leftArm", "body", "rightArm"};
constexpr std::array<std::string_view, 3> kPartWords{"LeftArm", "", "RightArm"};
constexpr std::array<std::string_view, 3> kVariantWords{"Boost", "Shirt", "RarUdu"};
/// The order in which a pose prepares the parts.
constexpr std::array<std::size_t, 3> kBodyFirst{kBody, kLeftArm, kRightArm};

}  // namespace

Dude::Dude(const Foundation& foundation, Timeline& timeline, Sfx& voice)
    : lib_(foundation.lib),
      ledger_(foundation.ledger),
      bus_(foundation.bus),
      frameLoop_(foundation.loop),
      camera_(foundation.camera),
      timeline_(timeline),
      voice_(voice) {}

void Dude::listen() {
  purchases_ = ledger_.addEventListener(ledger::inventory, [this](const Event& e) { dress(e); });
}

void Dude::dress(const Event& purchase) {
  if (!exists()) return;
  const engine::Value& target = purchase.get("target");
  const bool added = purchase.get("value") == engine::Value("added");
  if (target == engine::Value("rarudu") && added) {
    changeView("rightArm");
  } else if (target == engine::Value("boost") && added) {
    changeView("leftArm");
  } else if (target == engine::Value("shirt")) {
    clean("body");
    // Rebuilding the body sets all parts playing, so they are halted again here.
    pauseView();
  }
}

bool Dude::boostOwned() const {
  return numberOf(ledger_.getInventory("boost")) > 0;
}

// For the pose word "Down", the left arm with a boost gives "timeline_guyDownLeftArmBoost" and the
// body without the shirt "timeline_guyDown".
std::string Dude::timelineName(std::size_t part, std::string_view poseWord) const {
  bool variant = false;
  if (part == kBody) variant = ownsShirt(lib_.registry);
  if (part == kLeftArm) variant = boostOwned();
  if (part == kRightArm) variant = numberOf(lib_.registry.getVar("rarudu")) > 0;
  std::string name = "timeline_guy";
  name.append(poseWord).append(kPartWords[part]);
  if (variant) name.append(kVariantWords[part]);
  return name;
}

// A second call without a teardown keeps the group but restores the speed, reads the boost again
// and renews the handlers.
std::shared_ptr<engine::Group> Dude::init() {
  speed = startSpeed;
  boost_.reset();
  if (boostOwned()) boost_ = boostStep;
  if (!exists()) {
    view_ = lib_.display.newGroup();
    parts_[kLeftArm] = timeline_.getView(AnimationGroup::arms, 3);
    parts_[kBody] = timeline_.getView(AnimationGroup::dude, 1);
    parts_[kRightArm] = timeline_.getView(AnimationGroup::arms, 2);
    changeView("walking", true);
    for (const auto& part : parts_) {
      part->setReferencePoint(engine::ReferencePoint::center);
      part->xScale = 0.8;
      part->yScale = 0.8;
    }
    lib_.display.insert(*view_, {parts_[kLeftArm], parts_[kBody], parts_[kRightArm]});
    view_->setReferencePoint(engine::ReferencePoint::center);
  }
  // The whoosh only sounds while the man's start is still on screen.
  if (boost_ && camera_.getStage(1)->x >= -lib_.screen.screenWidth) {
    lib_.sfx.playSFX("sfx_whoosh.mp3");
    voice_.play("powerup");
  }
  addEventListeners();
  return view_;
}

void Dude::changeView(std::string_view name, bool play) {
  if (!exists()) return;
  if (const auto part = std::ranges::find(kPartNames, name); part != kPartNames.end()) {
    changePart(static_cast<std::size_t>(part - kPartNames.begin()), play);
  } else {
    changePose(name, play);
  }
}

// The word is stored so that a part swapped later gets the same pose. Only falling plays once;
// other poses loop.
void Dude::changePose(std::string_view pose, bool play) {
  poseWord_ = capitalised(pose);
  for (std::size_t part : kBodyFirst) parts_[part]->prepare(timelineName(part, poseWord_));
  for (const auto& part : parts_) {
    part->playType(pose == "falling" ? Timeline::PLAY_ONCE : Timeline::LOOP);
    part->setReferencePoint(engine::ReferencePoint::center);
  }
  if (play) playView();
}

void Dude::changePart(std::size_t part, bool play) {
  engine::AnimationView& view = *parts_[part];
  const int frame = view.currentFrame();
  view.prepare(timelineName(part, poseWord_));
  // A part whose play-once run has ended reports a frame past its end; it goes on from its
  // last frame.
  view.currentFrame(std::min(frame, view.data().frameCount));
  view.playType(Timeline::LOOP);
  view.setReferencePoint(engine::ReferencePoint::center);
  // The scale is taken from another part because a body just rebuilt has not had its own set by
  // step(); the parts then run at one pace.
  view.timeScale(part == kBody ? parts_[kLeftArm]->timeScale() : parts_[kBody]->timeScale());
  // init() reads the boost only when it is called, so one bought during a run takes effect here.
  if (boostOwned()) boost_ = boostStep;
  if (boost_ && part == kLeftArm) voice_.play("powerup");
  if (play) playView();
}

void Dude::pauseView() {
  if (!exists()) return;
  for (const auto& part : parts_) part->pause();
}

void Dude::playView() {
  if (!exists()) return;
  for (const auto& part : parts_) part->play();
}

int Dude::frameCount() const {
  return exists() ? parts_[kBody]->data().frameCount : 0;
}

void Dude::setFrame(int n) {
  if (!exists()) return;
  for (const auto& part : parts_) part->currentFrame(n);
}

// A second registration would move him twice per frame.
void Dude::walk() {
  if (walking_.active()) return;
  walking_ = frameLoop_.add([this](const engine::FrameEvent&) { step(); });
}

// The bonus takes 650 frames to grow from 0 to its limit of 6.5, and it also grows during a boost,
// when it is not used. The first step without a boost is 5.01 at a time scale of about 0.7; with
// one they are 15 and 1.7.
void Dude::step() {
  bonus_ = std::min(bonus_ + 0.01, maxBonus);
  const double stepLength = boost_ ? *boost_ : speed + bonus_;
  if (!view_ || view_->isRemoved()) return;
  view_->x += stepLength;
  for (const auto& part : parts_) part->timeScale(0.2 + stepLength * 0.1);
}

void Dude::addEventListeners() {
  // init() can run again without a teardown; the old handlers must go first, or one bite would
  // shrink the bonus twice.
  handlers_.clear();
  handlers_.add(bus_.addEventListener(bus::begin, [this](const Event&) { walk(); }));
  handlers_.add(bus_.addEventListener(bus::health, [this](const Event& event) {
    if (event.get("task") == engine::Value("updateHealth"))
      speed = numberOf(event.get("health")) / 33;
  }));
  handlers_.add(bus_.addEventListener(bus::bite, [this](const Event&) { bonus_ *= 0.9; }));
  handlers_.add(bus_.addEventListener(bus::dead, [this](const Event&) { fall(); }));
  handlers_.add(bus_.addEventListener(bus::reset, [this](const Event&) {
    speed = startSpeed;
    bonus_ = 0;
  }));
  handlers_.add(bus_.addEventListener(bus::clean, [this](const Event& event) {
    if (event.get("target") == engine::Value("game")) clean("game");
  }));
}

void Dude::removeEventListeners() {
  handlers_.clear();
}

void Dude::fall() {
  walking_.cancel();
  if (!exists()) return;
  changeView("falling", true);
  // step() no longer runs, so the scale left by the last walking step has to be replaced here.
  for (const auto& part : parts_) part->timeScale(1);
  // The fall plays once; its end on the body switches all parts to the looping down pose, and the
  // listener is dropped after this one use.
  fallEnd_ = parts_[kBody]->addTimelineListener([this](const engine::TimelineEvent& event) {
    if (event.phase != "end") return;
    fallEnd_.cancel();
    changeView("down", true);
  });
  camera_.pan({.x = -100, .time = 2000, .delta = true, .ease = engine::Easing::inOutExpo});
}

void Dude::clean(std::string_view target) {
  if (target == "game") teardown();
  if (target == "body") rebuildBody();
}

// Without a man it still drops the registrations and restores speed, bonus and boost. The purchase
// listener stays for the next run.
void Dude::teardown() {
  removeEventListeners();
  speed = startSpeed;
  bonus_ = 0;
  walking_.cancel();
  fallEnd_.cancel();
  if (exists()) {
    for (std::size_t part : {kBody, kRightArm, kLeftArm}) parts_[part]->pause();
    for (auto& part : parts_) std::exchange(part, nullptr)->removeSelf();
    std::exchange(view_, nullptr)->removeSelf();
  }
  boost_.reset();
}

void Dude::rebuildBody() {
  if (!exists()) return;
  parts_[kBody]->pause();
  parts_[kBody]->removeSelf();
  parts_[kBody] = timeline_.getView(AnimationGroup::dude, 1);
  changeView("body", true);
  engine::AnimationView& fresh = *parts_[kBody];
  fresh.setReferencePoint(engine::ReferencePoint::center);
  fresh.xScale = 0.8;
  fresh.yScale = 0.8;
  if (poseWord_ == "Down") {
    fresh.x += 20;
    fresh.y -= 5;
  }
  view_->insert(parts_[kBody]);
  // The body just inserted lies above the right arm, which has to come back to the front.
  parts_[kRightArm]->toFront();
  view_->setReferencePoint(engine::ReferencePoint::center);
}

}  // namespace game
