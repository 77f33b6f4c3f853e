/*
 * Keeps a corner button and a full overlay as two separate pieces, so that either can fade without
 * the other. build() has to run first: show() and toBack() use group_ without a check, while
 * showButton() and hideButton() leave an absent button alone. A release travels from the button's
 * listener to pressed_, and remove() takes everything back to the state before build().
 */
#include "view/pauseOverlay.h"

#include <utility>

#include "view/menuText.h"
#include "view/place.h"

namespace game {

namespace {

constexpr engine::Color white{255, 255, 255, 255};

}  // namespace

PauseOverlay::PauseOverlay(Options options)
    : foundation_(options.foundation),
      screen_(options.foundation.lib.screen),
      sheet_(std::move(options.sheet)),
      pressed_(std::move(options.pressed)) {}

std::string PauseOverlay::font() const {
  return foundation_.lib.fonts.font("kingCool").value_or("");
}

// Each pointer is nulled once its object is gone, so a second call finds nothing to remove. The
// entries are children of group_ and leave the screen with it, so here they are only forgotten.
void PauseOverlay::remove() {
  if (button_) {
    buttonTouch_.cancel();
    button_->removeSelf();
    button_ = nullptr;
  }
  if (group_) group_->removeSelf();
  group_ = nullptr;
  entries_.clear();
}

void PauseOverlay::build() {
  remove();
  Display& display = foundation_.lib.display;
  button_ = sheet_->grabSprite("pauseButton.png", true);
  place(*button_, engine::ReferencePoint::topRight, screen_.screenRight - 5, screen_.screenTop + 5);
  button_->alpha = 0;

  group_ = display.newGroup();
  group_->alpha = 0;
  auto dark = display.newRect({.parent = group_,
                               .x = screen_.screenLeft,
                               .y = screen_.screenTop,
                               .width = screen_.screenWidth,
                               .height = 2 * screen_.screenHeight,
                               .key = "cl"});
  dark->setFillColor({0, 0, 0, 200});
  auto edge = display.newRect({.parent = group_,
                               .x = screen_.screenLeft,
                               .y = screen_.screenBottom,
                               .width = screen_.screenWidth,
                               .height = 0.1 * screen_.screenHeight});
  // The strip begins at the alpha of 200 used for the dark rectangle and thins to nothing, so the
  // shade ends without a hard edge.
  edge->setFillGradient({.top = {0, 0, 0, 200}, .bottom = {0, 0, 0, 0}});
  overlayTitle(foundation_.lib, group_, "PAUSED");
  // Shares of the screen height measured from its centre, 0.16 apart: at a height of 320, STORE
  // stands 0.38 * 320 = 121.6 below the centre.
  const std::pair<const char*, double> entries[] = {
      {"RESUME", -0.1}, {"MAIN MENU", 0.06}, {"OPTIONS", 0.22}, {"STORE", 0.38}};
  for (const auto& [label, share] : entries) {
    auto text = display.newText({.parent = group_,
                                 .text = label,
                                 .x = screen_.centerX,
                                 .y = screen_.centerY + share * screen_.screenHeight,
                                 .font = font(),
                                 .size = 30});
    text->setTextColor(white);
    entries_.push_back(text);
  }
  // Set after the children are in, so that the group's y stands for the middle of the finished
  // overlay, which is the value move() tweens.
  group_->setReferencePoint(engine::ReferencePoint::center);
}

void PauseOverlay::showButton() {
  if (!button_) return;
  // A second call while the listener is still active only repeats the fade, so one release cannot
  // call pressed_ twice.
  if (!buttonTouch_.active())
    buttonTouch_ = button_->addTouchListener([this](const engine::TouchEvent& event) {
      if (event.phase == engine::TouchPhase::ended && pressed_) pressed_();
      return true;
    });
  foundation_.lib.methods.fadeIn(button_);
}

void PauseOverlay::hideButton() {
  // Cancelled before the fade, so a release on the fading button no longer reaches pressed_.
  buttonTouch_.cancel();
  if (button_) foundation_.lib.methods.fadeOut(button_);
}

void PauseOverlay::show() {
  group_->toFront();
  foundation_.lib.methods.fadeIn(group_);
}

void PauseOverlay::hide() {
  foundation_.lib.methods.fadeOut(group_);
}

void PauseOverlay::move(double centreY, double time, std::function<void()> onArrival) {
  foundation_.lib.tweens.to(group_, {.y = centreY,
                                     .time = time,
                                     .easing = engine::Easing::inOutQuad,
                                     .onComplete = std::move(onArrival)});
}

void PauseOverlay::toBack() {
  group_->toBack();
}

}  // namespace game
