// The mix as a player hears it on a phone: through a small speaker's band, a swat is heard over
// the swarm, the bee beside the mosquitoes, the game's music at one mosquito's level, and the bug
// bomb and the defibrillator's pulse beside the splat; a busy moment of all of them never clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "DecodedSound.h"
#include "Level.h"
#include "PitchTrack.h"

namespace {

using soundgen::Audio;

// Loudness through the phone band by the two measures: the loudest momentary loudness
// (K-weighted, 400 ms windows) and the gated RMS of 50 ms windows.
struct BandLevel {
  double momentary;
  double gated;
};

constexpr const char* kBuzzes[] = {"sfx_mosquito.mp3", "sfx_mosquito_tough.mp3",
                                   "sfx_mosquito_malaria.mp3", "sfx_bee.mp3"};
constexpr const char* kSplats[] = {"sfx_splat1.mp3", "sfx_splat2.mp3", "sfx_splat3.mp3"};
constexpr const char* kTracks[] = {"mp3_titleMusic.mp3", "mp3_gameMusic.mp3"};

class SoundMixTest : public DecodedSoundTest {
 protected:
  static BandLevel bandLevel(const std::string& name) {
    const Audio audio = decode(name);
    const BandLevel level{soundgen::loudestMomentaryBandLufs(audio), soundgen::phoneBandDb(audio)};
    std::printf("%-28s %6.1f LUFS momentary, %6.1f dB gated, in the phone band\n", name.c_str(),
                level.momentary, level.gated);
    return level;
  }

  static BandLevel loudestBuzz() {
    BandLevel loudest{-200, -200};
    for (const char* buzz : kBuzzes) {
      const BandLevel level = bandLevel(buzz);
      loudest = {std::max(loudest.momentary, level.momentary),
                 std::max(loudest.gated, level.gated)};
    }
    return loudest;
  }

