/*
 * Runs the art checks over one folder and gathers the failures as lines of text. checkArt hands
 * one problem list to the sequence sheet, frame list and timeline checks in turn, so a single run
 * can report many failures. The sheet and list checks call checkTexture for each module they
 * manage to read, and it takes its bounds from pngSize.
 */
#include "artcheck/Check.h"

#include <fstream>

#include "Checks.h"

namespace artcheck {

std::optional<engine::PixelSize> pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The 8-byte signature, then the first chunk's 4-byte length and 4-byte type, put the width at
  // byte 16 and the height at byte 20, so no pixel needs decoding.
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(std::begin(signature), std::end(signature), header) ||
      std::string_view(reinterpret_cast<char*>(header + 12), 4) != "IHDR") {
    return std::nullopt;
  }
  // PNG stores numbers with the high byte first: bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
  auto word = [&](int at) {
    return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                            header[at + 3]);
  };
  return engine::PixelSize{.width = word(16), .height = word(20)};
}

void checkTexture(const std::filesystem::path& folder, std::string_view module,
                  std::string_view texture, const std::vector<engine::PixelRect>& rects,
                  Problems& problems) {
  std::string expected = std::string(module) + ".png";
  if (texture != expected) {
    problems.push_back(std::string(module) + ": its texture is \"" + std::string(texture) +
                       "\", not \"" + expected + "\"");
    return;
  }
  auto size = pngSize(folder / expected);
  if (!size) {
    problems.push_back(std::string(module) + ": the texture " + expected +
                       " is missing or not a PNG");
    return;
  }
  for (const auto& r : rects) {
    // The far edge may touch the border: x 90 with width 10 fits a texture 100 wide, x 91 does
    // not.
    if (r.x < 0 || r.y < 0 || r.x + r.width > size->width || r.y + r.height > size->height) {
      problems.push_back(std::string(module) + ": a frame's texture rectangle (" +
                         std::to_string(r.x) + ", " + std::to_string(r.y) + ", " +
                         std::to_string(r.width) + ", " + std::to_string(r.height) +
                         ") lies outside the " + std::to_string(size->width) + " x " +
                         std::to_string(size->height) + " texture");
      return;
    }
  }
}

std::vector<std::string> checkArt(const std::filesystem::path& folder, const Catalogue& catalogue) {
  Problems problems;
  for (const auto& sheet : catalogue.sequenceSheets) checkSequenceSheet(folder, sheet, problems);
  for (const auto& sheet : catalogue.frameLists) checkFrameList(folder, sheet, problems);
  checkTimelines(folder, catalogue, problems);
  return problems;
}

}  // namespace artcheck
