// ReferencePoint: which of nine points of an object its x and y place.
//
// The keys are "tl", "tc", "tr", "cl", "c", "cr", "bl", "bc", "br": top,
// centre or bottom, then left, centre or right ("c" alone is the centre).
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class ReferencePoint {
  topLeft,
  topCenter,
  topRight,
  centerLeft,
  center,
  centerRight,
  bottomLeft,
  bottomCenter,
  bottomRight,
};

/// The point named by a key, or nullopt for any other text.
[[nodiscard]] std::optional<ReferencePoint> parseReferencePoint(std::string_view key);

/// Where the point lies across an object, from 0 (left, top) to 1 (right, bottom).
struct ReferenceFraction {
  double x = 0.5;
  double y = 0.5;
};

[[nodiscard]] ReferenceFraction fractionOf(ReferencePoint point);

}  // namespace engine
