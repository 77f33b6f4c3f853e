// The checker's parts, one per kind of module, and what they share.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "artcheck/Catalogue.h"
#include "engine/ArtData.h"

namespace artcheck {

using Problems = std::vector<std::string>;

/// The width and height of a PNG file, or nothing when it is missing or not a PNG.
std::optional<engine::PixelSize> pngSize(const std::filesystem::path& file);

/// Checks that the texture is the module's own PNG and holds every rectangle.
void checkTexture(const std::filesystem::path& folder, std::string_view module,
                  std::string_view texture, const std::vector<engine::PixelRect>& rects,
                  Problems& problems);

void checkSequenceSheet(const std::filesystem::path& folder, const SequenceSheetFacts& facts,
                        Problems& problems);
void checkFrameList(const std::filesystem::path& folder, const FrameListFacts& facts,
                    Problems& problems);
void checkTimelines(const std::filesystem::path& folder, const Catalogue& catalogue,
                    Problems& problems);

}  // namespace artcheck
