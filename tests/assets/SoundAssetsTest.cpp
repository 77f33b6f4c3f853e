// Every sound file the game plays exists in the build's resource folder, decodes the way
// the game decodes it (SDL_mixer), is levelled, and loops or ends cleanly as its kind needs.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>

#include "Level.h"
#include "SoundList.h"

namespace soundgen {

void PrintTo(const SoundEntry& entry, std::ostream* out) {
  *out << entry.name;
}

}  // namespace soundgen

namespace {

using soundgen::Audio;
using soundgen::SoundEntry;
using soundgen::SoundKind;

const std::filesystem::path kResourceDir = ZUMBREL_RES_DIR;

class SoundFileTest : public ::testing::TestWithParam<SoundEntry> {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(soundgen::kSampleRate, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(rate, soundgen::kSampleRate);
    ASSERT_EQ(format, AUDIO_F32SYS);
    ASSERT_EQ(channels, 2);
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_Quit();
  }

  static Audio decode(const std::string& name) {
    Mix_Chunk* chunk = Mix_LoadWAV((kResourceDir / name).string().c_str());
    if (chunk == nullptr) throw std::runtime_error(name + " does not decode: " + Mix_GetError());
    Audio audio{.channels = 2};
    audio.samples.resize(chunk->alen / sizeof(float));
    std::memcpy(audio.samples.data(), chunk->abuf, audio.samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    return audio;
  }
};

// Largest jump between the last frame and the first, against the typical step between
// neighbouring frames; a loop without a seam keeps this near 1.
double seamRatio(const Audio& audio) {
  const std::size_t frames = audio.frames();
  double seam = 0.0, stepPower = 0.0;
  for (int c = 0; c < audio.channels; ++c) {
    const auto at = [&](std::size_t f) {
      return double(audio.samples[f * 2 + static_cast<std::size_t>(c)]);
    };
    seam = std::max(seam, std::fabs(at(0) - at(frames - 1)));
    for (std::size_t f = 1; f < frames; ++f) stepPower += (at(f) - at(f - 1)) * (at(f) - at(f - 1));
  }
  return seam / std::sqrt(stepPower / double(audio.channels * (frames - 1)));
}

bool loops(SoundKind kind) {
  return kind == SoundKind::music || kind == SoundKind::loop;
}

TEST_P(SoundFileTest, DecodesAndIsLevelled) {
  const SoundEntry& entry = GetParam();
  ASSERT_TRUE(std::filesystem::is_regular_file(kResourceDir / entry.name)) << entry.name;
  const Audio audio = decode(entry.name);
  EXPECT_GE(audio.frames(), soundgen::framesFor(300));
  EXPECT_LE(soundgen::peakDb(audio), -1.0);
  const double rms = soundgen::gatedRmsDb(audio);
  if (entry.kind == SoundKind::music) {
    EXPECT_GE(audio.frames(), soundgen::framesFor(60000));
    EXPECT_NEAR(rms, -22.0, 2.0);
  } else {
    EXPECT_NEAR(rms, -19.0, 3.0);
  }
}

TEST_P(SoundFileTest, LoopsWithoutASeamOrEndsInSilence) {
  const SoundEntry& entry = GetParam();
  const Audio audio = decode(entry.name);
  if (loops(entry.kind)) {
    EXPECT_LT(seamRatio(audio), 4.0);
  } else {
    const float quiet = static_cast<float>(soundgen::fromDb(-40.0));
    for (const std::size_t f : {std::size_t{0}, audio.frames() - 1}) {
      EXPECT_LT(std::fabs(audio.samples[2 * f]), quiet) << "frame " << f;
    }
  }
}

std::string testName(const ::testing::TestParamInfo<SoundEntry>& info) {
  std::string name = info.param.name;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(GameSounds, SoundFileTest,
                         ::testing::ValuesIn(soundgen::readSoundList(ZUMBREL_SOUND_LIST)),
                         testName);

// The seam check must notice a loop that was cut short at an arbitrary point.
TEST_F(SoundFileTest, SeamCheckNoticesACutLoop) {
  Audio buzz = decode("sfx_mosquito.mp3");
  buzz.samples.resize(buzz.samples.size() - 2 * 777);
  EXPECT_GT(seamRatio(buzz), 4.0);
}

}  // namespace
