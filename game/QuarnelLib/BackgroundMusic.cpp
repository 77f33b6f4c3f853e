/*
 * Alternates music between two channels so that the outgoing track fades under the incoming one,
 * and keeps the latest path and stream to recognise a repeat and release old streams.
 */
#include "QuarnelLib/BackgroundMusic.h"

#include <utility>

namespace game {

BackgroundMusic::BackgroundMusic(engine::Audio& audio, const Registry& registry)
    : audio_(audio), registry_(registry) {}

void BackgroundMusic::prefetchBackground() {
  const engine::Value stored = registry_.getVar("musicPath");
  if (registry_.getVar("music").isSet() && stored.isSet()) audio_.prefetch(stored.toText());
}

CrossFade BackgroundMusic::crossFadeBackground(std::optional<std::string> path,
                                               CrossFadeOptions options) {
  if (!registry_.getVar("music").isSet()) return CrossFade::musicOff;
  if (!path) {
    const engine::Value stored = registry_.getVar("musicPath");
    path = stored.isSet() ? stored.toText() : std::string();
  }
  // Until a first start path_ holds nothing, so no path matches it.
  if (path == path_ && audio_.getVolume(channel_) > 0.1) return CrossFade::stillPlaying;

  // Comes before the swap, while channel_ still names the outgoing track's channel.
  audio_.fadeOut(channel_, fadeTime);
  channel_ = channel_ == 1 ? 2 : 1;
  const engine::Value volume = registry_.getVar("volume");
  audio_.setVolume(channel_, volume.isNumber() ? volume.number() : 1);

  engine::SoundHandle stream = audio_.loadStream(*path);
  auto onComplete = std::move(options.onComplete);
  audio_.play(stream, {.channel = channel_,
                       .loops = options.loops,
                       .fadeIn = fadeTime,
                       .onComplete = [this, stream, onComplete](const engine::AudioCompletion& c) {
                         // Runs before the check below: if it starts another track, stream_ has
                         // already changed and this ended stream is released; one that ends while
                         // still current is kept.
                         if (onComplete) onComplete(c);
                         if (stream && stream != stream_) audio_.dispose(stream);
                       }});
  path_ = std::move(path);
  stream_ = std::move(stream);
  return CrossFade::started;
}

}  // namespace game
