#include "Buzz.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Dsp.h"

namespace soundgen {

namespace {

constexpr double kLoopMs = 2000.0;

// Rates and frequencies are multiples of 0.5 Hz, so each fits the 2 s loop a whole number of times.
struct Wobble {
  double rateHz;
  double depth;  // Hz for pitch, fraction for amplitude
};

struct BuzzRecipe {
  double baseHz;
  double tilt;  // harmonic k has amplitude 1 / k^tilt
  double formantHz;
  double formantGain;
  std::vector<Wobble> pitch;
  std::vector<Wobble> amplitude;
  double chorusHz;  // a second wing a little off the first; 0 for none
  double noiseLevel;
  double noiseHz;
};

BuzzRecipe recipeFor(BuzzKind kind) {
  switch (kind) {
    case BuzzKind::mosquito:  // thin, high whine
      return {.baseHz = 610,
              .tilt = 1.3,
              .formantHz = 2600,
              .formantGain = 2.5,
              .pitch = {{1.5, 14}, {6.5, 4}},
              .amplitude = {{0.5, 0.18}, {11, 0.06}},
              .chorusHz = 0,
              .noiseLevel = 0.02,
              .noiseHz = 5000};
    case BuzzKind::toughMosquito:  // lower, heavier drone
      return {.baseHz = 330,
              .tilt = 0.95,
              .formantHz = 1300,
              .formantGain = 1.5,
              .pitch = {{1, 6}, {4.5, 3}},
              .amplitude = {{2, 0.1}, {0.5, 0.12}},
              .chorusHz = 331.5,
              .noiseLevel = 0.04,
              .noiseHz = 2500};
    case BuzzKind::malaria:  // sickly, deep wobble
      return {.baseHz = 460,
              .tilt = 1.15,
              .formantHz = 1700,
              .formantGain = 2.0,
              .pitch = {{2.5, 45}, {0.5, 20}},
              .amplitude = {{2.5, 0.35}, {1, 0.2}},
              .chorusHz = 0,
              .noiseLevel = 0.03,
              .noiseHz = 3000};
    case BuzzKind::bee:  // a low, nasal drone: a rich series under a formant well above it
      return {.baseHz = 235,
              .tilt = 0.75,
              .formantHz = 1400,
              .formantGain = 3.0,
              .pitch = {{4, 3}, {0.5, 5}},
              .amplitude = {{8, 0.1}, {1.5, 0.15}},
              .chorusHz = 236,
              .noiseLevel = 0.05,
              .noiseHz = 1400};
  }
  return {};
}

// Phase of a tone whose frequency is base + sum(depth * sin(2 pi rate t)), in closed form so
// the loop's last sample meets its first exactly.
double wingPhase(double baseHz, const std::vector<Wobble>& pitch, double t) {
  double phase = 2.0 * kPi * baseHz * t;
  for (const Wobble& w : pitch) phase -= (w.depth / w.rateHz) * std::cos(2.0 * kPi * w.rateHz * t);
  return phase;
}

void addWing(std::vector<float>& out, const BuzzRecipe& r, double baseHz, double level) {
  double highestHz = baseHz;
  for (const Wobble& w : r.pitch) highestHz += w.depth;
  std::vector<double> amps;
  for (int k = 1; k * highestHz < 16000.0; ++k) {
    const double distance = (k * baseHz - r.formantHz) / (0.4 * r.formantHz);
    amps.push_back((1.0 + r.formantGain * std::exp(-distance * distance)) / std::pow(k, r.tilt));
  }
  for (std::size_t f = 0; f < out.size(); ++f) {
    const double t = secondsAt(f);
    const double phase = wingPhase(baseHz, r.pitch, t);
    double sum = 0.0;
    for (std::size_t k = 0; k < amps.size(); ++k) sum += amps[k] * std::sin(double(k + 1) * phase);
    out[f] += static_cast<float>(level * sum);
  }
}

// Turns the loop so that it starts at the smallest sample of its quietest stretch. An MP3 file
// starts and ends in silence, so the encoder codes a step at both ends of the loop; a loop that
// joins at a loud point plays that step's high band as a tick every time it wraps.
void startAtQuietestPoint(std::vector<float>& out) {
  const std::size_t window = framesFor(2.0);
  double sum = 0.0;
  for (std::size_t i = 0; i < window; ++i) sum += double(out[i]) * out[i];
  double quietest = sum;
  std::size_t quietFrom = 0;
  for (std::size_t f = 0; f + window < out.size(); ++f) {
    sum += double(out[f + window]) * out[f + window] - double(out[f]) * out[f];
    if (sum < quietest) {
      quietest = sum;
      quietFrom = f + 1;
    }
  }
  std::size_t start = quietFrom;
  for (std::size_t f = quietFrom; f < quietFrom + window; ++f)
    if (std::fabs(out[f]) < std::fabs(out[start])) start = f;
  std::rotate(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

}  // namespace

Audio buzzLoop(BuzzKind kind) {
  const BuzzRecipe r = recipeFor(kind);
  Audio audio = silence(kLoopMs);
  std::vector<float>& out = audio.samples;
  addWing(out, r, r.baseHz, 1.0);
  if (r.chorusHz > 0) addWing(out, r, r.chorusHz, 0.6);

  std::vector<float> noise(out.size());
  Rng rng(seedFrom("buzz") + static_cast<std::uint64_t>(kind));
  for (float& n : noise) n = static_cast<float>(rng.bipolar());
  filterCircular(noise, Biquad(Biquad::Kind::bandPass, r.noiseHz, 0.8));

  for (std::size_t f = 0; f < out.size(); ++f) {
    const double t = secondsAt(f);
    double gain = 1.0;
    for (const Wobble& w : r.amplitude) gain *= 1.0 + w.depth * std::sin(2.0 * kPi * w.rateHz * t);
    out[f] = static_cast<float>(gain * (out[f] + 8.0 * r.noiseLevel * noise[f]));
  }
  startAtQuietestPoint(out);
  return audio;
}

}  // namespace soundgen
