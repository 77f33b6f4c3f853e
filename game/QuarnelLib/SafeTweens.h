// SafeTweens: the library's tween calls, which accept a missing target or a
// list of targets.
//
// A missing target makes no tween and gives an empty handle. A list makes one
// engine tween per element, in list order, all with the same options, and
// gives no handle; with targetSelf each element's tween completes with that
// element's own completion function instead of the options' one.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/DisplayObject.h"
#include "engine/Tweens.h"

namespace game {

struct TweenTarget {
  std::shared_ptr<engine::DisplayObject> object;
  std::function<void()> onComplete{};
};

struct ListTweenOptions {
  engine::TweenOptions tween;
  bool targetSelf = false;
};

class SafeTweens {
 public:
  explicit SafeTweens(engine::Tweens& tweens) : tweens_(tweens) {}

  engine::Tweens::Handle to(const std::shared_ptr<engine::DisplayObject>& target,
                            engine::TweenOptions options);
  engine::Tweens::Handle from(const std::shared_ptr<engine::DisplayObject>& target,
                              engine::TweenOptions options);
  void to(std::span<const TweenTarget> targets, const ListTweenOptions& options);
  void from(std::span<const TweenTarget> targets, const ListTweenOptions& options);

  /// Nothing for an empty handle.
  void cancel(const engine::Tweens::Handle& tween);
  void cancel(std::span<const engine::Tweens::Handle> tweens);
  /// Nothing for an empty handle.
  void pause(const engine::Tweens::Handle& tween);
  void resume(const engine::Tweens::Handle& tween);

 private:
  using Make = engine::Tweens::Handle (engine::Tweens::*)(
      const std::shared_ptr<engine::DisplayObject>&, engine::TweenOptions);

  engine::Tweens::Handle one(Make make, const std::shared_ptr<engine::DisplayObject>& target,
                             engine::TweenOptions options);
  void each(Make make, std::span<const TweenTarget> targets, const ListTweenOptions& options);

  engine::Tweens& tweens_;
};

}  // namespace game
