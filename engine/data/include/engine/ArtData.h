// ArtData: what the three kinds of art data module share — the file that holds
// a module, the pixel records, and the error a bad file raises.
//
// Every art data module (sequence sheets, frame-list sheets, timelines) is one
// JSON file in the resource folder, named after the module: the module
// "spritesAnimations@2" is the file "spritesAnimations@2.json". A module name
// follows the resource folder's name rule (ResourceName.h), so no name can
// reach outside the folder.
//
// Files are written by the art generator and read at load time. Writers give
// deterministic bytes: keys in the fixed order of each record, two-space
// indentation, a final newline, whole-number fields as integers and every
// other number in the shortest form that reads back to the same double.
// Readers never trust the file: a missing field, a wrong type or an
// out-of-range value raises ArtDataError naming the file and the field path,
// for example `timeline_logo.json: layers[0].frames."18".elements[0].alpha:
// expected a number`.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class ArtDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

/// The file name of a module ("timeline_logo" -> "timeline_logo.json"); throws ArtDataError
/// for a name that isResourceName() refuses.
std::string artFileName(std::string_view moduleName);

/// Far above the largest module the art generator writes.
inline constexpr std::size_t maxArtFileBytes = std::size_t{16} << 20;

/// The whole text of a module's file in the folder; throws ArtDataError when it cannot be read,
/// is no regular file (a FIFO is refused at once) or is larger than maxArtFileBytes.
std::string readArtFile(const std::filesystem::path& folder, std::string_view moduleName);

/// Writes a module's file into the folder; throws ArtDataError when it cannot be written.
void writeArtFile(const std::filesystem::path& folder, std::string_view moduleName,
                  std::string_view bytes);

}  // namespace engine
