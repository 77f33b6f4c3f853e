// Runs on SDL's dummy audio driver (the ctest presets set SDL_AUDIODRIVER=dummy),
// whose audio thread plays sounds out in real time.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "SdlAudioDevice.h"
#include "engine/Audio.h"
#include "engine/Clock.h"

namespace engine::sdl {
namespace {

/// A 16-bit mono PCM WAV of silence.
void writeWav(const std::filesystem::path& file, int milliseconds) {
  const std::uint32_t rate = 44100;
  // 60 ms gives 44100 * 60 / 1000 = 2646 samples, or 5292 bytes. The product is 32 bits wide, so
  // lengths up to about 97 seconds fit.
  const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
  const std::uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // Numbers go out in the host's byte order, which must be little-endian to match the WAV format.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36.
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

// Gives each test its own folder, named after the test so that tests run side by side do not share
// files, with a 60 ms sound in it.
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
      // Taking the finished plays also clears them, so the whole batch is handed back; a later
      // call sees only newer ones.
      auto finished = device.takeFinished();
      if (!finished.empty()) return finished;
      SDL_Delay(10);
    }
    // An empty list after the last try makes the caller's comparison fail instead of hanging the
    // test.
    return {};
  }

  std::filesystem::path folder_;
};

TEST_F(SdlAudioDeviceTest, OpensThe32ChannelsOnTheDummyDriver) {
  SdlAudioDevice device;
  ASSERT_FALSE(device.isSilent());
  // Asking for -1 channels changes nothing and returns the current count.
  EXPECT_EQ(Mix_AllocateChannels(-1), kChannelCount);
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // Mix_QuerySpec returns 0 when no device is open, and the values would then mean nothing.
  ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
  EXPECT_EQ(channels, 2);
}

TEST_F(SdlAudioDeviceTest, ASoundPlaysOnTheChannelAskedForAndReportsItsEnd) {
  SdlAudioDevice device;
  const auto id = device.load(folder_ / "short.wav", SoundKind::sound);
  ASSERT_TRUE(id.has_value());
  // The 0 asks for no repeats, and 41 is the caller's number for this play, handed back by
  // takeFinished().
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
  // Looped with -1, plays 1 and 3 cannot end by themselves; they end by being replaced and
  // stopped, and neither may be reported. Only 2 runs out.
  device.play(3, *id, -1, 1);
  device.play(3, *id, 0, 2);  // replaces the looping sound
  device.play(4, *id, -1, 3);
  device.stop(4);
  EXPECT_EQ(waitForFinished(device), std::vector<std::uint64_t>{2});
  EXPECT_TRUE(device.takeFinished().empty());
}

TEST_F(SdlAudioDeviceTest, LoadingAMissingBrokenOrIrregularFileFailsPrefetchedOrNot) {
  std::ofstream(folder_ / "broken.wav") << "not a sound";
  ASSERT_EQ(::mkfifo((folder_ / "fifo.wav").c_str(), 0600), 0);  // opening it must not block
  // Prefetching may change when a file is read but not the outcome, so both rounds expect the
  // same. Each has a new device, so nothing loaded carries over.
  for (bool prefetch : {false, true}) {
    SdlAudioDevice device;
    if (prefetch)
      for (const char* name : {"missing.wav", "broken.wav", "fifo.wav", "short.wav"})
        device.prefetch(folder_ / name);
    for (const char* name : {"missing.wav", "broken.wav", "fifo.wav"})
      EXPECT_FALSE(device.load(folder_ / name, SoundKind::sound).has_value())
          << name << " " << prefetch;
    // The good file still loads and plays after three failures on the same device.
    const auto id = device.load(folder_ / "short.wav", SoundKind::sound);
    ASSERT_TRUE(id.has_value()) << prefetch;
    device.play(3, *id, 0, 1);
    EXPECT_EQ(waitForFinished(device), std::vector<std::uint64_t>{1}) << prefetch;
  }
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
  // The device plays in real time while FakeClock moves by frames, so the delay lets the 60 ms
  // sound run out. The completion is heard through update(), never straight from the audio thread.
  for (int frame = 0; frame < 500 && completions.empty(); ++frame) {
    clock.beginFrame();
    audio.update();
    SDL_Delay(10);
  }
  ASSERT_EQ(completions.size(), 1U);
  EXPECT_EQ(completions[0].channel, 9);
  // True means the sound reached its own end, and the channel is free again by then.
  EXPECT_TRUE(completions[0].completed);
  EXPECT_FALSE(audio.isPlaying(9));
}

}  // namespace
}  // namespace engine::sdl
