// Runs on SDL's dummy audio driver (the ctest presets set SDL_AUDIODRIVER=dummy),
// whose audio thread plays sounds out in real time.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Mp3Stream.h"
#include "SdlAudioDevice.h"
#include "engine/Audio.h"
#include "engine/Clock.h"

namespace engine::sdl {
namespace {

/// A 16-bit mono PCM WAV of silence.
void writeWav(const std::filesystem::path& file, int milliseconds) {
  const std::uint32_t rate = 44100;
  const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
  const std::uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  const std::vector<char> silence(dataBytes, 0);
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The tone as the mixer decodes it whole, at its own format.
std::string decodedWhole(const std::string& bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
  if (chunk == nullptr) return {};
  std::string samples(reinterpret_cast<const char*>(chunk->abuf), chunk->alen);
  Mix_FreeChunk(chunk);
  return samples;
}

/// Keeps what a mixer channel's effects hand on, as the mixer then mixes it at the channel's
/// volume.
class ChannelTap {
 public:
  explicit ChannelTap(int mixerChannel) { Mix_RegisterEffect(mixerChannel, record, nullptr, this); }
  /// Read once the channel has ended, when the mixer no longer calls the tap.
  [[nodiscard]] const std::string& heard() const { return heard_; }
  [[nodiscard]] std::size_t size() const { return size_; }

 private:
  static void record(int /*channel*/, void* buffer, int length, void* self) {
    auto& tap = *static_cast<ChannelTap*>(self);
    tap.heard_.append(static_cast<const char*>(buffer), static_cast<std::size_t>(length));
    tap.size_ = tap.heard_.size();
  }
  std::string heard_;
  std::atomic<std::size_t> size_ = 0;
};

class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("zumbrel-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    writeWav(folder_ / "short.wav", 60);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  /// Drains the device until something has finished, for up to five seconds of audio thread time.
  static std::vector<std::uint64_t> waitForFinished(SdlAudioDevice& device) {
    for (int tries = 0; tries < 500; ++tries) {
      auto finished = device.takeFinished();
      if (!finished.empty()) return finished;
      SDL_Delay(10);
    }
    return {};
  }

  /// Runs the model's frames while the audio thread plays, for up to five seconds of it.
  static void runFramesUntilACompletion(FakeClock& clock, Audio& audio,
                                        const std::vector<AudioCompletion>& completions) {
    for (int frame = 0; frame < 500 && completions.empty(); ++frame) {
      clock.beginFrame();
      audio.update();
      SDL_Delay(10);
    }
  }

  std::filesystem::path folder_;
};

TEST_F(SdlAudioDeviceTest, OpensThe32ChannelsOnTheDummyDriver) {
  SdlAudioDevice device;
  ASSERT_FALSE(device.isSilent());
  EXPECT_EQ(Mix_AllocateChannels(-1), kChannelCount);
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
  EXPECT_EQ(channels, 2);
}

TEST_F(SdlAudioDeviceTest, ASoundPlaysOnTheChannelAskedForAndReportsItsEnd) {
  SdlAudioDevice device;
  const auto id = device.load(folder_ / "short.wav", SoundKind::sound);
  ASSERT_TRUE(id.has_value());
  device.play(7, *id, 0, 41);
  EXPECT_NE(Mix_Playing(6), 0);  // engine channel 7 is mixer channel 6
  EXPECT_EQ(Mix_Playing(5), 0);
  EXPECT_EQ(waitForFinished(device), std::vector<std::uint64_t>{41});
  EXPECT_EQ(Mix_Playing(6), 0);
}

TEST_F(SdlAudioDeviceTest, StoppedAndReplacedSoundsReportNothing) {
  SdlAudioDevice device;
  const auto id = device.load(folder_ / "short.wav", SoundKind::stream);
  ASSERT_TRUE(id.has_value());
  device.play(3, *id, -1, 1);
  device.play(3, *id, 0, 2);  // replaces the looping sound
  device.play(4, *id, -1, 3);
  device.stop(4);
  EXPECT_EQ(waitForFinished(device), std::vector<std::uint64_t>{2});
  EXPECT_TRUE(device.takeFinished().empty());
}

TEST_F(SdlAudioDeviceTest, LoadsOfOneFileShareItsSamplesUntilTheLastIsUnloaded) {
  SdlAudioDevice device;
  const auto first = device.load(folder_ / "short.wav", SoundKind::sound);
  const auto second = device.load(folder_ / "short.wav", SoundKind::sound);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  device.play(3, *first, -1, 1);
  device.play(4, *second, -1, 2);
  EXPECT_EQ(Mix_GetChunk(2), Mix_GetChunk(3));
  device.stop(4);
  device.unload(*second);  // freeing the samples would halt the channel playing them
  EXPECT_NE(Mix_Playing(2), 0);
  device.stop(3);
  device.unload(*first);
  const auto again = device.load(folder_ / "short.wav", SoundKind::sound);
  ASSERT_TRUE(again.has_value());
  device.play(4, *again, 0, 3);
  EXPECT_EQ(waitForFinished(device), std::vector<std::uint64_t>{3});
}

TEST_F(SdlAudioDeviceTest, LoadingAMissingBrokenOrIrregularFileFailsPrefetchedOrNot) {
  std::ofstream(folder_ / "broken.wav") << "not a sound";
  std::ofstream(folder_ / "broken.mp3") << "ID3 but no frame follows";
  ASSERT_EQ(::mkfifo((folder_ / "fifo.wav").c_str(), 0600), 0);  // opening it must not block
  for (SoundKind kind : {SoundKind::sound, SoundKind::stream}) {
    for (bool prefetch : {false, true}) {
      SdlAudioDevice device;
      if (prefetch)
        for (const char* name :
             {"missing.wav", "broken.wav", "broken.mp3", "fifo.wav", "short.wav"})
          device.prefetch(folder_ / name);
      for (const char* name : {"missing.wav", "broken.wav", "broken.mp3", "fifo.wav"})
        EXPECT_FALSE(device.load(folder_ / name, kind).has_value()) << name << " " << prefetch;
      const auto id = device.load(folder_ / "short.wav", kind);
      ASSERT_TRUE(id.has_value()) << prefetch;
      device.play(3, *id, 0, 1);
      EXPECT_EQ(waitForFinished(device), std::vector<std::uint64_t>{1}) << prefetch;
    }
  }
}

TEST_F(SdlAudioDeviceTest, AStreamedMp3GivesTheSamplesOfTheWholeDecodeAgainOnRewind) {
  SdlAudioDevice device;
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  const auto bytes = std::make_shared<const std::string>(fileBytes(ZUMBREL_TONE_MP3));
  const std::string whole = decodedWhole(*bytes);
  ASSERT_FALSE(whole.empty());

  const auto stream = Mp3Stream::open(bytes, rate, channels);
  ASSERT_NE(stream, nullptr);
  for (int pass = 0; pass < 2; ++pass) {
    std::string streamed(whole.size() + 4096, '\0');
    std::size_t filled = 0;
    // Pieces of an odd size, as the mixer may ask for.
    while (std::size_t got =
               stream->read(reinterpret_cast<unsigned char*>(streamed.data()) + filled,
                            std::min<std::size_t>(1234, streamed.size() - filled)))
      filled += got;
    streamed.resize(filled);
    EXPECT_TRUE(streamed == whole) << "pass " << pass << ": " << filled << " of " << whole.size();
    ASSERT_TRUE(stream->rewind());
  }
  EXPECT_EQ(Mp3Stream::open(std::make_shared<const std::string>(fileBytes(folder_ / "short.wav")),
                            rate, channels),
            nullptr);
}

TEST_F(SdlAudioDeviceTest, TwoStreamsPlayAtOnceLoopAndEndTheirChannels) {
  SdlAudioDevice device;
  const auto id = device.load(ZUMBREL_TONE_MP3, SoundKind::stream);
  ASSERT_TRUE(id.has_value());
  const std::string once = decodedWhole(fileBytes(ZUMBREL_TONE_MP3));
  device.play(1, *id, 1, 11);
  const ChannelTap looped(0);
  device.play(2, *id, 0, 12);
  const ChannelTap single(1);
  std::vector<std::uint64_t> finished;
  for (int tries = 0; tries < 500 && finished.size() < 2; ++tries) {
    for (std::uint64_t playback : device.takeFinished()) finished.push_back(playback);
    SDL_Delay(10);
  }
  EXPECT_EQ(finished, (std::vector<std::uint64_t>{12, 11}));
  EXPECT_EQ(Mix_Playing(0) + Mix_Playing(1), 0);
  // Each heard its passes of the tone in full, then silence for less than two mixer buffers.
  for (const auto& [tap, passes] : {std::pair{&looped, 2}, std::pair{&single, 1}}) {
    const std::string& heard = tap->heard();
    const std::size_t played = once.size() * static_cast<std::size_t>(passes);
    ASSERT_GE(heard.size(), played) << passes;
    EXPECT_LT(heard.size() - played, 2 * 4096U) << passes;
    for (int pass = 0; pass < passes; ++pass)
      EXPECT_TRUE(heard.compare(once.size() * static_cast<std::size_t>(pass), once.size(), once) ==
                  0)
          << passes << " pass " << pass;
    EXPECT_TRUE(std::all_of(heard.begin() + static_cast<std::ptrdiff_t>(played), heard.end(),
                            [](char sample) { return sample == 0; }))
        << passes;
  }
}

TEST_F(SdlAudioDeviceTest, AStreamLoopingForeverStopsWithoutAReport) {
  SdlAudioDevice device;
  const auto id = device.load(ZUMBREL_TONE_MP3, SoundKind::stream);
  ASSERT_TRUE(id.has_value());
  const std::size_t once = decodedWhole(fileBytes(ZUMBREL_TONE_MP3)).size();
  device.play(2, *id, -1, 7);
  const ChannelTap tap(1);
  for (int tries = 0; tries < 500 && tap.size() < 3 * once; ++tries) SDL_Delay(10);
  EXPECT_GE(tap.size(), 3 * once);
  EXPECT_NE(Mix_Playing(1), 0);
  device.stop(2);
  EXPECT_EQ(Mix_Playing(1), 0);
  EXPECT_TRUE(device.takeFinished().empty());
}

TEST_F(SdlAudioDeviceTest, TheChannelModelHearsTheCompletionInItsFrame) {
  FakeClock clock;
  SdlAudioDevice device;
  const Resources resources(folder_);
  Audio audio(clock, device, resources);
  std::vector<AudioCompletion> completions;
  const SoundHandle sound = audio.loadSound("short.wav");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(audio.play(sound,
                       {.channel = 9,
                        .onComplete = [&](const AudioCompletion& c) { completions.push_back(c); }}),
            9);
  runFramesUntilACompletion(clock, audio, completions);
  ASSERT_EQ(completions.size(), 1U);
  EXPECT_EQ(completions[0].channel, 9);
  EXPECT_TRUE(completions[0].completed);
  EXPECT_FALSE(audio.isPlaying(9));
}

TEST_F(SdlAudioDeviceTest, AStreamFadesInOnTheMixerChannelAndCompletesInTheModelsFrame) {
  FakeClock clock;
  SdlAudioDevice device;
  const Resources resources(std::filesystem::path(ZUMBREL_TONE_MP3).parent_path());
  Audio audio(clock, device, resources);
  std::vector<AudioCompletion> completions;
  const SoundHandle stream = audio.loadStream("tone.mp3");
  ASSERT_NE(stream, nullptr);
  audio.setVolume(1, 0.5);
  ASSERT_EQ(audio.play(stream,
                       {.channel = 1,
                        .fadeIn = 1000,
                        .onComplete = [&](const AudioCompletion& c) { completions.push_back(c); }}),
            1);
  clock.advance(250);
  audio.update();
  EXPECT_EQ(Mix_Volume(0, -1), 16);  // a quarter of the way to half volume
  runFramesUntilACompletion(clock, audio, completions);
  ASSERT_EQ(completions.size(), 1U);
  EXPECT_EQ(completions[0].channel, 1);
  EXPECT_TRUE(completions[0].completed);
  EXPECT_EQ(completions[0].sound, stream);
}

}  // namespace
}  // namespace engine::sdl
