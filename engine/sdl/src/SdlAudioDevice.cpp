#include "SdlAudioDevice.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kMusicChannels = 2;
/// Far above any sound of the game; a larger file is refused unread.
constexpr std::size_t maxSoundFileBytes = std::size_t{64} << 20;
/// The silent chunk under a stream: the mixer hands the effect pieces of at most this much.
constexpr std::size_t kSilenceBytes = 4096;

bool isChannel(int channel) {
  return channel >= 1 && channel <= kChannelCount;
}

void passThrough(int /*channel*/, void* /*stream*/, int /*length*/, void* /*self*/) {}

DocumentRead readSoundFile(const std::filesystem::path& path) {
  // Read as every resource is, so that a FIFO or a device in the file's place cannot block.
  return readRegularFile(path, maxSoundFileBytes);
}

/// The bytes decoded whole at the mixer's format, or null with the mixer's reason.
Mix_Chunk* decodeWhole(const std::string& bytes, std::string& problem) {
  // The stream is closed here: the mixer leaks it when it cannot read the sound.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 0) : nullptr;
  if (stream != nullptr) SDL_RWclose(stream);
  if (chunk == nullptr) problem = Mix_GetError();
  return chunk;
}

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
  Uint16 format = 0;
  int rate = 0;
  Mix_QuerySpec(&rate, &format, &outputChannels_);
  rate_ = rate;
  silence_.assign(kSilenceBytes, 0);  // signed 16-bit silence
  silentChunk_.reset(Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size())));
  prefetched_ = std::make_unique<Prefetcher<DocumentRead>>();
  open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (open_) {
    for (auto& playback : playing_) playback = 0;
    Mix_HaltChannel(-1);
    prefetched_.reset();
    for (auto& stream : streams_) stream.reset();
    silentChunk_.reset();
    loaded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> SdlAudioDevice::load(const std::filesystem::path& path, SoundKind kind) {
  if (!open_) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    loaded_.emplace(nextId_, Loaded{});
    return nextId_++;
  }
  const auto shared = decoded_.find(path);
  if (shared != decoded_.end() && kind == SoundKind::sound) {
    if (auto chunk = shared->second.lock()) {
      loaded_.emplace(nextId_, Loaded{.chunk = std::move(chunk), .mp3 = nullptr});
      return nextId_++;
    }
  }
  std::optional<DocumentRead> prefetched = prefetched_->take(path.native());
  DocumentRead file = prefetched ? std::move(*prefetched) : readSoundFile(path);
  std::string problem = file.outcome != DocumentRead::Outcome::read
                            ? (file.problem.empty() ? "there is no such file" : file.problem)
                            : std::string();
  Loaded loaded;
  if (problem.empty()) {
    auto bytes = std::make_shared<const std::string>(std::move(file.bytes));
    if (kind == SoundKind::stream && opensAsMp3(bytes))
      loaded.mp3 = std::move(bytes);
    else
      loaded.chunk = decodedOnce(path, *bytes, problem);
  }
  if (!loaded.chunk && !loaded.mp3) {
    log_.write("audio: cannot load " + path.string() + ": " + problem);
    return std::nullopt;
  }
  loaded_.emplace(nextId_, std::move(loaded));
  return nextId_++;
}

void SdlAudioDevice::prefetch(const std::filesystem::path& path) {
  if (!open_) return;
  prefetched_->add({{.name = path.native(), .work = [path] { return readSoundFile(path); }}});
}

std::shared_ptr<Mix_Chunk> SdlAudioDevice::decodedOnce(const std::filesystem::path& path,
                                                       const std::string& bytes,
                                                       std::string& problem) {
  std::erase_if(decoded_, [](const auto& entry) { return entry.second.expired(); });
  Mix_Chunk* chunk = decodeWhole(bytes, problem);
  if (chunk == nullptr) return nullptr;
  std::shared_ptr<Mix_Chunk> decoded(chunk, ChunkDeleter{});
  decoded_[path] = decoded;
  return decoded;
}

bool SdlAudioDevice::opensAsMp3(const std::shared_ptr<const std::string>& bytes) const {
  return Mp3Stream::open(bytes, rate_, outputChannels_) != nullptr;
}

void SdlAudioDevice::unload(int id) {
  loaded_.erase(id);
}

