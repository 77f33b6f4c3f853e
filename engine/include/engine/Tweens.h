// Tweens: animate x, y, xScale, yScale, rotation and alpha of display objects.
//
// A "to" tween moves the given properties from the values they hold when its
// delay ends to the given ones. A "from" tween sets the given values at once
// and moves back to the values the properties held when it was made. With
// delta set, the given values are added to the current ones. Properties left
// out are never touched.
//
// Tweens advance once a frame, in the order they were made, so when two
// tweens drive one property the later one wins. A tween made during the
// advance starts advancing in the next frame. A tween ends by completing (its
// end values are set exactly, then onComplete runs), by cancel() (onComplete
// never runs), or when its target is removed from the display or destroyed:
// tweens hold their target weakly, and such a tween stops quietly without
// onComplete. A time of 0 or less completes at the first advance after the
// delay; a negative delay counts as 0. A paused tween holds where it is, its
// delay included, and resume() goes on from there, as if the pause had not
// been. Lives as long as the Engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/DisplayObject.h"
#include "engine/TweenEasing.h"

namespace engine {

struct TweenOptions {
  std::optional<double> x{};
  std::optional<double> y{};
  std::optional<double> xScale{};
  std::optional<double> yScale{};
  std::optional<double> rotation{};
  std::optional<double> alpha{};
  double time = 500;  ///< milliseconds
  double delay = 0;   ///< milliseconds
  bool delta = false;
  Easing easing = Easing::linear;
  std::function<void()> onComplete{};
};

class Tweens {
 public:
  class Tween;
  using Handle = std::shared_ptr<Tween>;

  explicit Tweens(const Clock& clock);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  Handle to(const std::shared_ptr<DisplayObject>& target, TweenOptions options);
  Handle from(const std::shared_ptr<DisplayObject>& target, TweenOptions options);

  /// Stops the tween where it is without calling onComplete; true when it was running.
  bool cancel(const Handle& tween);
  [[nodiscard]] bool isRunning(const Handle& tween) const;
  /// Holds a running tween where it is; true when it was running and not paused.
  bool pause(const Handle& tween);
  /// Goes on with a paused tween; true when it was paused.
  bool resume(const Handle& tween);
  [[nodiscard]] std::size_t size() const { return tweens_.size(); }

  /// Moves every running tween to the clock's time; the frame runner calls it.
  void advance();

 private:
  struct AdvanceGuard;

  Handle make(const std::shared_ptr<DisplayObject>& target, TweenOptions options, bool isFrom);

  const Clock& clock_;
  std::vector<Handle> tweens_;
  bool advancing_ = false;
};

}  // namespace engine
