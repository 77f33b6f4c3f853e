/*
 * Places, scales, measures and fades display objects, steers touch focus and runs methods
 * registered by name. Placement writes straight to the object, while fades go through stateOf(),
 * which finds or makes the object's entry, and fade(), which cancels the old tween and stores the
 * new one's handle. The next fade relies on that stored handle to stop this one.
 */
#include "QuarnelLib/DisplayMethods.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace game {

DisplayMethods::DisplayMethods(SafeTweens& tweens, engine::TouchInput& touch,
                               const ScreenMetrics& screen)
    : tweens_(tweens), touch_(touch), screen_(screen) {}

double DisplayMethods::distanceTo(const engine::DisplayObject& object, double x, double y) {
  return std::ceil(std::hypot(x - object.x, y - object.y));
}

// atan2 gives 0 to the right and, with y growing downwards, -90 straight up, so adding 90 puts 0
// at the top. Points up and to the left come out negative: 10 left and 10 up is -135 + 90 = -45,
// not 315.
double DisplayMethods::angleTo(const engine::DisplayObject& object, double x, double y) {
  return std::ceil(std::atan2(y - object.y, x - object.x) * 180 / std::numbers::pi) + 90;
}

void DisplayMethods::setPos(engine::DisplayObject& object, double x, double y) const {
  object.x = screen_.screenX + x;
  object.y = screen_.screenY + y;
}

void DisplayMethods::setScale(engine::DisplayObject& object, double sx, std::optional<double> sy) {
  object.xScale = sx;
  object.yScale = sy.value_or(sx);
}

// An extent of zero leaves its scale alone, since dividing by it would give no usable scale.
void DisplayMethods::setSize(engine::DisplayObject& object, double height, double width) {
  if (object.height() != 0) object.yScale = height / object.height();
  if (object.width() != 0) object.xScale = width / object.width();
}

void DisplayMethods::center(engine::DisplayObject& object, std::string_view axis) const {
  if (axis != "y") object.x = screen_.centerX;
  if (axis != "x") object.y = screen_.centerY;
}

DisplayMethods::FadeState& DisplayMethods::stateOf(
    const std::shared_ptr<engine::DisplayObject>& object) {
  // Entries are keyed by raw address, so dead ones go first; otherwise a new object at a reused
  // address could inherit an old fade time and handle.
  std::erase_if(fades_, [](const auto& entry) { return entry.second.object.expired(); });
  auto& state = fades_[object.get()];
  state.object = object;
  return state;
}

void DisplayMethods::setFadeTime(const std::shared_ptr<engine::DisplayObject>& object,
                                 double milliseconds) {
  stateOf(object).fadeTime = milliseconds;
}

engine::Tweens::Handle DisplayMethods::fader(const engine::DisplayObject& object) const {
  auto found = fades_.find(&object);
  return found == fades_.end() ? nullptr : found->second.fader;
}

void DisplayMethods::fade(const std::shared_ptr<engine::DisplayObject>& object, double alpha,
                          std::optional<double> time, std::function<void()> onComplete) {
  FadeState& state = stateOf(object);
  tweens_.cancel(state.fader);
  if (alpha > 0) object->alpha = 0;
  state.fader = tweens_.to(object, {.alpha = alpha,
                                    .time = time.value_or(state.fadeTime.value_or(defaultFadeTime)),
                                    .onComplete = std::move(onComplete)});
}

void DisplayMethods::fadeIn(const std::shared_ptr<engine::DisplayObject>& object,
                            FadeInOptions options) {
  if (object) fade(object, 1, options.time, std::move(options.onComplete));
}

void DisplayMethods::fadeOut(const std::shared_ptr<engine::DisplayObject>& object,
                             FadeOutOptions options) {
  if (!object) return;
  // The callback holds the object weakly so as not to keep it alive, and locks it only after
  // onComplete, which may itself have dropped the last reference.
  fade(object, 0, options.time,
       [weak = std::weak_ptr(object), onComplete = std::move(options.onComplete),
        remove = options.remove] {
         if (onComplete) onComplete();
         if (auto faded = weak.lock(); faded && remove) faded->removeSelf();
       });
}

void DisplayMethods::setStageFocus(const std::shared_ptr<engine::DisplayObject>& object) {
  touch_.setFocus(object);
}

void DisplayMethods::removeStageFocus() {
  touch_.setFocus(nullptr);
}

void DisplayMethods::injectDisplayMethod(std::string name, Method method) {
  if (!method) throw std::runtime_error("Please pass a method to inject");
  // Only one earlier method survives: registering A, B and C under "x" leaves C at "x", B at
  // "cachedx" and A gone.
  if (auto existing = methods_.find(name); existing != methods_.end())
    methods_.insert_or_assign("cached" + name, std::move(existing->second));
  methods_.insert_or_assign(std::move(name), std::move(method));
}

std::optional<engine::Value> DisplayMethods::callMethod(
    engine::DisplayObject& object, std::string_view name,
    std::span<const engine::Value> arguments) const {
  auto found = methods_.find(name);
  if (found == methods_.end()) return std::nullopt;
  return found->second(object, arguments);
}

}  // namespace game
