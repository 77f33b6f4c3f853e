// TimedAudioDevice: a silent audio device whose sounds play out over their
// real length, as the desktop device's do, so that a headless run frees its
// channels the way a played one does.
//
// A sound's length is read from its file when it is loaded: the generated
// sounds are constant-bit-rate MP3, so the length is the audio bytes over the
// bit rate of the first frame. A file that is no such MP3 counts as one frame
// long. A play of loops L ends (L + 1) lengths after it starts, never for
// L = -1; the time a channel is paused does not count. Time is the clock's,
// which must outlive the device.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/Clock.h"

namespace player {

class TimedAudioDevice final : public engine::AudioDevice {
 public:
  explicit TimedAudioDevice(const engine::Clock& clock) : clock_(clock) {}

  std::optional<int> load(const std::filesystem::path& path, engine::SoundKind kind) override;
  void unload(int id) override;
  void play(int channel, int id, int loops, std::uint64_t playback) override;
  void stop(int channel) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void setVolume(int, double) override {}
  std::vector<std::uint64_t> takeFinished() override;

  /// Milliseconds of one play of a constant-bit-rate MP3 file; nullopt for any other file.
  [[nodiscard]] static std::optional<double> lengthOf(const std::filesystem::path& path);

 private:
  struct Playing {
    std::uint64_t playback = 0;  ///< 0: idle
    std::optional<double> endsAt{};
    std::optional<double> pausedAt{};
  };

  [[nodiscard]] Playing* at(int channel);

  const engine::Clock& clock_;
  std::unordered_map<int, double> lengths_;                ///< by loaded id
  std::unordered_map<std::string, double> lengthsByPath_;  ///< a file is read once
  std::array<Playing, engine::kChannelCount + 1> channels_{};
  int nextId_ = 1;
};

}  // namespace player
