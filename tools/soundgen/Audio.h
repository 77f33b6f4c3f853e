// Audio buffers the generator renders into: 32-bit float samples at 44.1 kHz,
// interleaved when there is more than one channel.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

struct Audio {
  int channels = 1;
  std::vector<float> samples{};

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

/// Number of frames in a duration given in milliseconds, rounded to the nearest frame.
std::size_t framesFor(double ms);

/// Time in seconds of a frame index; synthesis formulas read more naturally in seconds.
inline double secondsAt(std::size_t frame) {
  return static_cast<double>(frame) / kSampleRate;
}

Audio silence(double ms, int channels = 1);

/// Mixes `source` into `target` starting at `atFrame`, growing `target` when needed.
void mixInto(Audio& target, const Audio& source, std::size_t atFrame, float gain = 1.0f);

}  // namespace soundgen
