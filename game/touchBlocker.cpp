/*
 * Covers the screen with one black rectangle whose touch listener stays attached throughout, so
 * showing and hiding change only its stacking place and opacity.
 */
#include "touchBlocker.h"

#include "events/EventNames.h"

namespace game {

// rect_ must be declared before swallow_, whose initialiser adds a listener to it. A "phase" other
// than "show" or "hide" changes nothing.
TouchBlocker::TouchBlocker(const Options& options)
    : rect_(options.display.newRect({.x = options.screen.screenLeft,
                                     .y = options.screen.screenTop,
                                     .width = options.screen.screenWidth,
                                     .height = options.screen.screenHeight})),
      swallow_(rect_->addTouchListener([](const engine::TouchEvent&) { return true; })),
      busListener_(options.bus.addEventListener(bus::blocker, [this](const Event& event) {
        if (event.get("phase") == engine::Value("show")) show();
        if (event.get("phase") == engine::Value("hide")) hide();
      })) {
  rect_->setFillColor({.r = 0, .g = 0, .b = 0, .a = 255});
  rect_->alpha = 0;
}

void TouchBlocker::show() {
  rect_->toFront();
  rect_->alpha = 0.01;
}

void TouchBlocker::hide() {
  rect_->toBack();
  rect_->alpha = 0;
}

}  // namespace game
