/*
 * Both forms of to and from funnel into one, which receives the engine call as a member pointer,
 * so the missing-target test stands in a single place. The list forms reach it through each, which
 * drops the handles it gets back. Cancel, pause and resume pass a handle on to the engine only
 * when it is not empty.
 */
#include "QuarnelLib/SafeTweens.h"

namespace game {

engine::Tweens::Handle SafeTweens::one(Make make,
                                       const std::shared_ptr<engine::DisplayObject>& target,
                                       engine::TweenOptions options) {
  if (!target) return nullptr;
  return (tweens_.*make)(target, std::move(options));
}

void SafeTweens::each(Make make, std::span<const TweenTarget> targets,
                      const ListTweenOptions& options) {
  for (const auto& target : targets) {
    // A fresh copy for each element, because it is moved into the engine call and may get its own
    // completion function, while the caller's options must serve the next element.
    engine::TweenOptions tween = options.tween;
    // An element without a function still replaces the options' one, so its tween then completes
    // silently.
    if (options.targetSelf) tween.onComplete = target.onComplete;
    one(make, target.object, std::move(tween));
  }
}

engine::Tweens::Handle SafeTweens::to(const std::shared_ptr<engine::DisplayObject>& target,
                                      engine::TweenOptions options) {
  return one(&engine::Tweens::to, target, std::move(options));
}

engine::Tweens::Handle SafeTweens::from(const std::shared_ptr<engine::DisplayObject>& target,
                                        engine::TweenOptions options) {
  return one(&engine::Tweens::from, target, std::move(options));
}

void SafeTweens::to(std::span<const TweenTarget> targets, const ListTweenOptions& options) {
  each(&engine::Tweens::to, targets, options);
}

void SafeTweens::from(std::span<const TweenTarget> targets, const ListTweenOptions& options) {
  each(&engine::Tweens::from, targets, options);
}

void SafeTweens::cancel(const engine::Tweens::Handle& tween) {
  if (tween) tweens_.cancel(tween);
}

void SafeTweens::cancel(std::span<const engine::Tweens::Handle> tweens) {
  // Goes through the single-handle form, so empty handles in the list are skipped.
  for (const auto& tween : tweens) cancel(tween);
}

void SafeTweens::pause(const engine::Tweens::Handle& tween) {
  if (tween) tweens_.pause(tween);
}

void SafeTweens::resume(const engine::Tweens::Handle& tween) {
  if (tween) tweens_.resume(tween);
}

}  // namespace game
