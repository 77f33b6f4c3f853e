/*
 * Plays sound effects now or after a delay, and disposes of those it loaded itself. Both playSFX
 * forms wrap their sound in a Source function; play checks the setting and the delay, and playNow
 * calls the Source, so a path is loaded only when its sound is due.
 */
#include "QuarnelLib/SoundEffects.h"

#include <string>
#include <utility>

namespace game {

SoundEffects::SoundEffects(engine::Audio& audio, const Registry& registry,
                           DelayedCalls& delayedCalls)
    : audio_(audio), registry_(registry), delayedCalls_(delayedCalls) {}

std::optional<int> SoundEffects::playSFX(std::string_view path, SfxOptions options) {
  // The path is copied because the caller's text may be gone when a delayed play runs.
  return play([this, path = std::string(path)] { return std::pair(audio_.loadSound(path), true); },
              std::move(options));
}

std::optional<int> SoundEffects::playSFX(const engine::SoundHandle& sound, SfxOptions options) {
  return play([sound] { return std::pair(sound, false); }, std::move(options));
}

std::optional<int> SoundEffects::play(Source source, SfxOptions options) {
  // An unset "sfx" also means silence.
  if (registry_.getVar("sfx") != engine::Value(true)) return std::nullopt;
  if (!options.delay) return playNow(source, std::move(options));
  // The delay is taken out before options moves into the lambda. A delay of 0 still goes through
  // the delayed call and so returns nullopt.
  const double delay = *std::exchange(options.delay, std::nullopt);
  delayedCalls_.performWithDelay({.delay = delay},
                                 [this, source = std::move(source), options = std::move(options)](
                                     const engine::TimerEvent&) { playNow(source, options); });
  return std::nullopt;
}

std::optional<int> SoundEffects::playNow(const Source& source, SfxOptions options) {
  // Named variables rather than a structured binding: the lambda below captures the sound.
  const auto loaded = source();
  const engine::SoundHandle sound = loaded.first;
  const bool owned = loaded.second;
  auto onComplete = std::move(options.onComplete);
  if (owned) {
    // The caller's function runs first, while the sound still exists, and disposal follows.
    onComplete = [this, sound,
                  onComplete = std::move(onComplete)](const engine::AudioCompletion& completion) {
      if (onComplete) onComplete(completion);
      audio_.dispose(sound);
    };
  }
  const int channel = audio_.play(
      sound, {.channel = options.channel, .loops = options.loops, .onComplete = onComplete});
  // Channel 0 means the sound did not start, so an owned one is disposed here; the handle test
  // skips an empty one.
  if (channel == 0) {
    if (owned && sound) audio_.dispose(sound);
    return std::nullopt;
  }
  return channel;
}

}  // namespace game
