#include "QuarnelLib/Slider.h"

#include <algorithm>

#include "QuarnelLib/DisplayColors.h"

namespace game {

Slider::Slider(Display& display, DisplayMethods& methods, SliderSpec spec)
    : methods_(methods),
      spec_(std::move(spec)),
      group_(display.newGroup()),
      value_(std::clamp(spec_.value, 0.0, maximum)) {
  if (spec_.parent) display.insert(*spec_.parent, {group_});
  auto track = display.newRoundedRect({.parent = group_,
                                       .x = spec_.x,
                                       .y = spec_.y,
                                       .width = spec_.width,
                                       .height = 6,
                                       .cornerRadius = 3,
                                       .key = "cl"});
  setFillColor(*track, "888888");
  knob_ = display.newCircle({.parent = group_, .x = spec_.x, .y = spec_.y, .radius = 10});
  moveKnob();
  group_->addTouchListener(engine::TouchListeners::makeHandle(
      [this](const engine::TouchEvent& event) { return touch(event); }));
}

void Slider::moveKnob() {
  knob_->x = spec_.x + spec_.width * value_ / maximum;
}

bool Slider::touch(const engine::TouchEvent& event) {
  if (event.phase == engine::TouchPhase::ended || event.phase == engine::TouchPhase::cancelled) {
    methods_.removeStageFocus();
    return true;
  }
  if (event.phase == engine::TouchPhase::began) methods_.setStageFocus(group_);
  const double left = group_->localToContent({spec_.x, spec_.y}).x;
  const double share = (event.x - left) / spec_.width;
  value_ = std::clamp(share * maximum, 0.0, maximum);
  moveKnob();
  if (spec_.onChange) spec_.onChange(value_);
  return true;
}

}  // namespace game
