// SoundEffects: playSFX, which plays a sound effect only while "sfx" is
// exactly true.
//
// The "sfx" test is made when playSFX is called. With a delay the sound plays
// from a delayed call after that many milliseconds, without a second test. A
// sound given by path is loaded again at every play and disposed once that play
// has ended, so a path costs no memory after its sound; a sound handle given
// by the caller is the caller's to dispose.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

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
  /// Gives the sound to play, and whether this play owns it (loaded from a path for it alone).
  using Source = std::function<std::pair<engine::SoundHandle, bool>()>;

  std::optional<int> play(Source source, SfxOptions options);
  std::optional<int> playNow(const Source& source, SfxOptions options);

  engine::Audio& audio_;
  const Registry& registry_;
  DelayedCalls& delayedCalls_;
};

}  // namespace game
