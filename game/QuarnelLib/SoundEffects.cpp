#include "QuarnelLib/SoundEffects.h"

#include <string>
#include <utility>

namespace game {

SoundEffects::SoundEffects(engine::Audio& audio, const Registry& registry,
                           DelayedCalls& delayedCalls)
    : audio_(audio), registry_(registry), delayedCalls_(delayedCalls) {}

std::optional<int> SoundEffects::playSFX(std::string_view path, SfxOptions options) {
  return play([this, path = std::string(path)] { return audio_.loadSound(path); },
              std::move(options));
}

std::optional<int> SoundEffects::playSFX(const engine::SoundHandle& sound, SfxOptions options) {
  return play([sound] { return sound; }, std::move(options));
}

std::optional<int> SoundEffects::play(Source source, SfxOptions options) {
  if (registry_.getVar("sfx") != engine::Value(true)) return std::nullopt;
  if (!options.delay) return playNow(source, std::move(options));
  const double delay = *std::exchange(options.delay, std::nullopt);
  delayedCalls_.performWithDelay({.delay = delay},
                                 [this, source = std::move(source), options = std::move(options)](
                                     const engine::TimerEvent&) { playNow(source, options); });
  return std::nullopt;
}

std::optional<int> SoundEffects::playNow(const Source& source, SfxOptions options) {
  const int channel = audio_.play(source(), {.channel = options.channel,
                                             .loops = options.loops,
                                             .onComplete = std::move(options.onComplete)});
  if (channel == 0) return std::nullopt;
  return channel;
}

}  // namespace game
