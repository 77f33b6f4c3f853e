/*
 * Draws a track and a knob in one group and turns touches on that group into a value. The
 * constructor places the knob from the clamped starting value; later each touch that begins or
 * moves recomputes the value, moves the knob and then reports it.
 */
#include "QuarnelLib/Slider.h"

#include <algorithm>

#include "QuarnelLib/DisplayColors.h"

namespace game {

Slider::Slider(Display& display, DisplayMethods& methods, SliderOptions params)
    : methods_(methods),
      params_(std::move(params)),
      group_(display.newGroup()),
      value_(std::clamp(params_.value, 0.0, maximum)) {
  if (params_.parent) display.insert(*params_.parent, {group_});
  auto track = display.newRoundedRect({.parent = group_,
                                       .x = params_.x,
                                       .y = params_.y,
                                       .width = params_.width,
                                       .height = 6,
                                       .cornerRadius = 3,
                                       .key = "cl"});
  setFillColor(*track, "888888");
  knob_ = display.newCircle({.parent = group_, .x = params_.x, .y = params_.y, .radius = 10});
  moveKnob();
  touchListener_ =
      group_->addTouchListener([this](const engine::TouchEvent& event) { return touch(event); });
}

void Slider::moveKnob() {
  // With x at 20 and width 200, a value of 50 puts the knob at 120.
  knob_->x = params_.x + params_.width * value_ / maximum;
}

bool Slider::touch(const engine::TouchEvent& event) {
  // Returns before the position is read, so the last began or moved event decides the final value.
  if (event.phase == engine::TouchPhase::ended || event.phase == engine::TouchPhase::cancelled) {
    methods_.removeStageFocus();
    return true;
  }
  // Focus keeps the moves coming when the finger leaves the thin track.
  if (event.phase == engine::TouchPhase::began) methods_.setStageFocus(group_);
  // The track's left end is converted to content coordinates to match event.x, so the result holds
  // when a parent group is shifted. Dragging past either end stays at 0 or 100.
  const double left = group_->localToContent({params_.x, params_.y}).x;
  const double share = (event.x - left) / params_.width;
  value_ = std::clamp(share * maximum, 0.0, maximum);
  moveKnob();
  if (params_.onChange) params_.onChange(value_);
  return true;
}

}  // namespace game
