/*
 * Turns a short text key into one of nine reference points, and a reference point into a pair of
 * fractions. An unknown key gives an empty result.
 */
#include "engine/ReferencePoint.h"

#include <array>
#include <utility>

namespace engine {

std::optional<ReferencePoint> parseReferencePoint(std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, ReferencePoint>, 9> keys{{
      {"tl", ReferencePoint::topLeft},
      {"tc", ReferencePoint::topCenter},
      {"tr", ReferencePoint::topRight},
      {"cl", ReferencePoint::centerLeft},
      {"c", ReferencePoint::center},
      {"cr", ReferencePoint::centerRight},
      {"bl", ReferencePoint::bottomLeft},
      {"bc", ReferencePoint::bottomCenter},
      {"br", ReferencePoint::bottomRight},
  }};
  for (const auto& [name, point] : keys)
    if (name == key) return point;
  return std::nullopt;
}

// Reads the enumerator's number as row times 3 plus column, so the enumerators' order matters: 5
// is column 2 of row 1 and gives x 1.0, y 0.5.
ReferenceFraction fractionOf(ReferencePoint point) {
  const auto index = static_cast<int>(point);
  return {.x = (index % 3) * 0.5, .y = (index / 3) * 0.5};
}

}  // namespace engine
