/*
 * Plays sounds on channels numbered from 1 to kChannelCount, each with a level, at most one sound
 * and at most one ramp that moves its volume over time. play() and stop() reach the device at
 * once, while ramps, sounds that ran out and completion callbacks advance only in update(), which
 * has to be called regularly. A sound leaves its channel through endSound(), which queues the
 * callback in pending_, so no callback runs inside play(), stop() or dispose(). Volumes go out
 * through send(), which remembers the last one sent.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

double clampVolume(double volume) {
  return std::clamp(volume, 0.0, 1.0);
}

// The channel number is the index itself, so the array needs kChannelCount + 1 places and place 0
// goes unused.
std::size_t indexOf(int channel) {
  return static_cast<std::size_t>(channel);
}

}  // namespace

Audio::Audio(const Clock& clock, AudioDevice& device, const Resources& resources, Log log)
    : clock_(clock), device_(device), resources_(resources), log_(std::move(log)) {}

SoundHandle Audio::loadSound(std::string_view name) {
  return load(name, SoundKind::sound);
}

SoundHandle Audio::loadStream(std::string_view name) {
  return load(name, SoundKind::stream);
}

void Audio::prefetch(std::string_view name) {
  if (auto path = resources_.resolve(name)) device_.prefetch(*path);
}

SoundHandle Audio::load(std::string_view name, SoundKind kind) {
  const std::string text(name);
  auto path = resources_.resolve(name);
  // A name that does not resolve and a file the device cannot load end in the same message and a
  // null handle.
  std::optional<int> id = path ? device_.load(*path, kind) : std::nullopt;
  if (!id) {
    log_.write("could not load sound '" + text + "'");
    return nullptr;
  }
  return SoundHandle(new Sound(text, kind, *id));
}

void Audio::dispose(const SoundHandle& sound) {
  if (!sound || sound->disposed_) return;
  // Every channel playing the sound is stopped before the device unloads it; their callbacks are
  // queued as not completed.
  for (int channel = 1; channel <= kChannelCount; ++channel)
    if (channels_[indexOf(channel)].sound == sound) stop(channel);
  device_.unload(sound->id_);
  sound->disposed_ = true;
}

int Audio::play(const SoundHandle& sound, PlayOptions options) {
  if (!sound || sound->disposed_) {
    log_.write("cannot play a sound that is not loaded");
    return 0;
  }
  // Channel 0 asks for a free one, and findFreeChannel() answers 0 when there is none.
  const int number = options.channel == 0 ? findFreeChannel() : options.channel;
  if (number == 0) {
    log_.write("no free audio channel for '" + sound->name_ + "'");
    return 0;
  }
  Channel* channel = channelAt(number, "play on");
  if (!channel) return 0;

  // Replacing a sound queues its callback as not completed.
  if (channel->sound) stop(number);
  // A ramp that sets the level survives the end of its sound, so it is brought to its end here.
  // With a fade from 1 to 0.2 half done, the new sound starts from level 0.2.
  if (channel->ramp && channel->ramp->setsLevel) finishRamp(number);
  channel->ramp.reset();
  const double now = clock_.now();
  if (options.fadeIn > 0) {
    // A fade-in climbs to the channel's level without changing it. The volume is sent before the
    // device plays, so the sound does not begin at the old volume.
    channel->ramp = Ramp{.from = 0,
                         .to = channel->level,
                         .start = now,
                         .duration = options.fadeIn,
                         .setsLevel = false};
    send(number, 0);
  } else {
    send(number, channel->level);
  }
  channel->sound = sound;
  // The number ties the device's finish notice to this one playback; a late notice for a replaced
  // sound matches no channel.
  channel->playback = nextPlayback_++;
  channel->onComplete = std::move(options.onComplete);
  device_.play(number, sound->id_, options.loops, channel->playback);
  return number;
}

bool Audio::stop(int number) {
  Channel* channel = channelAt(number, "stop");
  if (!channel) return false;
  // Stopping an idle channel counts as success.
  if (!channel->sound) return true;
  device_.stop(number);
  endSound(number, false);
  return true;
}

bool Audio::setVolume(int number, double volume) {
  Channel* channel = channelAt(number, "set the volume of");
  if (!channel) return false;
  // Dropping the ramp also cancels a stop that fadeOut() had planned.
  channel->ramp.reset();
  channel->level = clampVolume(volume);
  send(number, channel->level);
  return true;
}

double Audio::getVolume(int number) const {
  const Channel* channel = channelAt(number, "read the volume of");
  return channel ? effective(*channel) : 0;
}

bool Audio::fade(int number, FadeOptions options) {
  Channel* channel = channelAt(number, "fade");
  if (!channel) return false;
  // The fade starts from the volume in effect now, so cutting into another ramp makes no jump. On
  // a paused channel it starts at the pause time, which unpause() later shifts.
  channel->ramp = Ramp{.from = effective(*channel),
                       .to = clampVolume(options.volume),
                       .start = timeOf(*channel),
                       .duration = std::max(0.0, options.time)};
  return true;
}

bool Audio::fadeOut(int number, double time) {
  if (!fade(number, {.time = time, .volume = 0})) return false;
  // fade() has just checked the number and set the ramp, so both can be used unchecked.
  channels_[indexOf(number)].ramp->stopsSound = true;
  return true;
}

void Audio::pauseAll() {
  const double now = clock_.now();
  for (int number = 1; number <= kChannelCount; ++number) {
    Channel& channel = channels_[indexOf(number)];
    // A channel already paused keeps its first pause time, or the time before this call would
    // count as played.
    if (!channel.sound || channel.pausedAt) continue;
    channel.pausedAt = now;
    device_.pause(number);
  }
}

void Audio::resumeAll() {
  for (int number = 1; number <= kChannelCount; ++number) {
    Channel& channel = channels_[indexOf(number)];
    if (!channel.pausedAt) continue;
    unpause(channel);
    device_.resume(number);
  }
}

int Audio::findFreeChannel(int from) const {
  for (int number = std::max(from, 1); number <= kChannelCount; ++number)
    if (!channels_[indexOf(number)].sound) return number;
  return 0;
}

bool Audio::isPlaying(int number) const {
  return number >= 1 && number <= kChannelCount && channels_[indexOf(number)].sound;
}

SoundHandle Audio::soundOn(int number) const {
  return isPlaying(number) ? channels_[indexOf(number)].sound : nullptr;
}

// Runs in three steps: finished sounds, then ramps, then callbacks. A sound that ends in either of
// the first two thus gets its callback in the same call.
void Audio::update() {
  for (std::uint64_t playback : device_.takeFinished()) {
    for (int number = 1; number <= kChannelCount; ++number) {
      if (channels_[indexOf(number)].playback != playback) continue;
      endSound(number, true);
      break;
    }
  }
  for (int number = 1; number <= kChannelCount; ++number) {
    Channel& channel = channels_[indexOf(number)];
    if (!channel.ramp) continue;
    // A paused channel's ramp is not finished, even one of zero length, so a fade-out cannot stop
    // the sound before it resumes.
    if (!channel.pausedAt && rampShare(channel) >= 1) {
      finishRamp(number);
    } else {
      send(number, effective(channel));
    }
  }
  // The queue is swapped out first, so callbacks may play or stop sounds; what they queue waits
  // for the next update().
  std::vector<Pending> due;
  due.swap(pending_);
  for (std::size_t i = 0; i < due.size(); ++i) {
    try {
      due[i].onComplete(due[i].completion);
    } catch (...) {
      // The completions not yet run go first in the next frame, so none is lost.
      pending_.insert(pending_.begin(), std::make_move_iterator(due.begin() + i + 1),
                      std::make_move_iterator(due.end()));
      throw;
    }
  }
}

Audio::Channel* Audio::channelAt(int number, const char* action) {
  return const_cast<Channel*>(std::as_const(*this).channelAt(number, action));
}

const Audio::Channel* Audio::channelAt(int number, const char* action) const {
  if (number >= 1 && number <= kChannelCount) return &channels_[indexOf(number)];
  log_.write(std::string("cannot ") + action + " audio channel " + std::to_string(number) +
             ": channels run from 1 to " + std::to_string(kChannelCount));
  return nullptr;
}

double Audio::timeOf(const Channel& channel) const {
  // While a channel is paused its time stands still at the moment of the pause.
  return channel.pausedAt.value_or(clock_.now());
}

double Audio::rampShare(const Channel& channel) const {
  const Ramp& ramp = *channel.ramp;
  // A ramp without length is complete at once, which also avoids dividing by zero.
  if (ramp.duration <= 0) return 1;
  return std::clamp((timeOf(channel) - ramp.start) / ramp.duration, 0.0, 1.0);
}

double Audio::effective(const Channel& channel) const {
  if (!channel.ramp) return channel.level;
  const Ramp& ramp = *channel.ramp;
  // From 0.2 to 1 with a quarter of the time gone gives 0.2 + 0.8 * 0.25 = 0.4.
  return ramp.from + (ramp.to - ramp.from) * rampShare(channel);
}

void Audio::endSound(int number, bool completed) {
  Channel& channel = channels_[indexOf(number)];
  if (channel.onComplete)
    pending_.push_back({std::move(channel.onComplete),
                        {.channel = number, .completed = completed, .sound = channel.sound}});
  // A moved-from callback need not be empty, so it is cleared explicitly.
  channel.onComplete = nullptr;
  channel.sound.reset();
  channel.playback = 0;
  if (channel.pausedAt) unpause(channel);
  // A fade-in belongs to the sound and goes with it; a ramp that sets the level runs on over the
  // silent channel.
  if (channel.ramp && !channel.ramp->setsLevel) channel.ramp.reset();
}

void Audio::unpause(Channel& channel) {
  // Moving the start by the length of the pause continues the ramp where it stood: started at 8,
  // paused at 10 and resumed at 20, it now starts at 18 and is still 2 in.
  if (channel.ramp) channel.ramp->start += clock_.now() - *channel.pausedAt;
  channel.pausedAt.reset();
}

void Audio::finishRamp(int number) {
  Channel& channel = channels_[indexOf(number)];
  // Copied because the reset destroys it, and reset before stop() so that the channel no longer
  // carries a finished ramp.
  const Ramp ramp = *channel.ramp;
  channel.ramp.reset();
  if (ramp.setsLevel) channel.level = ramp.to;
  send(number, ramp.setsLevel ? ramp.to : channel.level);
  if (ramp.stopsSound) stop(number);
}

void Audio::send(int number, double volume) {
  Channel& channel = channels_[indexOf(number)];
  // update() sends a volume on every call while a ramp runs, so repeats are kept from the device
  // here.
  if (channel.sentVolume == volume) return;
  channel.sentVolume = volume;
  device_.setVolume(number, volume);
}

}  // namespace engine
