// SdlAudioDevice: the channel model's device over SDL2_mixer.
//
// Engine channels 1 to 32 are mixer channels 0 to 31. A sound is decoded
// whole at the mixer's format. An MP3 stream keeps only its file's bytes and
// is decoded while it plays: its channel plays a short silent chunk on a loop
// and a channel effect fills each piece from the stream's own decoder, so the
// mixer applies the channel's volume to the stream as to any sound, and two
// streams can play at once to cross-fade (the mixer's single music stream
// could not). When a stream that does not loop forever runs out, its channel
// is ended. A stream in another format is decoded whole like a sound. Loads of
// one file share its decoded samples while any of them is loaded, as the game
// loads a sound again for each play of it. A sound's end is noticed on
// the audio thread and queued; takeFinished() drains the queue on the main thread. Without an audio
// device the game runs silent: files still load, and a sound that does not loop forever finishes at
// once, so whoever waits for it goes on.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Mp3Stream.h"
#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/Prefetcher.h"
#include "engine/RegularFile.h"

namespace engine::sdl {

class SdlAudioDevice final : public AudioDevice {
 public:
  explicit SdlAudioDevice(Log log = {});
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  std::optional<int> load(const std::filesystem::path& path, SoundKind kind) override;
  /// Reads the file on a worker thread for its load() to take.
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
  /// A loaded file: a decoded sound, or the bytes of an MP3 stream; neither while silent.
  struct Loaded {
    std::shared_ptr<Mix_Chunk> chunk;
    std::shared_ptr<const std::string> mp3;
  };
  /// A stream playing on a channel; the channel's effect reads it on the audio thread.
  struct StreamPlayback {
    std::unique_ptr<Mp3Stream> decoder;
    int loopsLeft = 0;  ///< -1 forever
    std::size_t bytesSinceStart = 0;
    bool ended = false;
  };

  /// The file decoded whole, shared with every load of it still held.
  std::shared_ptr<Mix_Chunk> decodedOnce(const std::filesystem::path& path,
                                         const std::string& bytes, std::string& problem);
  [[nodiscard]] bool opensAsMp3(const std::shared_ptr<const std::string>& bytes) const;
  /// Starts the loaded file on the mixer channel with the watch for its end; false when it cannot.
  bool start(int mixerChannel, const Loaded& loaded, int loops);
  static void fillFromStream(int mixerChannel, void* buffer, int length, void* playback);
  static void onChannelDone(int mixerChannel, void* self);
  void reportEnded(int mixerChannel);

  bool open_ = false;
  long rate_ = 0;
  int outputChannels_ = 0;
  std::map<int, Loaded> loaded_;
  /// The decoded samples of each file that some load still holds.
  std::map<std::filesystem::path, std::weak_ptr<Mix_Chunk>> decoded_;
  /// Made when the device opens; gone before it closes, with what no load took.
  std::unique_ptr<Prefetcher<DocumentRead>> prefetched_;
  /// What a stream's channel plays under its effect.
  std::vector<Uint8> silence_;
  ChunkPointer silentChunk_;
  std::array<std::unique_ptr<StreamPlayback>, kChannelCount> streams_;
  int nextId_ = 1;
  /// The playback on each mixer channel, 0 when idle or stopped by us; read by the audio thread.
  std::array<std::atomic<std::uint64_t>, kChannelCount> playing_{};
  std::mutex finishedMutex_;
  std::vector<std::uint64_t> finished_;
};

}  // namespace engine::sdl
