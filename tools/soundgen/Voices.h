// The man's spoken lines: read from the voice-line file (assets/voices/lines.txt),
// spoken by the speech synthesiser in one male voice, then resampled, shaped and trimmed.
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
  std::filesystem::path workDir;
};

/// Speaks one line; pitch and speed vary within the style's range, chosen from the
/// line's name, so every line sounds a little different and always the same.
Audio speak(const VoiceLine& line, const SpeechTools& tools);

}  // namespace soundgen
