// BackgroundMusic: the music cross-fade between the two reserved channels.
//
// The current channel is 1 until the first cross-fade, so the first track
// plays on channel 2. A cross-fade fades the current channel out over 500 ms
// and plays the track as a stream on the other one, fading in over 500 ms at
// the registry's "volume". It does nothing while "music" is not set, and
// changes nothing when the same path as last time still plays above volume
// 0.1. A faded-out stream is released once its sound has ended.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "QuarnelLib/Registry.h"
#include "engine/Audio.h"

namespace game {

struct CrossFadeOptions {
  int loops = -1;  ///< -1 forever
  std::function<void(const engine::AudioCompletion&)> onComplete{};
};

enum class CrossFade {
  started,
  musicOff,      ///< "music" is off: nothing happened
  stillPlaying,  ///< the same track still plays: nothing changed
};

class BackgroundMusic {
 public:
  static constexpr double fadeTime = 500;  ///< milliseconds, out and in

  BackgroundMusic(engine::Audio& audio, const Registry& registry);

  /// Without a path, the registry's "musicPath".
  CrossFade crossFadeBackground(std::optional<std::string> path = std::nullopt,
                                CrossFadeOptions options = {});

  /// Lets the audio decode the registry's "musicPath" ahead of the cross-fade that plays it,
  /// while "music" is set.
  void prefetchBackground();

  /// The channel of the music now, 1 or 2; others fade the music through it.
  [[nodiscard]] int currentBackgroundChannel() const { return channel_; }

 private:
  engine::Audio& audio_;
  const Registry& registry_;
  int channel_ = 1;
  std::optional<std::string> path_;
  engine::SoundHandle stream_;
};

}  // namespace game
