// Makes every file of the sound list: synthesises or speaks it, levels it, encodes it as
// MP3 into the resource folder. Files are made in parallel, one job per file.
#pragma once

#include <filesystem>

namespace soundgen {

struct GenerationOptions {
  std::filesystem::path soundList;
  std::filesystem::path voiceLines;
  std::filesystem::path outDir;
  std::filesystem::path workDir;
  std::filesystem::path espeak;
  std::filesystem::path espeakData;  // the synthesiser's installed data folder
  std::filesystem::path lame;
  unsigned jobs = 8;
};

/// Throws std::runtime_error naming every file that could not be made, and when the list
/// and the generators disagree (a listed file nothing makes, or a made file not listed).
void generateSounds(const GenerationOptions& options);

}  // namespace soundgen
