#include "Level.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

double toDb(double amplitude) {
  return 20.0 * std::log10(std::max(amplitude, 1e-10));
}
double fromDb(double db) {
  return std::pow(10.0, db / 20.0);
}

double peakDb(const Audio& audio) {
  float peak = 0.0f;
  for (const float s : audio.samples) peak = std::max(peak, std::fabs(s));
  return toDb(peak);
}

double gatedRmsDb(const Audio& audio) {
  const std::size_t window = framesFor(50.0) * static_cast<std::size_t>(audio.channels);
  std::vector<double> windowPowers;
  for (std::size_t start = 0; start < audio.samples.size(); start += window) {
    const std::size_t end = std::min(start + window, audio.samples.size());
    double sum = 0.0;
    for (std::size_t i = start; i < end; ++i) sum += double(audio.samples[i]) * audio.samples[i];
    windowPowers.push_back(sum / static_cast<double>(end - start));
  }
  if (windowPowers.empty()) return toDb(0.0);
  const double gate = *std::max_element(windowPowers.begin(), windowPowers.end()) * 0.01;
  double sum = 0.0;
  int counted = 0;
  for (const double power : windowPowers) {
    if (power < gate) continue;
    sum += power;
    ++counted;
  }
  return toDb(std::sqrt(sum / counted));
}

void normalise(Audio& audio, LevelTarget target) {
  const double gainDb =
      std::min(target.rmsDb - gatedRmsDb(audio), target.peakCeilingDb - peakDb(audio));
  const auto gain = static_cast<float>(fromDb(gainDb));
  for (float& s : audio.samples) s *= gain;
}

void fadeEnds(Audio& audio, double fadeInMs, double fadeOutMs) {
  const std::size_t frames = audio.frames();
  const auto channels = static_cast<std::size_t>(audio.channels);
  const std::size_t fadeIn = std::min(framesFor(fadeInMs), frames);
  const std::size_t fadeOut = std::min(framesFor(fadeOutMs), frames);
  for (std::size_t f = 0; f < frames; ++f) {
    double gain = 1.0;
    if (f < fadeIn) gain = static_cast<double>(f) / static_cast<double>(fadeIn);
    if (frames - 1 - f < fadeOut) {
      gain = std::min(gain, static_cast<double>(frames - 1 - f) / static_cast<double>(fadeOut));
    }
    for (std::size_t c = 0; c < channels; ++c)
      audio.samples[f * channels + c] *= static_cast<float>(gain);
  }
}

}  // namespace soundgen
