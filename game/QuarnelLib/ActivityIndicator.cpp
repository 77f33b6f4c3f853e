/*
 * Shows or removes a touch-blocking spinner on demand, with the group pointer doubling as the
 * on/off state, so asking for the present state changes nothing. Switching on builds the picture
 * anew and keeps its removal, touch listener and tick listener in one set of subscriptions, which
 * switching off clears. The spinner's angle comes from the frame time alone, so no turning state
 * is kept.
 */
#include "QuarnelLib/ActivityIndicator.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr double boxSize = 86;
constexpr double spokeReach = 14;  ///< from the centre to the middle of a spoke
constexpr double degreesPerSpoke = 360.0 / ActivityIndicator::spokes;

}  // namespace

void ActivityIndicator::set(bool on) {
  if (on == isOn()) return;
  if (on) {
    build();
    return;
  }
  // The subscriptions go first, because the tick listener reads spinner_ and must be gone before
  // that pointer is reset.
  shown_.clear();
  group_.reset();
  spinner_.reset();
}

void ActivityIndicator::build() {
  group_ = display_.newGroup();
  group_->toBack();
  shown_.add(engine::removedWhenDropped(group_));
  auto blocker = display_.newRect({.parent = group_,
                                   .x = screen_.screenLeft,
                                   .y = screen_.screenTop,
                                   .width = screen_.screenWidth,
                                   .height = screen_.screenHeight});
  blocker->setFillColor({.a = 0});
  shown_.add(blocker->addTouchListener([](const engine::TouchEvent&) { return true; }));

  auto box = display_.newRoundedRect({.parent = group_,
                                      .x = screen_.centerX,
                                      .y = screen_.centerY,
                                      .width = boxSize,
                                      .height = boxSize,
                                      .cornerRadius = 12,
                                      .key = "c"});
  box->setFillColor({.r = 20, .g = 20, .b = 24, .a = 170});

  // The spokes are placed around this group's own origin, so rotating the one group turns them all
  // about the centre of the box.
  spinner_ = std::make_shared<engine::Group>();
  group_->insert(spinner_);
  for (int k = 0; k < spokes; ++k) {
    const double degrees = k * degreesPerSpoke;
    const double radians = degrees * std::numbers::pi / 180;
    auto spoke = display_.newRoundedRect({.parent = spinner_,
                                          .x = std::sin(radians) * spokeReach,
                                          .y = -std::cos(radians) * spokeReach,
                                          .width = 3.5,
                                          .height = 10,
                                          .cornerRadius = 1.75,
                                          .key = "c"});
    // Spokes run clockwise from the top, so alpha is 1 for k = 0, about 0.93 for k = 11 just
    // behind it and about 0.27 for k = 1.
    spoke->rotation = degrees;
    // The spoke at the top leads; the ones behind it fade, so the spinner reads as turning.
    spoke->alpha = 1 - 0.8 * ((spokes - k) % spokes) / spokes;
  }
  spinner_->x = screen_.centerX;
  spinner_->y = screen_.centerY;

  shown_.add(ticks_.add([this](const engine::FrameEvent& frame) {
    // A step lasts 1000 / 12, about 83.3 ms. At 260 ms the quotient 3.12 is cut to 3, which turns
    // the spinner to 90 degrees.
    const auto step = static_cast<long long>(frame.time / (turnTime / spokes));
    spinner_->rotation = static_cast<double>(step % spokes) * degreesPerSpoke;
  }));
}

}  // namespace game
