#include "engine/Tweens.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {

namespace {

/// The animated properties, in the order a tween applies them, with the option that sets each.
struct Tweened {
  Property property;
  std::optional<double> TweenOptions::*given;
};
constexpr std::array<Tweened, 6> kTweened{{{Property::x, &TweenOptions::x},
                                           {Property::y, &TweenOptions::y},
                                           {Property::xScale, &TweenOptions::xScale},
                                           {Property::yScale, &TweenOptions::yScale},
                                           {Property::rotation, &TweenOptions::rotation},
                                           {Property::alpha, &TweenOptions::alpha}}};

struct Track {
  Property property;
  double start = 0;
  double end = 0;
};

}  // namespace

class Tweens::Tween {
 public:
  std::weak_ptr<DisplayObject> target;
  TweenOptions options;
  double beginsAt = 0;  ///< clock time when the delay ends
  bool isFrom = false;
  bool started = false;
  bool running = true;
  std::optional<double> pausedAt;  ///< clock time of the pause while paused
  /// The first trackCount are the given properties': a tween that starts allocates nothing.
  std::array<Track, kTweened.size()> tracks{};
  std::size_t trackCount = 0;

  [[nodiscard]] std::span<const Track> givenTracks() const { return {tracks.data(), trackCount}; }

  /// Reads the start values of a "to" tween and works out the end values.
  void beginTo(const DisplayObject& object) {
    for (const auto& [property, given] : kTweened) {
      const auto& value = options.*given;
      if (!value) continue;
      const double current = object.get(property);
      tracks[trackCount++] = {property, current, options.delta ? current + *value : *value};
    }
  }

  /// Shows a "from" tween's start values at once; it heads back to the current ones.
  void beginFrom(DisplayObject& object) {
    for (const auto& [property, given] : kTweened) {
      const auto& value = options.*given;
      if (!value) continue;
      const double current = object.get(property);
      const double start = options.delta ? current + *value : *value;
      tracks[trackCount++] = {property, start, current};
      object.set(property, start);
    }
  }

  /// Returns true when the tween has completed.
  bool step(DisplayObject& object, double now) {
    if (now < beginsAt) return false;
    if (!started) {
      started = true;
      if (!isFrom) beginTo(object);
    }
    const double progress = options.time > 0 ? (now - beginsAt) / options.time : 1;
    if (progress >= 1) {
      for (const Track& track : givenTracks()) object.set(track.property, track.end);
      return true;
    }
    const double share = ease(options.easing, progress);
    for (const Track& track : givenTracks())
      object.set(track.property, track.start + (track.end - track.start) * share);
    return false;
  }
};

/// Drops ended tweens once the advance is over, even when a completion throws.
struct Tweens::AdvanceGuard {
  explicit AdvanceGuard(Tweens& tweens) : owner(tweens) { owner.advancing_ = true; }
  ~AdvanceGuard() {
    owner.advancing_ = false;
    std::erase_if(owner.tweens_, [](const Handle& tween) { return !tween->running; });
  }
  AdvanceGuard(const AdvanceGuard&) = delete;
  AdvanceGuard& operator=(const AdvanceGuard&) = delete;
  Tweens& owner;
};

Tweens::Tweens(const Clock& clock) : clock_(clock) {}

Tweens::~Tweens() = default;

Tweens::Handle Tweens::to(const std::shared_ptr<DisplayObject>& target, TweenOptions options) {
  return make(target, std::move(options), false);
}

Tweens::Handle Tweens::from(const std::shared_ptr<DisplayObject>& target, TweenOptions options) {
  return make(target, std::move(options), true);
}

Tweens::Handle Tweens::make(const std::shared_ptr<DisplayObject>& target, TweenOptions options,
                            bool isFrom) {
  auto tween = std::make_shared<Tween>();
  tween->target = target;
  tween->isFrom = isFrom;
  options.delay = std::max(0.0, options.delay);
  tween->beginsAt = clock_.now() + options.delay;
  tween->options = std::move(options);
  if (isFrom && target && !target->isRemoved()) tween->beginFrom(*target);
  tweens_.push_back(tween);
  return tween;
}

bool Tweens::cancel(const Handle& tween) {
  if (!tween || !tween->running) return false;
  tween->running = false;
  tween->options.onComplete = nullptr;
  if (!advancing_) std::erase(tweens_, tween);
  return true;
}

bool Tweens::isRunning(const Handle& tween) const {
  return tween && tween->running;
}

bool Tweens::pause(const Handle& tween) {
  if (!isRunning(tween) || tween->pausedAt) return false;
  tween->pausedAt = clock_.now();
  return true;
}

bool Tweens::resume(const Handle& tween) {
  if (!isRunning(tween) || !tween->pausedAt) return false;
  tween->beginsAt += clock_.now() - *tween->pausedAt;
  tween->pausedAt.reset();
  return true;
}

void Tweens::advance() {
  const double now = clock_.now();
  const std::size_t count = tweens_.size();
  AdvanceGuard guard(*this);
  for (std::size_t i = 0; i < count; ++i) {
    Handle tween = tweens_[i];  // a completion may cancel it or make new tweens
    if (!tween->running) continue;
    auto object = tween->target.lock();
    if (!object || object->isRemoved()) {
      tween->running = false;
      tween->options.onComplete = nullptr;  // what it captured must not outlive the target
      continue;
    }
    if (tween->pausedAt || !tween->step(*object, now)) continue;
    tween->running = false;
    auto onComplete = std::move(tween->options.onComplete);
    tween->options.onComplete = nullptr;
    if (onComplete) onComplete();
  }
}

}  // namespace engine
