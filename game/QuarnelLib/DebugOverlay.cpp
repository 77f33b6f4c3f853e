/*
 * Opens a round menu after a long touch and turns releases over its sectors into toggles of the
 * debug tools. The screen listener runs the hold timer, whose end calls openWheel(); from then on
 * wheelTouch() maps each touch on the wheel to a sector and release() acts on it. The overlay
 * copies a struct of references, so the services in it must outlive the overlay.
 */
#include "QuarnelLib/DebugOverlay.h"

#include <cmath>

#include "QuarnelLib/DisplayColors.h"

namespace game {

namespace {

constexpr double centreReach = 40;
constexpr double wheelRadius = 120;
constexpr double highlightAlpha = 0.5;

/// The first use makes the piece, which shows itself; later uses toggle it.
template <typename Piece, typename Make>
void toggleOrMake(std::unique_ptr<Piece>& piece, Make make) {
  if (piece) {
    piece->toggle();
  } else {
    piece = make();
  }
}

}  // namespace

// Vertical distance is tested first, so corners belong to top or bottom: (100, 41) is bottom,
// while (100, 40) is right because the limit itself does not count. Positive dy points down.
WheelSector wheelSector(double dx, double dy) {
  if (dy > centreReach) return WheelSector::bottom;
  if (dy < -centreReach) return WheelSector::top;
  if (dx > centreReach) return WheelSector::right;
  if (dx < -centreReach) return WheelSector::left;
  return WheelSector::centre;
}

DebugOverlay::DebugOverlay(const Parts& parts) : parts_(parts) {
  parts_.debugVars.DebugVar("debugTime", {.min = 1000, .max = 10000}, 1000, "Debug Timer");
  // undo_ is declared after hold_ and wheel_ and is therefore destroyed before them, so this
  // clean-up still finds both.
  undo_ = engine::Subscription::ending([this] {
    DelayedCalls::cancel(hold_);
    if (wheel_) wheel_->removeSelf();
  });
  screenListener_ = parts_.touch.addScreenListener(
      [this](const engine::TouchEvent& event) { return screenTouch(event); });
}

bool DebugOverlay::screenTouch(const engine::TouchEvent& event) {
  if (event.phase == engine::TouchPhase::began) {
    // A new touch restarts the wait, so two holds do not run at once; on the first touch hold_ is
    // empty and cancel() skips it.
    DelayedCalls::cancel(hold_);
    // Read at each touch, so a changed "debugTime" counts from the next one; a value that is not a
    // number gives 1000 ms.
    const engine::Value time = parts_.registry.getVar("debugTime");
    hold_ =
        parts_.delayedCalls.performWithDelay({.delay = time.isNumber() ? time.number() : 1000},
                                             [this](const engine::TimerEvent&) { openWheel(); });
  } else if (event.phase == engine::TouchPhase::ended) {
    DelayedCalls::cancel(hold_);
  }
  return false;
}

void DebugOverlay::makeWheel() {
  Display& display = parts_.display;
  wheel_ = display.newGroup();
  auto disc = display.newCircle({.parent = wheel_, .radius = wheelRadius});
  setFillColor(*disc, "333333");
  disc->alpha = 0.8;
  // Halfway between the centre's edge at 40 and the rim at 120, which puts the highlights 80 units
  // out.
  const double reach = (wheelRadius + centreReach) / 2;
  const std::array<std::pair<WheelSector, engine::Point>, 4> places{{
      {WheelSector::top, {0, -reach}},
      {WheelSector::right, {reach, 0}},
      {WheelSector::bottom, {0, reach}},
      {WheelSector::left, {-reach, 0}},
  }};
  for (const auto& [sector, at] : places) {
    auto highlight = display.newRoundedRect(
        {.parent = wheel_, .x = at.x, .y = at.y, .width = 60, .height = 60, .cornerRadius = 10});
    highlight->alpha = 0;
    // Stored by the enum's number, which toggleHighlight() uses as its index; a new sector needs a
    // larger array.
    highlights_[static_cast<std::size_t>(sector)] = highlight;
  }
  auto ring = display.newCircle({.parent = wheel_, .radius = centreReach});
  setFillColor(*ring, "000000");
  ring->strokeWidth = 2;
  // wheelTouch() measures from the same screen centre, so moving the wheel means changing both.
  wheel_->x = parts_.screen.centerX;
  wheel_->y = parts_.screen.centerY;
  wheelListener_ = wheel_->addTouchListener(
      [this](const engine::TouchEvent& event) { return wheelTouch(event); });
}

void DebugOverlay::openWheel() {
  if (!wheel_) makeWheel();
  // A centre release left over from the last opening must not count towards closing this one.
  closingArmed_ = false;
  wheel_->toFront();
  parts_.methods.fadeIn(wheel_);
}

void DebugOverlay::toggleHighlight(WheelSector sector) {
  auto& highlight = highlights_[static_cast<std::size_t>(sector)];
  // The centre's slot stays null, hence the check. An alpha of 0 becomes 0.5, and one above 0
  // becomes 0.
  if (highlight) highlight->alpha = highlight->alpha > 0 ? 0 : highlightAlpha;
}

bool DebugOverlay::wheelTouch(const engine::TouchEvent& event) {
  const WheelSector sector =
      wheelSector(event.x - parts_.screen.centerX, event.y - parts_.screen.centerY);
  switch (event.phase) {
    case engine::TouchPhase::began:
      parts_.methods.setStageFocus(wheel_);
      toggleHighlight(sector);
      break;
    case engine::TouchPhase::moved:
      toggleHighlight(sector);
      break;
    case engine::TouchPhase::ended:
      // Focus is given back before the sector acts, as a release on the centre may fade the wheel
      // out.
      parts_.methods.removeStageFocus();
      release(sector);
      break;
    case engine::TouchPhase::cancelled:
      // A cancelled touch frees the focus without acting on a sector.
      parts_.methods.removeStageFocus();
      break;
  }
  return true;
}

void DebugOverlay::release(WheelSector sector) {
  switch (sector) {
    case WheelSector::top:
      toggleOrMake(frameMeter_, [this] {
        return std::make_unique<FrameMeter>(FrameMeter::Parts{.display = parts_.display,
                                                              .tweens = parts_.tweens,
                                                              .ticks = parts_.ticks,
                                                              .textures = parts_.textures,
                                                              .screen = parts_.screen});
      });
      break;
    case WheelSector::right:
      break;
    case WheelSector::bottom:
      toggleOrMake(sliderPanel_, [this] {
        return std::make_unique<SliderPanel>(SliderPanel::Parts{.display = parts_.display,
                                                                .methods = parts_.methods,
                                                                .registry = parts_.registry,
                                                                .debugVars = parts_.debugVars,
                                                                .screen = parts_.screen});
      });
      parts_.methods.fadeOut(highlights_[static_cast<std::size_t>(sector)]);
      break;
    case WheelSector::left:
      toggleOrMake(printWindow_, [this] {
        return std::make_unique<PrintWindow>(PrintWindow::Parts{.display = parts_.display,
                                                                .methods = parts_.methods,
                                                                .tweens = parts_.tweens,
                                                                .printer = parts_.printer,
                                                                .screen = parts_.screen});
      });
      break;
    case WheelSector::centre:
      // The flag outlasts releases on other sectors: centre, top, centre closes the wheel just as
      // centre, centre does.
      if (closingArmed_) {
        parts_.methods.fadeOut(wheel_);
      } else {
        closingArmed_ = true;
      }
      break;
  }
}

}  // namespace game
