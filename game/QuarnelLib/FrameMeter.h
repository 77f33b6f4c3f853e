// FrameMeter: the debug overlay's band across the top of the visible area,
// showing the frames per second and the lowest of the last 30 readings, and
// the texture memory in megabytes, rounded up to the hundredth.
//
// It slides in from above over 200 ms when made; toggle() slides it out or
// in again. It reads every frame from an engine tick listener it holds for
// its lifetime.
#pragma once

#include <deque>
#include <memory>

#include "QuarnelLib/Display.h"
#include "QuarnelLib/SafeTweens.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "engine/FrameEvent.h"
#include "engine/Subscription.h"
#include "engine/Textures.h"

namespace game {

class FrameMeter {
 public:
  static constexpr double height = 50;
  static constexpr double slideTime = 200;  ///< milliseconds

  struct Parts {
    Display& display;
    SafeTweens& tweens;
    engine::TickListeners& ticks;
    const engine::Textures& textures;
    const ScreenMetrics& screen;
  };

  explicit FrameMeter(const Parts& parts);
  FrameMeter(const FrameMeter&) = delete;
  FrameMeter& operator=(const FrameMeter&) = delete;

  void toggle();
  [[nodiscard]] const std::shared_ptr<engine::Text>& reading() const { return reading_; }
  [[nodiscard]] const std::shared_ptr<engine::Text>& memory() const { return memory_; }

 private:
  void measure(const engine::FrameEvent& event);
  void slide(bool in);

  SafeTweens& tweens_;
  const engine::Textures& textures_;
  const ScreenMetrics& screen_;
  std::shared_ptr<engine::Group> band_;
  std::shared_ptr<engine::Text> reading_;
  std::shared_ptr<engine::Text> memory_;
  std::deque<int> recent_;
  bool shown_ = false;
  engine::Subscription onDisplay_;
  engine::Subscription tick_;
};

}  // namespace game
