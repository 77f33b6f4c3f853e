// SliderPanel: the debug overlay's panel of one slider per debug variable.
//
// Made on first use from the debug variables registered by then, over a
// full-screen backdrop at alpha 0.25. A slider stands at the variable's
// value divided by its unit; moving it sets the variable, replacing it, to
// the slider's value times the unit. A touch on the backdrop fades the panel
// out over 250 ms; toggle() fades it out or in over 250 ms.
#pragma once

#include <memory>
#include <vector>

#include "QuarnelLib/DebugVars.h"
#include "QuarnelLib/Display.h"
#include "QuarnelLib/DisplayMethods.h"
#include "QuarnelLib/Registry.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "QuarnelLib/Slider.h"

namespace game {

class SliderPanel {
 public:
  static constexpr double fadeTime = 250;  ///< milliseconds

  struct Parts {
    Display& display;
    DisplayMethods& methods;
    Registry& registry;
    const DebugVars& debugVars;
    const ScreenMetrics& screen;
  };

  explicit SliderPanel(const Parts& parts);
  SliderPanel(const SliderPanel&) = delete;
  SliderPanel& operator=(const SliderPanel&) = delete;

  void toggle();
  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }
  [[nodiscard]] std::vector<std::unique_ptr<Slider>>& sliders() { return sliders_; }

 private:
  void fade(bool in);

  Parts parts_;
  std::shared_ptr<engine::Group> group_;
  std::vector<std::unique_ptr<Slider>> sliders_;
  bool shown_ = true;
  engine::Subscription onDisplay_;
  engine::Subscription backdropTouch_;
};

}  // namespace game
