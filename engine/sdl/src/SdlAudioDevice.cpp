#include "SdlAudioDevice.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/RegularFile.h"

namespace engine::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kMusicChannels = 2;
/// Far above any sound of the game; a larger file is refused unread.
constexpr std::size_t maxSoundFileBytes = std::size_t{64} << 20;

bool isChannel(int channel) {
  return channel >= 1 && channel <= kChannelCount;
}

// The effect leaves the samples alone; it is registered only for its done callback.
void passThrough(int /*channel*/, void* /*stream*/, int /*length*/, void* /*self*/) {}

}  // namespace

SdlAudioDevice::SdlAudioDevice(Log log) : log_(std::move(log)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    log_.write(std::string("audio: no audio device (") + SDL_GetError() +
               "); the game runs silent");
    return;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  Mix_AllocateChannels(kChannelCount);
  Mix_ReserveChannels(kMusicChannels);
  prefetched_ = std::make_unique<Prefetcher<Decoded>>();
  open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (open_) {
    for (auto& playback : playing_) playback = 0;
    Mix_HaltChannel(-1);
    prefetched_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> SdlAudioDevice::load(const std::filesystem::path& path, SoundKind /*kind*/) {
  if (!open_) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    chunks_.emplace(nextId_, nullptr);
    return nextId_++;
  }
  std::optional<Decoded> prefetched = prefetched_->take(path.native());
  Decoded decoded = prefetched ? std::move(*prefetched) : decode(path);
  if (!decoded.chunk) {
    log_.write("audio: cannot load " + path.string() + ": " + decoded.problem);
    return std::nullopt;
  }
  chunks_.emplace(nextId_, std::move(decoded.chunk));
  return nextId_++;
}

void SdlAudioDevice::prefetch(const std::filesystem::path& path) {
  if (!open_) return;
  prefetched_->add({{.name = path.native(), .work = [path] { return decode(path); }}});
}

SdlAudioDevice::Decoded SdlAudioDevice::decode(const std::filesystem::path& path) {
  // Read as every resource is, so that a FIFO or a device in the file's place cannot block.
  const DocumentRead file = readRegularFile(path, maxSoundFileBytes);
  if (file.outcome != DocumentRead::Outcome::read)
    return {.chunk = nullptr,
            .problem = file.problem.empty() ? "there is no such file" : file.problem};
  // The stream is closed here: the mixer leaks it when it cannot read the sound.
  SDL_RWops* stream = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
  Decoded decoded{.chunk = ChunkPointer(stream != nullptr ? Mix_LoadWAV_RW(stream, 0) : nullptr),
                  .problem = {}};
  if (stream != nullptr) SDL_RWclose(stream);
  // SDL keeps its error text per thread, so a worker's reason is read on the worker.
  if (!decoded.chunk) decoded.problem = Mix_GetError();
  return decoded;
}

void SdlAudioDevice::unload(int id) {
  chunks_.erase(id);
}

void SdlAudioDevice::play(int channel, int id, int loops, std::uint64_t playback) {
  const auto chunk = chunks_.find(id);
  if (!isChannel(channel) || chunk == chunks_.end()) return;
  const int mixerChannel = channel - 1;
  auto& current = playing_[static_cast<std::size_t>(mixerChannel)];
  if (!open_) {
    // A negative loop count means endless, so such a playback is not reported as finished.
    if (loops >= 0) {
      const std::lock_guard lock(finishedMutex_);
      finished_.push_back(playback);
    }
    return;
  }
  // Starting a sound on a busy channel runs the old sound's done callback inside Mix_PlayChannel,
  // which must find 0 here.
  current = 0;  // the sound being replaced ends without a report
  if (Mix_PlayChannel(mixerChannel, chunk->second.get(), loops) < 0) {
    log_.write("audio: cannot play on channel " + std::to_string(channel) + ": " + Mix_GetError());
    return;
  }
  current = playback;
  // The mixer drops a channel's effects when its sound ends, so the watch goes on after the play.
  Mix_RegisterEffect(mixerChannel, passThrough, onChannelDone, this);
  // A very short sound may end before the effect is registered, and its callback would then not
  // come. If the callback did run as well, the exchange in reportEnded() lets only one of the two
  // report.
  if (Mix_Playing(mixerChannel) == 0) reportEnded(mixerChannel);
}

void SdlAudioDevice::stop(int channel) {
  if (!isChannel(channel)) return;
  // The number is cleared before the halt, because halting triggers the done callback and a
  // stopped sound must not count as finished.
  playing_[static_cast<std::size_t>(channel - 1)] = 0;
  if (open_) Mix_HaltChannel(channel - 1);
}

void SdlAudioDevice::pause(int channel) {
  if (open_ && isChannel(channel)) Mix_Pause(channel - 1);
}

void SdlAudioDevice::resume(int channel) {
  if (open_ && isChannel(channel)) Mix_Resume(channel - 1);
}

void SdlAudioDevice::setVolume(int channel, double volume) {
  if (!open_ || !isChannel(channel)) return;
  // Out-of-range volumes are clamped, and fmax turns NaN into 0. A volume of 0.5 becomes 64 of the
  // mixer's 128.
  const double clamped = std::fmin(std::fmax(volume, 0.0), 1.0);
  Mix_Volume(channel - 1, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
}

std::vector<std::uint64_t> SdlAudioDevice::takeFinished() {
  // No mixer call is made while this mutex is held, here or elsewhere. Keep it so, because the
  // audio thread takes the mutex from inside a mixer callback and could deadlock.
  const std::lock_guard lock(finishedMutex_);
  std::vector<std::uint64_t> taken;
  taken.swap(finished_);
  return taken;
}

void SdlAudioDevice::onChannelDone(int mixerChannel, void* self) {
  static_cast<SdlAudioDevice*>(self)->reportEnded(mixerChannel);
}

void SdlAudioDevice::reportEnded(int mixerChannel) {
  if (mixerChannel < 0 || mixerChannel >= kChannelCount) return;
  // Reading and clearing in one step makes sure a playback is queued at most once.
  const std::uint64_t playback = playing_[static_cast<std::size_t>(mixerChannel)].exchange(0);
  if (playback == 0) return;
  const std::lock_guard lock(finishedMutex_);
  finished_.push_back(playback);
}

}  // namespace engine::sdl
