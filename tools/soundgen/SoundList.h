// The list of every sound file the game plays (assets/sounds.txt): one sound a line,
// its kind and its path relative to the resource folder. The generator makes exactly
// these files; the asset tests check them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

/// music: a stereo track looped forever; loop: an effect looped forever (no seam);
/// effect: a one-shot; voice: one of the man's lines.
enum class SoundKind { music, loop, effect, voice };

struct SoundEntry {
  SoundKind kind;
  std::string name;
};

/// Blank lines and lines starting with '#' are skipped; throws std::runtime_error on an
/// unknown kind, a name that leaves the resource folder or a name listed twice.
std::vector<SoundEntry> readSoundList(const std::filesystem::path& path);

}  // namespace soundgen
