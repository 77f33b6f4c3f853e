// The edge-ink rule: a picture's ink stays inside its frame. Opaque ink on a frame's edge means
// the drawing was cut off by its box, unless that edge is a joint: a strip that tiles, a body
// part that runs on under its neighbour, an image that fills the screen.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

/// One fault per frame edge, at every resolution of every sheet and loose image in `out`, where
/// ink at least half opaque touches an edge that is not a joint of that picture.
std::vector<std::string> edgeInkFaults(const std::filesystem::path& out);

}  // namespace artgen
