// The man's spoken lines: read from the voice-line file (assets/voices/lines.txt), spoken by the
// speech synthesiser in one male voice whose pitch, range and contour the line's style sets, then
// brought to the generator's rate, brightened and trimmed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Audio.h"

namespace soundgen {

/// How a line is delivered: chatting, a cry of pain, a bee sting, a weak moan, a falling
/// cry (its pitch sinks as he goes down) or a cheer.
enum class VoiceStyle { chat, cry, sting, weak, fall, cheer };

struct VoiceLine {
  std::string name;
  VoiceStyle style;
  std::string text;
};

/// Lines look like "sfx/ouch1.mp3 | cry | Ow!"; blank lines and '#' lines are skipped.
/// Throws std::runtime_error on a malformed line.
std::vector<VoiceLine> readVoiceLines(const std::filesystem::path& path);

struct SpeechTools {
  std::filesystem::path espeak;
  std::filesystem::path dataRoot;  // holds the synthesiser's data folder with the man's voices
  std::filesystem::path workDir;
};

/// Lays out a data folder for the synthesiser under `workDir`: the installed data folder's
/// entries (`installedData`) linked in, beside a folder for the man's voices, which `speak`
/// writes one for each line.
SpeechTools prepareSpeech(const std::filesystem::path& espeak,
                          const std::filesystem::path& installedData,
                          const std::filesystem::path& workDir);

/// Speaks one line; pitch and speed vary within the style's range, chosen from the
/// line's name, so every line sounds a little different and always the same.
Audio speak(const VoiceLine& line, const SpeechTools& tools);

}  // namespace soundgen
