// Audio: 32 numbered channels over an AudioDevice, with fades on the engine clock.
//
// Channels run from 1 to 32; 1 and 2 are kept for music, so a play without a
// channel takes the first free channel from 3. A channel is free while no
// sound is on it (a paused sound holds its channel). Playing on a busy
// channel replaces its sound. Each channel has a volume (0 to 1, held in that
// range); fades move it over time and getVolume() reports the value the
// channel is at now, fades included. setVolume() ends a running fade. A
// fade-in belongs to its sound and ends with it; fade() and fadeOut() belong
// to the channel and go on when its sound stops; fadeOut() stops the sound
// when the volume reaches 0 and leaves the channel's volume at 0.
//
// Completion callbacks run inside the frame (the audio step of Frame.h),
// never inside play(), stop() or dispose(): with completed true when the sound
// played out, false when it was stopped, replaced, faded out or disposed.
// pauseAll() freezes every busy channel and its fades; resumeAll() goes on
// from there. Misuse (a channel outside 1..32, a missing or disposed sound)
// prints why and plays or changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

inline constexpr int kFirstEffectChannel = 3;
/// Milliseconds of a fade that names no time of its own.
inline constexpr double kDefaultFadeTime = 500;

class Sound {
 public:
  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] SoundKind kind() const { return kind_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  friend class Audio;
  Sound(std::string name, SoundKind kind, int id) : name_(std::move(name)), kind_(kind), id_(id) {}

  std::string name_;
  SoundKind kind_;
  int id_;
  bool disposed_ = false;
};

/// Null when loading failed.
using SoundHandle = std::shared_ptr<Sound>;

struct AudioCompletion {
  int channel = 0;
  bool completed = false;  ///< true when the sound played to its end
  SoundHandle sound{};
};

struct PlayOptions {
  int channel = 0;    ///< 0 takes the first free channel from kFirstEffectChannel
  int loops = 0;      ///< plays after the first one; -1 loops until stopped
  double fadeIn = 0;  ///< milliseconds from silence to the channel's volume
  std::function<void(const AudioCompletion&)> onComplete{};
};

struct FadeOptions {
  double time = kDefaultFadeTime;  ///< milliseconds
  double volume = 0;               ///< the channel's volume at the end
};

class Audio {
 public:
  Audio(const Clock& clock, AudioDevice& device, const Resources& resources, Log log = {});

  /// Resource names; a missing file prints why and gives a null handle.
  SoundHandle loadSound(std::string_view name);
  SoundHandle loadStream(std::string_view name);
  /// Lets the device decode the file ahead of its load, off the main thread where it can.
  void prefetch(std::string_view name);
  /// Stops every channel playing the sound, then releases it; a second call does nothing.
  void dispose(const SoundHandle& sound);

  /// The channel it plays on, or 0 when it does not play.
  int play(const SoundHandle& sound, PlayOptions options = {});
  bool stop(int channel);

  bool setVolume(int channel, double volume);
  [[nodiscard]] double getVolume(int channel) const;
  bool fade(int channel, FadeOptions options);
  bool fadeOut(int channel, double time = kDefaultFadeTime);

  void pauseAll();
  void resumeAll();

  /// The first free channel from `from` on (from 1 at least), or 0 when none is free.
  [[nodiscard]] int findFreeChannel(int from = kFirstEffectChannel) const;
  [[nodiscard]] bool isPlaying(int channel) const;
  /// The sound on the channel (a paused one too); null when the channel is idle or out of range.
  [[nodiscard]] SoundHandle soundOn(int channel) const;

  /// Moves fades to the clock's time and runs completions; the frame runner calls it.
  void update();

 private:
  struct Ramp {
    double from = 0;
    double to = 0;
    double start = 0;
    double duration = 0;
    bool setsLevel = true;  ///< false for a fade-in, which returns to the channel's volume
    bool stopsSound = false;
  };
  struct Channel {
    SoundHandle sound;
    std::uint64_t playback = 0;
    std::function<void(const AudioCompletion&)> onComplete;
    std::optional<double> pausedAt;
    double level = 1;
    double sentVolume = 1;
    std::optional<Ramp> ramp;
  };
  struct Pending {
    std::function<void(const AudioCompletion&)> onComplete;
    AudioCompletion completion;
  };

  SoundHandle load(std::string_view name, SoundKind kind);
  [[nodiscard]] Channel* channelAt(int channel, const char* action);
  [[nodiscard]] const Channel* channelAt(int channel, const char* action) const;
  [[nodiscard]] double timeOf(const Channel& channel) const;
  [[nodiscard]] double rampShare(const Channel& channel) const;
  [[nodiscard]] double effective(const Channel& channel) const;
  void endSound(int channel, bool completed);
  void unpause(Channel& channel);
  void finishRamp(int channel);
  void send(int channel, double volume);

  const Clock& clock_;
  AudioDevice& device_;
  const Resources& resources_;
  Log log_;
  std::array<Channel, kChannelCount + 1> channels_{};  ///< index 0 unused
  std::vector<Pending> pending_;
  std::uint64_t nextPlayback_ = 1;
};

}  // namespace engine
