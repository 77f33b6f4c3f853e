/*
 * Runs a timed yes-or-no question whose state is held in open_ and choicesOpen_. start() builds
 * the display and sets two delayed calls, one that lets the choices answer and one that drives
 * countdownTick(). The offer closes through choose() or through the last tick, and both call end()
 * before answered_, so the handler finds the offer already cleared. The dimmer is kept outside
 * group_ because it has to outlast the offer after a YES.
 */
#include "view/reviveOffer.h"

#include <string>
#include <utility>

#include "view/place.h"

namespace game {

namespace {

using engine::ReferencePoint;

constexpr double countdownStep = 1200;  // ms each countdown number shows
// Six firings show a number and the seventh ends the offer, 7 * 1200 = 8400 ms after start().
constexpr int countdownFirings = 7;
constexpr double choicesOpenAfter = 2000;  // ms before YES and NO answer
constexpr engine::Color black{0, 0, 0, 255};

}  // namespace

ReviveOffer::ReviveOffer(Options options)
    : foundation_(options.foundation),
      screen_(options.foundation.lib.screen),
      sheet_(std::move(options.sheet)),
      manView_(std::move(options.manView)),
      answered_(std::move(options.answered)),
      undo_(engine::Subscription::ending([this] {
        // The calls are cancelled first because their callbacks use this object. Going away with
        // an offer still up sends no answer.
        for (const auto& call : {countdownTimer_, choicesLater_}) DelayedCalls::cancel(call);
        if (group_) group_->removeSelf();
        if (dimmer_) dimmer_->removeSelf();
      })) {}

std::string ReviveOffer::font() const {
  return foundation_.lib.fonts.font("dinMedium").value_or("");
}

void ReviveOffer::start() {
  Display& display = foundation_.lib.display;
  const double top = screen_.screenTop;
  const double cx = screen_.centerX;
  if (group_) group_->removeSelf();
  group_ = display.newGroup();
  auto defib = sheet_->grabSprite("defib", true);
  group_->insert(defib);
  place(*defib, ReferencePoint::topCenter, cx, top + 44);

  countdown_ = display.newGroup();
  group_->insert(countdown_);
  countdownTexts_.clear();
  // The shadow comes first so that the face is drawn over it. Both are kept because each tick
  // rewrites the two.
  for (const bool shadow : {true, false}) {
    auto text = display.newText({.parent = countdown_,
                                 .text = "5",
                                 .x = shadow ? 2.0 : 0.0,
                                 .y = shadow ? 2.0 : 0.0,
                                 .font = font(),
                                 .size = 62});
    if (shadow) text->setTextColor(black);
    countdownTexts_.push_back(text);
  }
  // Centred once both texts are in, so that the shrinking in countdownTick() draws in towards the
  // middle.
  place(*countdown_, ReferencePoint::center, cx, top + (android() ? 82 : 92));
  countdown_->alpha = 0;
  // One above the first number shown, since a tick counts down before it writes. Until the first
  // tick the group stays at alpha 0.
  countdownNumber_ = 6;

  for (const double dx : {100.0, -100.0}) {
    auto back = display.newImageRect(
        {.parent = group_, .file = "png_buttonBg.png", .width = 61, .height = 40});
    place(*back, ReferencePoint::center, cx + dx, top + 80);
  }
  const double labelY = top + (android() ? 80 : 84);
  yes_ = display.newText(
      {.parent = group_, .text = "YES", .x = cx + 100, .y = labelY, .font = font(), .size = 20});
  no_ = display.newText(
      {.parent = group_, .text = "NO", .x = cx - 100, .y = labelY, .font = font(), .size = 20});
  yes_->setTextColor(black);
  no_->setTextColor(black);
  for (const bool revive : {true, false})
    choiceTouches_[revive ? 0 : 1] =
        (revive ? yes_ : no_)->addTouchListener([this, revive](const engine::TouchEvent& event) {
          // Touches are swallowed in every phase, but only a release after choicesOpen_ is set
          // counts, so a tap carried over from the run does not answer the offer.
          if (event.phase == engine::TouchPhase::ended && choicesOpen_) choose(revive);
          return true;
        });

  if (dimmer_) dimmer_->removeSelf();
  dimmer_ = display.newRect({.x = screen_.centerX,
                             .y = screen_.centerY,
                             .width = 2 * screen_.screenWidth,
                             .height = 2 * screen_.screenHeight,
                             .key = "c"});
  dimmer_->setFillColor({0, 0, 0, 150});
  foundation_.lib.methods.fadeIn(dimmer_);
  if (foundation_.camera.running()) foundation_.camera.add(dimmer_);
  // Has to follow the creation of the dimmer and its move into the camera, or the dimmer would
  // cover the man.
  if (manView_)
    if (auto man = manView_()) man->toFront();

  chargePlaying_ = false;
  chargeChannel_ = foundation_.lib.sfx.playSFX(
      "sfx_defibcharge.mp3",
      {.onComplete = [this](const engine::AudioCompletion&) { chargePlaying_ = false; }});
  // Playing only if a channel was given. The completion clears the flag, so choose() does not stop
  // a channel that has already finished with this sound.
  chargePlaying_ = chargeChannel_.has_value();

  open_ = true;
  choicesOpen_ = false;
  choicesLater_ = foundation_.lib.delayedCalls.performWithDelay({.delay = choicesOpenAfter},
                                                                [this](const engine::TimerEvent&) {
                                                                  if (open_) choicesOpen_ = true;
                                                                });
  countdownTimer_ = foundation_.lib.delayedCalls.performWithDelay(
      {.delay = countdownStep, .iterations = countdownFirings},
      [this](const engine::TimerEvent& event) { countdownTick(event.count); });
}

void ReviveOffer::countdownTick(std::int64_t firing) {
  if (!open_) return;
  // Firing 1 turns 6 into 5 and firing 6 turns 1 into 0; firing 7 fails the test and goes on to
  // the time out.
  if (firing < countdownFirings) {
    --countdownNumber_;
    countdown_->alpha = 1;
    for (const auto& text : countdownTexts_) text->setText(std::to_string(countdownNumber_));
    // The tween is relative and takes the scale from 1 to 0.9 over one step. Without this reset,
    // each number would start smaller than the one before.
    countdown_->xScale = countdown_->yScale = 1;
    foundation_.lib.tweens.to(countdown_, {.xScale = -0.1,
                                           .yScale = -0.1,
                                           .time = countdownStep,
                                           .delta = true,
                                           .easing = engine::Easing::outQuad});
    return;
  }
  // Time out: the charge sound plays on to its end.
  removeDimmer(700);
  end();
  if (answered_) answered_(false);
}

// Shared by the answer and the time out; the dimmer and the sound are left to the callers, which
// treat them differently. The pointers are dropped at once while the fade still holds the old
// group, so group() is null before answered_ runs.
void ReviveOffer::end() {
  open_ = false;
  choicesOpen_ = false;
  DelayedCalls::cancel(countdownTimer_);
  DelayedCalls::cancel(choicesLater_);
  countdownTimer_ = nullptr;
  if (group_) foundation_.lib.methods.fadeOut(group_, {.time = 250, .remove = true});
  group_ = nullptr;
  countdown_ = nullptr;
  yes_ = no_ = nullptr;
  countdownTexts_.clear();
}

// Forgetting the dimmer at once makes a second call do nothing, even while the first fade is
// running.
void ReviveOffer::removeDimmer(double fadeTime) {
  if (!dimmer_) return;
  foundation_.lib.methods.fadeOut(dimmer_, {.time = fadeTime, .remove = true});
  dimmer_ = nullptr;
}

void ReviveOffer::choose(bool revive) {
  // end() does not cancel the touch listeners, so this check is what keeps a second release on the
  // fading texts from answering again.
  if (!open_) return;
  if (chargeChannel_ && chargePlaying_) foundation_.lib.engine.audio().stop(*chargeChannel_);
  chargePlaying_ = false;
  end();
  if (!revive) removeDimmer(250);
  if (answered_) answered_(revive);
}

}  // namespace game