void SdlAudioDevice::play(int channel, int id, int loops, std::uint64_t playback) {
  const auto loaded = loaded_.find(id);
  if (!isChannel(channel) || loaded == loaded_.end()) return;
  const int mixerChannel = channel - 1;
  auto& current = playing_[static_cast<std::size_t>(mixerChannel)];
  if (!open_) {
    if (loops >= 0) {
      const std::lock_guard lock(finishedMutex_);
      finished_.push_back(playback);
    }
    return;
  }
  current = 0;  // the sound being replaced ends without a report
  if (!start(mixerChannel, loaded->second, loops)) {
    log_.write("audio: cannot play on channel " + std::to_string(channel) + ": " + Mix_GetError());
    return;
  }
  current = playback;
  if (Mix_Playing(mixerChannel) == 0) reportEnded(mixerChannel);
}

bool SdlAudioDevice::start(int mixerChannel, const Loaded& loaded, int loops) {
  // Halting drops the channel's effects with the sound they served, so the old stream can go.
  Mix_HaltChannel(mixerChannel);
  Mix_UnregisterAllEffects(mixerChannel);
  auto& stream = streams_[static_cast<std::size_t>(mixerChannel)];
  stream.reset();
  Mix_Chunk* chunk = loaded.chunk.get();
  if (loaded.mp3) {
    auto decoder = Mp3Stream::open(loaded.mp3, rate_, outputChannels_);
    if (!decoder) return false;
    stream = std::make_unique<StreamPlayback>(
        StreamPlayback{.decoder = std::move(decoder), .loopsLeft = loops});
    Mix_RegisterEffect(mixerChannel, fillFromStream, nullptr, stream.get());
    chunk = silentChunk_.get();
    loops = -1;  // the stream ends the channel itself
  }
  Mix_RegisterEffect(mixerChannel, passThrough, onChannelDone, this);
  if (Mix_PlayChannel(mixerChannel, chunk, loops) >= 0) return true;
  Mix_UnregisterAllEffects(mixerChannel);
  stream.reset();
  return false;
}

void SdlAudioDevice::fillFromStream(int mixerChannel, void* buffer, int length, void* playback) {
  auto& stream = *static_cast<StreamPlayback*>(playback);
  auto* out = static_cast<unsigned char*>(buffer);
  auto left = static_cast<std::size_t>(length);
  while (left > 0 && !stream.ended) {
    const std::size_t got = stream.decoder->read(out, left);
    out += got;
    left -= got;
    stream.bytesSinceStart += got;
    if (left == 0) break;
    // The file ran out: it plays again while loops are left, unless a whole pass gave nothing.
    if (stream.loopsLeft == 0 || stream.bytesSinceStart == 0 || !stream.decoder->rewind()) {
      stream.ended = true;
      // Ended at the mixer's next pass, which runs the watch's report: this effect cannot halt.
      Mix_ExpireChannel(mixerChannel, 1);
    } else {
      if (stream.loopsLeft > 0) --stream.loopsLeft;
      stream.bytesSinceStart = 0;
    }
  }
  std::memset(out, 0, left);
}

void SdlAudioDevice::stop(int channel) {
  if (!isChannel(channel)) return;
  playing_[static_cast<std::size_t>(channel - 1)] = 0;
  if (!open_) return;
  Mix_HaltChannel(channel - 1);
  streams_[static_cast<std::size_t>(channel - 1)].reset();
}

void SdlAudioDevice::pause(int channel) {
  if (open_ && isChannel(channel)) Mix_Pause(channel - 1);
}

void SdlAudioDevice::resume(int channel) {
  if (open_ && isChannel(channel)) Mix_Resume(channel - 1);
}

void SdlAudioDevice::setVolume(int channel, double volume) {
  if (!open_ || !isChannel(channel)) return;
  const double clamped = std::fmin(std::fmax(volume, 0.0), 1.0);
  Mix_Volume(channel - 1, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
}

std::vector<std::uint64_t> SdlAudioDevice::takeFinished() {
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
  const std::uint64_t playback = playing_[static_cast<std::size_t>(mixerChannel)].exchange(0);
  if (playback == 0) return;
  const std::lock_guard lock(finishedMutex_);
  finished_.push_back(playback);
}

}  // namespace engine::sdl
