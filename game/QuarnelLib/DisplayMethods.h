// DisplayMethods: the convenience methods the library gives its display
// objects, as calls over the object.
//
// Fades: each object has at most one running fade; starting a fade cancels
// the one running on that object. A fade lasts the given time, else the
// object's fade time (setFadeTime), else 500 ms. The fade state lives here,
// keyed by object and held weakly, so it never keeps an object alive.
// Registered methods: injectDisplayMethod() puts a method under a name for
// every display object; registering a name again keeps the earlier method
// under "cached" followed by the name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "QuarnelLib/SafeTweens.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "engine/DisplayObject.h"
#include "engine/TouchInput.h"
#include "engine/Value.h"

namespace game {

struct FadeInOptions {
  std::optional<double> time{};  ///< milliseconds
  std::function<void()> onComplete{};
};

struct FadeOutOptions {
  std::optional<double> time{};  ///< milliseconds
  std::function<void()> onComplete{};
  bool remove = false;  ///< removes the object at the end, after onComplete
};

class DisplayMethods {
 public:
  using Method =
      std::function<engine::Value(engine::DisplayObject&, std::span<const engine::Value>)>;

  static constexpr double defaultFadeTime = 500;  ///< milliseconds

  DisplayMethods(SafeTweens& tweens, engine::TouchInput& touch, const ScreenMetrics& screen);

  /// Taken up to the next whole number.
  [[nodiscard]] static double distanceTo(const engine::DisplayObject& object, double x, double y);
  /// Degrees, taken up to the next whole number: 0 points up, 90 right, 180 down, 270 left.
  [[nodiscard]] static double angleTo(const engine::DisplayObject& object, double x, double y);
  /// Places the object relative to the visible area's origin.
  void setPos(engine::DisplayObject& object, double x, double y) const;
  static void setScale(engine::DisplayObject& object, double sx, std::optional<double> sy = {});
  static void setScaleP(engine::DisplayObject& object, double sx, std::optional<double> sy = {}) {
    setScale(object, sx, sy);
  }
  /// Scales the object to that size on screen, height first.
  static void setSize(engine::DisplayObject& object, double height, double width);
  /// "x" or "y" centres on that axis; anything else on both.
  void center(engine::DisplayObject& object, std::string_view axis = "") const;

  void setFadeTime(const std::shared_ptr<engine::DisplayObject>& object, double milliseconds);
  /// Sets alpha 0 and tweens it to 1.
  void fadeIn(const std::shared_ptr<engine::DisplayObject>& object, FadeInOptions options = {});
  /// Tweens alpha from where it is to 0.
  void fadeOut(const std::shared_ptr<engine::DisplayObject>& object, FadeOutOptions options = {});
  /// The running fade of the object, or an empty handle.
  [[nodiscard]] engine::Tweens::Handle fader(const engine::DisplayObject& object) const;

  /// Every touch goes to this object until removeStageFocus().
  void setStageFocus(const std::shared_ptr<engine::DisplayObject>& object);
  void removeStageFocus();

  /// Throws std::runtime_error "Please pass a method to inject" for an empty method.
  void injectDisplayMethod(std::string name, Method method);
  /// Runs the method registered under the name; nullopt when there is none.
  std::optional<engine::Value> callMethod(engine::DisplayObject& object, std::string_view name,
                                          std::span<const engine::Value> arguments = {}) const;

 private:
  struct FadeState {
    std::weak_ptr<engine::DisplayObject> object;
    engine::Tweens::Handle fader;
    std::optional<double> fadeTime;
  };

  FadeState& stateOf(const std::shared_ptr<engine::DisplayObject>& object);
  /// Fading in (to alpha 1) starts from alpha 0; fading out starts where the object is.
  void fade(const std::shared_ptr<engine::DisplayObject>& object, double alpha,
            std::optional<double> time, std::function<void()> onComplete);

  SafeTweens& tweens_;
  engine::TouchInput& touch_;
  const ScreenMetrics& screen_;
  std::map<const engine::DisplayObject*, FadeState> fades_;
  std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace game
