/*
 * Gives each channel an end time on the clock and produces no sound. load turns a file into an id
 * with a length, play turns that length into an end time, and takeFinished hands back the
 * playbacks whose time has come. pause and resume shift the end time, so no played time has to be
 * counted.
 */
#include "TimedAudioDevice.h"

#include <array>
#include <fstream>

namespace player {
namespace {

/// One frame of 1152 samples at 44.1 kHz, the length of a file that tells none.
constexpr double kShortestLength = 1152 * 1000.0 / 44100;

/// Kilobits per second of MPEG-1 layer III by the header's bit-rate index.
constexpr std::array<int, 15> kBitRates{0,   32,  40,  48,  56,  64,  80, 96,
                                        112, 128, 160, 192, 224, 256, 320};

}  // namespace

std::optional<double> TimedAudioDevice::lengthOf(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  const auto readAt = [&file](std::uintmax_t at, std::array<unsigned char, 10>& bytes) {
    file.seekg(static_cast<std::streamoff>(at));
    return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes.data()), bytes.size()));
  };
  std::array<unsigned char, 10> bytes{};
  if (error || !readAt(0, bytes)) return std::nullopt;
  std::uintmax_t start = 0;
  // An ID3v2 tag: "ID3", version, flags, then its size in four 7-bit bytes.
  if (bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') {
    // The size leaves out the tag's own 10 bytes: size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so
    // the audio starts at byte 267.
    start = 10 + ((bytes[6] & 0x7fu) << 21 | (bytes[7] & 0x7fu) << 14 | (bytes[8] & 0x7fu) << 7 |
                  (bytes[9] & 0x7fu));
    // Also keeps size - start below from wrapping round when the tag claims more than the file
    // holds.
    if (start + bytes.size() > size || !readAt(start, bytes)) return std::nullopt;
  }
  // Frame sync, MPEG-1 (bits 11), layer III (bits 01).
  if (bytes[0] != 0xff || (bytes[1] & 0xfe) != 0xfa) return std::nullopt;
  const unsigned index = bytes[2] >> 4;
  // Index 0 names no rate and would divide by zero; 15 lies past the table.
  if (index == 0 || index >= kBitRates.size()) return std::nullopt;
  // Bits over kilobits per second give milliseconds: 16000 bytes at index 9, 128 kbit/s, last 1000
  // ms.
  return static_cast<double>(size - start) * 8 / kBitRates[index];
}

std::optional<int> TimedAudioDevice::load(const std::filesystem::path& path, engine::SoundKind) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const int id = nextId_++;
  auto known = lengthsByPath_.find(path.string());
  // The fallback length is remembered too, so an unmeasurable file is not read again.
  if (known == lengthsByPath_.end())
    known = lengthsByPath_.emplace(path.string(), lengthOf(path).value_or(kShortestLength)).first;
  lengths_[id] = known->second;
  return id;
}

void TimedAudioDevice::unload(int id) {
  // A sound already playing still ends on time, since play has worked out its end.
  lengths_.erase(id);
}

TimedAudioDevice::Playing* TimedAudioDevice::at(int channel) {
  if (channel < 1 || channel > engine::kChannelCount) return nullptr;
  return &channels_[static_cast<std::size_t>(channel)];
}

void TimedAudioDevice::play(int channel, int id, int loops, std::uint64_t playback) {
  Playing* playing = at(channel);
  const auto length = lengths_.find(id);
  if (!playing || length == lengths_.end()) return;
  *playing = {.playback = playback};
  // With loops 2 and a length of 500 ms the end is 1500 ms away; a negative count leaves endsAt
  // empty.
  if (loops >= 0) playing->endsAt = clock_.now() + (loops + 1) * length->second;
}

void TimedAudioDevice::stop(int channel) {
  if (Playing* playing = at(channel)) *playing = {};
}

void TimedAudioDevice::pause(int channel) {
  Playing* playing = at(channel);
  // A second pause keeps the first time, or resume would add too little.
  if (playing && playing->playback != 0 && !playing->pausedAt) playing->pausedAt = clock_.now();
}

void TimedAudioDevice::resume(int channel) {
  Playing* playing = at(channel);
  if (!playing || !playing->pausedAt) return;
  if (playing->endsAt) *playing->endsAt += clock_.now() - *playing->pausedAt;
  playing->pausedAt.reset();
}

std::vector<std::uint64_t> TimedAudioDevice::takeFinished() {
  std::vector<std::uint64_t> finished;
  for (Playing& playing : channels_) {
    if (playing.playback == 0 || playing.pausedAt || !playing.endsAt ||
        clock_.now() < *playing.endsAt)
      continue;
    finished.push_back(playing.playback);
    // Idles the channel, so each playback is reported once.
    playing = {};
  }
  return finished;
}

}  // namespace player
