// The whole art of the game, written into one resource folder: the three sheets at their three
// resolutions with their data, every timeline module and every loose image.
#pragma once

#include <filesystem>

#include "Palette.h"

namespace artgen {

class Generator {
 public:
  /// Reads the palette from `assets`/palette.json.
  explicit Generator(const std::filesystem::path& assets);

  /// Throws std::runtime_error when a file cannot be written.
  void writeAll(const std::filesystem::path& out) const;

 private:
  void writeSheets(const std::filesystem::path& out) const;
  void writeTimelines(const std::filesystem::path& out) const;
  void writeLooseImages(const std::filesystem::path& out) const;

  Palette palette_;
};

/// Checks the folder against the catalogue and what the game loads; prints every fault found.
bool checkOutput(const std::filesystem::path& out);

/// A contact sheet per texture and a frame strip per timeline, as PNG files.
void writePreviews(const std::filesystem::path& out, const std::filesystem::path& preview);

}  // namespace artgen
