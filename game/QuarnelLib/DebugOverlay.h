// DebugOverlay: the library's debug overlay, switched on by Enable("debug").
//
// Holding a touch anywhere for "debugTime" milliseconds (a debug variable,
// 1000 to start) opens the wheel; moving does not stop the hold, ending the
// touch does. The wheel, made once, sits on the content centre: releasing
// over its top sector toggles the frame meter, over the bottom one the
// slider panel, over the left one the print window; the right one does
// nothing. Releasing on the centre arms closing, and a second release there
// fades the wheel out; each opening disarms it and fades the wheel in. The
// wheel holds the stage's touch focus while it is touched. The meter, panel
// and print window are made on first use, then only shown and hidden.
#pragma once

#include <array>
#include <memory>

#include "QuarnelLib/DebugVars.h"
#include "QuarnelLib/DelayedCalls.h"
#include "QuarnelLib/Display.h"
#include "QuarnelLib/DisplayMethods.h"
#include "QuarnelLib/FrameMeter.h"
#include "QuarnelLib/PrintWindow.h"
#include "QuarnelLib/Printer.h"
#include "QuarnelLib/Registry.h"
#include "QuarnelLib/SafeTweens.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "QuarnelLib/SliderPanel.h"
#include "engine/FrameEvent.h"
#include "engine/TouchInput.h"

namespace game {

enum class WheelSector { centre = 0, top = 1, right = 2, bottom = 3, left = 4 };

/// The sector under a point measured from the wheel's centre: more than 40 units above or
/// below picks top or bottom, else more than 40 left or right picks that side.
[[nodiscard]] WheelSector wheelSector(double dx, double dy);

class DebugOverlay {
 public:
  struct Parts {
    Display& display;
    DisplayMethods& methods;
    SafeTweens& tweens;
    DelayedCalls& delayedCalls;
    Registry& registry;
    DebugVars& debugVars;
    engine::TouchInput& touch;
    engine::TickListeners& ticks;
    const engine::Textures& textures;
    Printer& printer;
    const ScreenMetrics& screen;
  };

  explicit DebugOverlay(const Parts& parts);
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;

  void openWheel();

  /// Null until opened or used for the first time.
  [[nodiscard]] const std::shared_ptr<engine::Group>& wheel() const { return wheel_; }
  [[nodiscard]] FrameMeter* frameMeter() const { return frameMeter_.get(); }
  [[nodiscard]] SliderPanel* sliderPanel() const { return sliderPanel_.get(); }
  [[nodiscard]] PrintWindow* printWindow() const { return printWindow_.get(); }

 private:
  bool screenTouch(const engine::TouchEvent& event);
  bool wheelTouch(const engine::TouchEvent& event);
  void makeWheel();
  void release(WheelSector sector);
  void toggleHighlight(WheelSector sector);

  Parts parts_;
  DelayedCalls::Handle hold_;
  std::shared_ptr<engine::Group> wheel_;
  std::array<std::shared_ptr<engine::Rect>, 5> highlights_{};  ///< by sector; none for the centre
  bool closingArmed_ = false;
  std::unique_ptr<FrameMeter> frameMeter_;
  std::unique_ptr<SliderPanel> sliderPanel_;
  std::unique_ptr<PrintWindow> printWindow_;
  engine::Subscription undo_;
  engine::Subscription wheelListener_;
  engine::Subscription screenListener_;
};

}  // namespace game
