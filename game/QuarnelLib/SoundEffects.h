// SoundEffects: playSFX, which plays a sound effect only while "sfx" is
// exactly true.
//
// The "sfx" test is made when playSFX is called. With a delay the sound plays
// from a delayed call after that many milliseconds, without a second test. A
// sound given by path is loaded again at every play; nothing here releases it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "QuarnelLib/DelayedCalls.h"
#include "QuarnelLib/Registry.h"
#include "engine/Audio.h"

namespace game {

struct SfxOptions {
  std::optional<double> delay{};  ///< milliseconds
  int channel = 0;                ///< 0 takes the first free effect channel
  int loops = 0;
  std::function<void(const engine::AudioCompletion&)> onComplete{};
};

class SoundEffects {
 public:
  SoundEffects(engine::Audio& audio, const Registry& registry, DelayedCalls& delayedCalls);

  /// The channel it plays on when it plays at once; nullopt when it plays later or not at all.
  std::optional<int> playSFX(std::string_view path, SfxOptions options = {});
  std::optional<int> playSFX(const engine::SoundHandle& sound, SfxOptions options = {});

 private:
  using Source = std::function<engine::SoundHandle()>;

  std::optional<int> play(Source source, SfxOptions options);
  std::optional<int> playNow(const Source& source, SfxOptions options);

  engine::Audio& audio_;
  const Registry& registry_;
  DelayedCalls& delayedCalls_;
};

}  // namespace game
