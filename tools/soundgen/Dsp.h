// Building blocks of the synthesis: a seeded random generator, a biquad filter,
// envelopes and saturation. Everything is deterministic: the same seed and the
// same calls give the same samples.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace soundgen {

/// A seed derived from a text (FNV-1a), so each sound's randomness depends only on its name.
std::uint64_t seedFrom(std::string_view text);

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  double uniform();  // [0, 1)
  double bipolar() { return 2.0 * uniform() - 1.0; }
  double range(double low, double high) { return low + (high - low) * uniform(); }

 private:
  std::uint64_t state_;
};

class Biquad {
 public:
  enum class Kind { lowPass, highPass, bandPass };

  Biquad(Kind kind, double frequencyHz, double q) : kind_(kind) { tune(frequencyHz, q); }
  /// A section with fixed coefficients, a0 normalised to 1; it cannot be retuned.
  static Biquad withCoefficients(double b0, double b1, double b2, double a1, double a2);
  /// Retunes without resetting the state, so a sweep stays smooth.
  void tune(double frequencyHz, double q);
  float process(float input);

 private:
  Biquad() = default;

  Kind kind_ = Kind::lowPass;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Filters a buffer as if it repeated forever: a first pass over the buffer settles
/// the filter state, the second pass is kept. Loops made this way have no seam.
void filterCircular(std::vector<float>& samples, Biquad filter);

/// Envelope rising linearly over attackMs, then falling exponentially with time constant decayMs.
double attackDecay(double ms, double attackMs, double decayMs);

double softClip(double x);
double midiToHz(double midi);

}  // namespace soundgen
