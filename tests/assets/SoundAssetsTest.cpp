// Every sound file the game plays exists in the build's resource folder, decodes the way
// the game decodes it (SDL_mixer), is levelled, and loops or ends cleanly as its kind needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

#include "DecodedSound.h"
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

class SoundFileTest : public DecodedSoundTest, public ::testing::WithParamInterface<SoundEntry> {};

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

// The bugs' buzz loops hold little above 15 kHz, where a tick at the join would show at once;
// the music tracks are judged from 10 kHz up, where their own content is dense enough to compare.
double tickBandHz(SoundKind kind) {
  return kind == SoundKind::loop ? 15000.0 : 10000.0;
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
    EXPECT_NEAR(soundgen::loudestMomentaryBandLufs(audio), -24.0, 1.0);
  } else if (entry.kind == SoundKind::loop) {
    EXPECT_NEAR(rms, -28.0, 2.0);
  } else {
    EXPECT_NEAR(rms, -19.0, 3.0);
  }
}

TEST_P(SoundFileTest, LoopsWithoutASeamOrEndsInSilence) {
  const SoundEntry& entry = GetParam();
  const Audio audio = decode(entry.name);
  if (loops(entry.kind)) {
    EXPECT_LT(seamRatio(audio), 4.0);
    // A step at the join that is small beside the wave can still click: it shows as a burst
    // of high frequencies that the rest of the loop lacks.
    EXPECT_LT(soundgen::seamHighBandDb(audio, tickBandHz(entry.kind)), 6.0);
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
  buzz.samples.resize(buzz.samples.size() / 2 + 2 * 777);
  EXPECT_GT(seamRatio(buzz), 4.0);
}

// The high-band seam check must hear a click too small for the wave check: a loop whose last
// few frames were nudged by a step of 3.5 % of full scale.
TEST_F(SoundFileTest, HighBandSeamCheckHearsASmallStep) {
  Audio buzz = decode("sfx_mosquito.mp3");
  EXPECT_LT(soundgen::seamHighBandDb(buzz, tickBandHz(SoundKind::loop)), 6.0);
  for (std::size_t i = buzz.samples.size() - 2 * 40; i < buzz.samples.size(); ++i)
    buzz.samples[i] += 0.035f;
  EXPECT_LT(seamRatio(buzz), 4.0);
  EXPECT_GT(soundgen::seamHighBandDb(buzz, tickBandHz(SoundKind::loop)), 6.0);
}

}  // namespace
