// 16-bit PCM WAV files: the hand-over format to the MP3 encoder and from the speech synthesiser.
#pragma once

#include <filesystem>

#include "Audio.h"

namespace soundgen {

/// Writes 44.1 kHz 16-bit PCM; samples outside [-1, 1] are clamped.
void writeWav(const std::filesystem::path& path, const Audio& audio);

struct WavContents {
  Audio audio;
  int sampleRate;
};

/// Reads a 16-bit PCM WAV file at any sample rate; throws std::runtime_error on anything else.
WavContents readWav(const std::filesystem::path& path);

}  // namespace soundgen
