// SdlAudioDevice: the channel model's device over SDL2_mixer.
//
// Engine channels 1 to 32 are mixer channels 0 to 31. Streams are decoded
// whole like sounds, because the mixer's single music stream cannot
// cross-fade between the two music channels; a 60 s 44.1 kHz stereo 16-bit
// track holds about 10 MB. A sound's end is noticed on the audio thread and
// queued; takeFinished() drains the queue on the main thread. Without an
// audio device the game runs silent: files still load, and a sound that does
// not loop forever finishes at once, so whoever waits for it goes on.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/Prefetcher.h"

namespace engine::sdl {

class SdlAudioDevice final : public AudioDevice {
 public:
  explicit SdlAudioDevice(Log log = {});
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  std::optional<int> load(const std::filesystem::path& path, SoundKind kind) override;
  /// Decodes the file on a worker thread for its load() to take.
  void prefetch(const std::filesystem::path& path) override;
  void unload(int id) override;
  void play(int channel, int id, int loops, std::uint64_t playback) override;
  void stop(int channel) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void setVolume(int channel, double volume) override;
  std::vector<std::uint64_t> takeFinished() override;

  [[nodiscard]] bool isSilent() const { return !open_; }

 private:
  Log log_;
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };

  using ChunkPointer = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  /// A decoded file, or null with the mixer's reason.
  struct Decoded {
    ChunkPointer chunk;
    std::string problem;
  };
  static Decoded decode(const std::filesystem::path& path);

  static void onChannelDone(int mixerChannel, void* self);
  void reportEnded(int mixerChannel);

  bool open_ = false;
  std::map<int, ChunkPointer> chunks_;
  /// Made when the device opens; gone before it closes, with what no load took.
  std::unique_ptr<Prefetcher<Decoded>> prefetched_;
  int nextId_ = 1;
  /// The playback on each mixer channel, 0 when idle or stopped by us; read by the audio thread.
  std::array<std::atomic<std::uint64_t>, kChannelCount> playing_{};
  std::mutex finishedMutex_;
  std::vector<std::uint64_t> finished_;
};

}  // namespace engine::sdl
