/*
 * Undoes the sRGB curve of each channel, then weighs the linear values into a luminance for the
 * contrast ratio or into L*a*b* for the distance.
 */
#include "ColourMeasures.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

double linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Lab {
  double l, a, b;
};

// Through CIE XYZ under the D65 white.
Lab lab(Color color) {
  const double r = linear(color.r), g = linear(color.g), b = linear(color.b);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const auto f = [](double t) {
    // Near zero a straight line replaces the cube root, which is too steep there. Black gives
    // 16/116, and so a lightness of exactly 0.
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

double luminance(Color color) {
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double contrastRatio(Color a, Color b) {
  const double first = luminance(a), second = luminance(b);
  // Taking the larger on top makes the order of arguments irrelevant.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double colourDistance(Color a, Color b) {
  const Lab p = lab(a), q = lab(b);
  return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

}  // namespace artgen
