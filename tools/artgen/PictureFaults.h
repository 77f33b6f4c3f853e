// Faults of single pictures that the frame rules cannot see: a silhouette with a hole in it, and
// a strip whose ends carry an outline, so that two pieces laid end to end show a seam.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Bitmap.h"

namespace artgen {

/// Pixels of the card's glow inside the co-maker card's creature, at one pixel a unit.
std::vector<std::string> creatureFaults(const Bitmap& card);
/// Outline ink down either end of a strip below its top `edge` units, at `scale` pixels a unit.
std::vector<std::string> stripEndFaults(const Bitmap& strip, double edge, double scale);
/// Both checks on the images written into `out`.
std::vector<std::string> pictureFaults(const std::filesystem::path& out);

}  // namespace artgen
