/*
 * Measures levels in decibels relative to an amplitude of 1 and adjusts buffers to a target. The
 * measuring functions leave their input alone, and those concerned with a frequency band filter a
 * mono copy; normalise and fadeEnds change the samples in place. Peak and gated RMS are the base:
 * normalise derives its gain from both, and phoneBandDb applies the gated RMS to its filtered
 * copy.
 */
#include "Level.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace soundgen {

double toDb(double amplitude) {
  // The floor makes silence read as -200 dB instead of minus infinity, so later arithmetic stays
  // finite.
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
  // Counted in samples, not frames, so a stereo window also spans 50 ms.
  const std::size_t window = framesFor(50.0) * static_cast<std::size_t>(audio.channels);
  std::vector<double> windowPowers;
  for (std::size_t start = 0; start < audio.samples.size(); start += window) {
    const std::size_t end = std::min(start + window, audio.samples.size());
    double sum = 0.0;
    for (std::size_t i = start; i < end; ++i) sum += double(audio.samples[i]) * audio.samples[i];
    windowPowers.push_back(sum / static_cast<double>(end - start));
  }
  if (windowPowers.empty()) return toDb(0.0);
  // A hundredth of the power is 20 dB below the loudest window. Quieter windows are left out, so
  // pauses and long tails do not drag the figure down: powers 0.04 and 0.0001 give a gate of
  // 0.0004, and only the first counts, reading about -14 dB. In pure silence the gate is 0 and all
  // windows pass, so counted is never 0.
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

namespace {

// Averages the channels, so content in opposite phase cancels out and is not measured.
std::vector<float> monoMix(const Audio& audio) {
  const auto channels = static_cast<std::size_t>(audio.channels);
  std::vector<float> mono(audio.frames());
  for (std::size_t f = 0; f < mono.size(); ++f) {
    float sum = 0.0f;
    for (std::size_t c = 0; c < channels; ++c) sum += audio.samples[f * channels + c];
    mono[f] = sum / static_cast<float>(channels);
  }
  return mono;
}

}  // namespace

double phoneBandDb(const Audio& audio) {
  Audio band{.channels = 1, .samples = monoMix(audio)};
  for (Biquad filter :
       {Biquad(Biquad::Kind::highPass, 450, 0.707), Biquad(Biquad::Kind::highPass, 450, 0.707),
        Biquad(Biquad::Kind::lowPass, 9000, 0.707), Biquad(Biquad::Kind::lowPass, 9000, 0.707)}) {
    for (float& s : band.samples) s = filter.process(s);
  }
  return gatedRmsDb(band);
}

double highBandShareDb(const Audio& audio, double cutoffHz) {
  const std::vector<float> mono = monoMix(audio);
  std::vector<float> high = mono;
  for (Biquad filter : {Biquad(Biquad::Kind::highPass, cutoffHz, 0.707),
                        Biquad(Biquad::Kind::highPass, cutoffHz, 0.707)}) {
    for (float& s : high) s = filter.process(s);
  }
  double all = 0.0, above = 0.0;
  for (std::size_t i = 0; i < mono.size(); ++i) {
    all += double(mono[i]) * mono[i];
    above += double(high[i]) * high[i];
  }
  return 10.0 * std::log10(std::max(above, 1e-20) / std::max(all, 1e-20));
}

double seamHighBandDb(const Audio& audio, double cutoffHz, double windowMs) {
  std::vector<float> high = monoMix(audio);
  for (int pass = 0; pass < 2; ++pass)
    filterCircular(high, Biquad(Biquad::Kind::highPass, cutoffHz, 0.707));
  const std::size_t frames = high.size();
  const std::size_t window = std::max<std::size_t>(1, framesFor(windowMs));
  // The energy of the loudest window that holds frame `at`, reading the loop round its end.
  const auto loudestAround = [&](std::size_t at) {
    double loudest = 0.0;
    for (std::size_t offset = 0; offset < window; ++offset) {
      double sum = 0.0;
      for (std::size_t i = 0; i < window; ++i) {
        // Adding frames before subtracting keeps the unsigned index from wrapping below zero. As
        // offset grows, the window slides from starting at the probed frame to ending on it.
        const float s = high[(at + frames - offset + i) % frames];
        sum += double(s) * s;
      }
      loudest = std::max(loudest, sum);
    }
    return loudest;
  };
  constexpr std::size_t kProbes = 63;
  std::vector<double> elsewhere;
  // Probes lie at 1/64 to 63/64 of the loop, leaving out the seam at frame 0. Their median is the
  // reference, so a few loud moments elsewhere do not hide a click at the seam.
  for (std::size_t k = 1; k <= kProbes; ++k)
    elsewhere.push_back(loudestAround(k * frames / (kProbes + 1)));
  std::nth_element(elsewhere.begin(), elsewhere.begin() + kProbes / 2, elsewhere.end());
  const double typical = elsewhere[kProbes / 2];
  return 10.0 * std::log10(std::max(loudestAround(0), 1e-20) / std::max(typical, 1e-20));
}

void normalise(Audio& audio, LevelTarget target) {
  // The smaller gain wins, so the peak ceiling outranks the loudness target. With RMS -30 and peak
  // -10 against targets -18 and -2, the gains are 12 and 8 dB; 8 is applied and the RMS ends at
  // -22.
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
      // Taking the minimum lets the fades overlap in a very short sound. The last frame gets gain
      // 0, as does the first when there is a fade-in.
      gain = std::min(gain, static_cast<double>(frames - 1 - f) / static_cast<double>(fadeOut));
    }
    for (std::size_t c = 0; c < channels; ++c)
      audio.samples[f * channels + c] *= static_cast<float>(gain);
  }
}

}  // namespace soundgen
