/*
 * Plays no sound and records the calls it receives as lines of text. It also tracks which playback
 * each channel holds, so that finish() can stand in for a sound reaching its end. The finished
 * playbacks wait until takeFinished() collects them.
 */
#include <cstdio>
#include <system_error>

#include "engine/AudioDevice.h"

namespace engine {

namespace {

std::string onChannel(const char* verb, int channel) {
  return std::string(verb) + " " + std::to_string(channel);
}

// Channels count from 1 and are used directly as indexes into the playback table, so this check
// must come before any access.
bool isChannel(int channel) {
  return channel >= 1 && channel <= kChannelCount;
}

}  // namespace

std::optional<int> HeadlessAudioDevice::load(const std::filesystem::path& path, SoundKind kind) {
  const std::string call =
      std::string("load ") + (kind == SoundKind::stream ? "stream " : "sound ") + path.string();
  std::error_code error;
  // The form with an error code does not throw; a path that cannot be examined counts as a failed
  // load. Only a successful load uses up an id.
  if (!std::filesystem::is_regular_file(path, error)) {
    calls_.push_back(call + " failed");
    return std::nullopt;
  }
  const int id = nextId_++;
  calls_.push_back(call + " id=" + std::to_string(id));
  return id;
}

void HeadlessAudioDevice::unload(int id) {
  calls_.push_back("unload id=" + std::to_string(id));
}

void HeadlessAudioDevice::play(int channel, int id, int loops, std::uint64_t playback) {
  calls_.push_back(onChannel("play", channel) + " id=" + std::to_string(id) +
                   " loops=" + std::to_string(loops));
  // A call with a channel out of range is still recorded, but changes no playback. A new playback
  // replaces the old one without reporting it as finished.
  if (isChannel(channel)) playing_[static_cast<std::size_t>(channel)] = playback;
}

void HeadlessAudioDevice::stop(int channel) {
  calls_.push_back(onChannel("stop", channel));
  // 0 marks a channel without a playback. A stopped playback is not reported as finished, and a
  // later finish() on the channel adds nothing.
  if (isChannel(channel)) playing_[static_cast<std::size_t>(channel)] = 0;
}

void HeadlessAudioDevice::pause(int channel) {
  calls_.push_back(onChannel("pause", channel));
}

void HeadlessAudioDevice::resume(int channel) {
  calls_.push_back(onChannel("resume", channel));
}

void HeadlessAudioDevice::setVolume(int channel, double volume) {
  char level[32];
  // Three fixed decimals keep the recorded text predictable: 0.5 is written as "0.500".
  std::snprintf(level, sizeof level, " %.3f", volume);
  calls_.push_back(onChannel("volume", channel) + level);
}

std::vector<std::uint64_t> HeadlessAudioDevice::takeFinished() {
  std::vector<std::uint64_t> finished;
  // The swap leaves the list empty, so a playback is reported once.
  finished.swap(finished_);
  return finished;
}

void HeadlessAudioDevice::finish(int channel) {
  if (!isChannel(channel)) return;
  auto& playback = playing_[static_cast<std::size_t>(channel)];
  if (playback != 0) finished_.push_back(playback);
  // Clearing the channel keeps a second finish() from reporting the same playback again.
  playback = 0;
}

}  // namespace engine
