/*
 * Supplies the repeatable noise, filtering and envelopes that the sound generators call sample by
 * sample. A text gives a seed, the seed starts a generator, its noise runs through a filter, and
 * an envelope shapes the outcome. The generator and the filter carry state from call to call, so
 * the order of calls decides the samples; the other functions depend on their arguments alone.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

#include "Audio.h"

namespace soundgen {

std::uint64_t seedFrom(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

double Rng::uniform() {
  // splitmix64
  state_ += 0x9e3779b97f4a7c15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // Keeps the top 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53 and
  // never rounds up to 1.
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

void Biquad::tune(double frequencyHz, double q) {
  // At the upper bound w0 is 0.9 pi, so its sine stays positive and, for a positive q, so does
  // alpha.
  const double f = std::clamp(frequencyHz, 10.0, 0.45 * kSampleRate);
  const double w0 = 2.0 * kPi * f / kSampleRate;
  const double cosW = std::cos(w0);
  const double alpha = std::sin(w0) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  switch (kind_) {
    case Kind::lowPass:
      b0_ = (1.0 - cosW) / 2.0;
      b1_ = 1.0 - cosW;
      b2_ = b0_;
      break;
    case Kind::highPass:
      b0_ = (1.0 + cosW) / 2.0;
      b1_ = -(1.0 + cosW);
      b2_ = b0_;
      break;
    case Kind::bandPass:
      b0_ = alpha;
      b1_ = 0.0;
      b2_ = -alpha;
      break;
  }
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * cosW / a0;
  a2_ = (1.0 - alpha) / a0;
}

Biquad Biquad::withCoefficients(double b0, double b1, double b2, double a1, double a2) {
  Biquad section;
  section.b0_ = b0;
  section.b1_ = b1;
  section.b2_ = b2;
  section.a1_ = a1;
  section.a2_ = a2;
  return section;
}

float Biquad::process(float input) {
  const double y = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = input;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

void filterCircular(std::vector<float>& samples, Biquad filter) {
  for (const float s : samples) filter.process(s);
  for (float& s : samples) s = filter.process(s);
}

double attackDecay(double ms, double attackMs, double decayMs) {
  if (ms < 0.0) return 0.0;
  // With attackMs at 0 this division is never reached, since negative times have already returned.
  if (ms < attackMs) return ms / attackMs;
  return std::exp(-(ms - attackMs) / decayMs);
}

double softClip(double x) {
  return std::tanh(x);
}

double midiToHz(double midi) {
  // Twelve semitones double the frequency: 88 gives 440 * 2^(19/12), about 1318.5 Hz.
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

}  // namespace soundgen