  static double lowShare(const std::string& name) {
    const double share = soundgen::lowBandShare(decode(name), 250);
    std::printf("%-28s %5.1f %% of its energy below 250 Hz\n", name.c_str(), 100 * share);
    return share;
  }
};

TEST_F(SoundMixTest, EverySplatIsHeardOverTheLoudestBuzzByBothMeasures) {
  const BandLevel buzz = loudestBuzz();
  for (const char* splat : kSplats) {
    const BandLevel level = bandLevel(splat);
    EXPECT_GE(level.momentary, buzz.momentary + 6.0) << splat;
    EXPECT_GE(level.gated, buzz.gated + 6.0) << splat;
  }
}

// The bee, the bug not to tap, is as plain to hear as a mosquito, a deeper and duller drone: its
// wing tone more than an octave under the mosquito's whine, its energy still mostly in the band.
TEST_F(SoundMixTest, TheBeeIsHeardBesideTheMosquitoInItsOwnVoice) {
  EXPECT_NEAR(bandLevel("sfx_bee.mp3").momentary, bandLevel("sfx_mosquito.mp3").momentary, 3.0);
  EXPECT_LE(lowShare("sfx_bee.mp3"), 0.5);
  const auto wingHz = [](const char* name) {
    std::vector<double> track = pitchTrack(decode(name), 100.0, 1000.0);
    std::nth_element(track.begin(), track.begin() + track.size() / 2, track.end());
    std::printf("%-28s wing tone %5.0f Hz\n", name, track[track.size() / 2]);
    return track[track.size() / 2];
  };
  EXPECT_GT(wingHz("sfx_mosquito.mp3"), 2.0 * wingHz("sfx_bee.mp3"));
}

// A phone's speaker gives nothing back below a few hundred hertz, so the music carries in its
// middle band: at most half its energy below 250 Hz, through the band beside one mosquito's buzz
// and well under a swat.
TEST_F(SoundMixTest, TheMusicCarriesOnAPhoneUnderTheSwats) {
  const double mosquito = bandLevel("sfx_mosquito.mp3").momentary;
  double quietestSplat = 0;
  for (const char* splat : kSplats)
    quietestSplat = std::min(quietestSplat, bandLevel(splat).momentary);
  for (const char* track : kTracks) {
    EXPECT_LE(lowShare(track), 0.5) << track;
    const double level = bandLevel(track).momentary;
    EXPECT_NEAR(level, mosquito, 2.0) << track;
    EXPECT_LE(level, quietestSplat - 6.0) << track;
  }
}

TEST_F(SoundMixTest, TheBombAndThePulseStandBesideTheSplat) {
  double splat = 0;
  for (const char* name : kSplats) splat += bandLevel(name).gated / 3;
  for (const char* effect : {"sfx_bomb.mp3", "sfx_defibpulse.mp3"})
    EXPECT_NEAR(bandLevel(effect).gated, splat, 6.0) << effect;
}

// Music that sits under the game's bright effects needs air of its own (cymbals, tines, the
// upper partials of its melody): at least 2 % of its energy above 2 kHz. The game's loop runs
// longer than a minute.
TEST_F(SoundMixTest, TheMusicIsBrightAndTheGameLoopIsLong) {
  for (const char* track : kTracks) {
    const double share = soundgen::highBandShareDb(decode(track), 2000);
    std::printf("%-28s %6.1f dB of its energy above 2 kHz\n", track, share);
    EXPECT_GT(share, -17.0) << track;
  }
  EXPECT_GT(decode("mp3_gameMusic.mp3").frames(), soundgen::framesFor(62000));
}

// The man's voice carries on a small speaker: his lines keep a fair share above 2 kHz.
TEST_F(SoundMixTest, TheVoiceIsBright) {
  for (const char* line : {"sfx/sitting1.mp3", "sfx/ouch1.mp3", "sfx/ouch18.mp3", "sfx/ouch38.mp3",
                           "sfx/powerup1.mp3", "sfx/ouchBee1.mp3"}) {
    const double share = soundgen::highBandShareDb(decode(line), 2000);
    std::printf("%-28s %6.1f dB of its energy above 2 kHz\n", line, share);
    EXPECT_GT(share, -11.0) << line;
  }
}

// A busy moment of a run, every channel at full volume as when the bugs are at the man: the game
// music, three mosquitoes, a tough one, a malaria one and a bee buzzing, two swats and a cry. The
// mixer adds the channels and clips what passes full scale.
TEST_F(SoundMixTest, ABusyMomentDoesNotClip) {
  struct Layer {
    const char* name;
    double atMs;
    bool loops;
  };
  constexpr Layer kLayers[] = {{"sfx_mosquito.mp3", 0, true},
                               {"sfx_mosquito.mp3", 310, true},
                               {"sfx_mosquito.mp3", 870, true},
                               {"sfx_mosquito_tough.mp3", 150, true},
                               {"sfx_mosquito_malaria.mp3", 520, true},
                               {"sfx_bee.mp3", 60, true},
                               {"sfx_splat1.mp3", 400, false},
                               {"sfx_splat3.mp3", 1200, false},
                               {"sfx/ouch9.mp3", 700, false}};
  const std::size_t frames = soundgen::framesFor(3000);
  Audio mix = decode("mp3_gameMusic.mp3");
  mix.samples.resize(2 * frames);
  for (const Layer& layer : kLayers) {
    const Audio sound = decode(layer.name);
    const std::size_t start = soundgen::framesFor(layer.atMs);
    for (std::size_t f = start; f < frames; ++f) {
      const std::size_t from = f - start;
      if (!layer.loops && from >= sound.frames()) break;
      for (std::size_t c = 0; c < 2; ++c)
        mix.samples[2 * f + c] += sound.samples[2 * (from % sound.frames()) + c];
    }
  }
  const double peak = soundgen::peakDb(mix);
  std::printf("busy moment: %.1f dBFS peak\n", peak);
  EXPECT_LT(peak, 0.0);
}

}  // namespace
