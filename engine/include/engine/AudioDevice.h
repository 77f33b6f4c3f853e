// AudioDevice: the backend under the audio channel model (see Audio.h).
//
// The model decides everything (which channel, volumes, fades, completions);
// the device only carries it out. A backend provides: loading a file as a
// sound (decoded whole) or a stream (decoded while it plays), unloading it,
// playing a loaded file on channels 1 to kChannelCount with a loop count (0
// plays once, -1 forever), stopping, pausing and resuming one channel,
// setting one channel's volume (0 to 1; every channel starts at 1), and
// reporting on the main thread which playbacks have finished on their own
// (not by stop()) since the last call. Each play() carries a playback number
// that is never reused, so a late report about a sound already replaced on
// its channel cannot be mistaken for the new one. The model never unloads a
// file that is still playing. A backend may also decode a file ahead of its
// load() when asked to prefetch() it (the SDL one does, on a worker thread);
// what the load gives is the same either way. HeadlessAudioDevice records
// every call as a line of text and lets a test end the sound on a channel.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kChannelCount = 32;

enum class SoundKind { sound, stream };

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// An id for the loaded file, or nullopt when it cannot be loaded.
  virtual std::optional<int> load(const std::filesystem::path& path, SoundKind kind) = 0;
  virtual void prefetch(const std::filesystem::path& /*path*/) {}
  virtual void unload(int id) = 0;
  virtual void play(int channel, int id, int loops, std::uint64_t playback) = 0;
  virtual void stop(int channel) = 0;
  virtual void pause(int channel) = 0;
  virtual void resume(int channel) = 0;
  virtual void setVolume(int channel, double volume) = 0;
  /// The playbacks that ended by themselves since the last call, in the order they ended.
  virtual std::vector<std::uint64_t> takeFinished() = 0;
};

class HeadlessAudioDevice final : public AudioDevice {
 public:
  /// Loads any existing regular file; a missing one fails like a real device.
  std::optional<int> load(const std::filesystem::path& path, SoundKind kind) override;
  void unload(int id) override;
  void play(int channel, int id, int loops, std::uint64_t playback) override;
  void stop(int channel) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void setVolume(int channel, double volume) override;
  std::vector<std::uint64_t> takeFinished() override;

  /// Ends the sound on the channel as if it had played out; the model reports it next frame.
  /// Does nothing when the channel is idle.
  void finish(int channel);
  /// Every call so far, one line each, such as "play 3 id=1 loops=-1".
  [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
  std::array<std::uint64_t, kChannelCount + 1> playing_{};  ///< playback on each channel, 0 idle
  std::vector<std::uint64_t> finished_;
  int nextId_ = 1;
};

}  // namespace engine
