// Slider: a horizontal slider control, a track with a knob, from 0 to 100.
//
// Touching the track or the knob and moving along it moves the knob and
// reports the new value; the slider keeps the touch until it ends.
#pragma once

#include <functional>
#include <memory>

#include "QuarnelLib/Display.h"
#include "QuarnelLib/DisplayMethods.h"

namespace game {

struct SliderOptions {
  Parent parent{};
  double x = 0;  ///< the left end of the track
  double y = 0;  ///< the track's centre line
  double width = 200;
  double value = 0;  ///< held in 0..100
  std::function<void(double value)> onChange{};
};

class Slider {
 public:
  static constexpr double maximum = 100;

  Slider(Display& display, DisplayMethods& methods, SliderOptions params);

  [[nodiscard]] double value() const { return value_; }
  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }

 private:
  bool touch(const engine::TouchEvent& event);
  void moveKnob();

  DisplayMethods& methods_;
  SliderOptions params_;
  std::shared_ptr<engine::Group> group_;
  std::shared_ptr<engine::Circle> knob_;
  double value_;
  engine::Subscription touchListener_;
};

}  // namespace game
