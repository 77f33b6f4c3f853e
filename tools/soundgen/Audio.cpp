/*
 * Sizes, fills and sums interleaved sample buffers; callers give positions in frames, which are
 * multiplied by the channel count to index samples.
 */
#include "Audio.h"

#include <cmath>
#include <stdexcept>

namespace soundgen {

std::size_t framesFor(double ms) {
  return static_cast<std::size_t>(std::llround(ms * kSampleRate / 1000.0));
}

Audio silence(double ms, int channels) {
  Audio audio{.channels = channels};
  audio.samples.assign(framesFor(ms) * static_cast<std::size_t>(channels), 0.0f);
  return audio;
}

void mixInto(Audio& target, const Audio& source, std::size_t atFrame, float gain) {
  if (target.channels != source.channels)
    throw std::runtime_error("mixInto: channel counts differ");
  const auto channels = static_cast<std::size_t>(target.channels);
  const std::size_t end = (atFrame + source.frames()) * channels;
  // Grows but never shrinks: 100 stereo frames mixed in at frame 50 need 300 samples. Any gap
  // before atFrame stays silent.
  if (target.samples.size() < end) target.samples.resize(end, 0.0f);
  for (std::size_t i = 0; i < source.samples.size(); ++i) {
    target.samples[atFrame * channels + i] += gain * source.samples[i];
  }
}

}  // namespace soundgen
