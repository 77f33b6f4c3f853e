// The mix as a player hears it on a phone: through a small speaker's band, a swat is heard over
// the swarm, and the bug bomb and the defibrillator's pulse stand beside the splat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "DecodedSound.h"
#include "Level.h"

namespace {

class SoundMixTest : public DecodedSoundTest {
 protected:
  static double bandDb(const std::string& name) {
    const double db = soundgen::phoneBandDb(decode(name));
    std::printf("%-28s %6.1f dB in the phone band\n", name.c_str(), db);
    return db;
  }
};

TEST_F(SoundMixTest, EverySplatIsHeardOverTheLoudestBuzz) {
  double loudestBuzz = -200;
  for (const char* buzz :
       {"sfx_mosquito.mp3", "sfx_mosquito_tough.mp3", "sfx_mosquito_malaria.mp3", "sfx_bee.mp3"})
    loudestBuzz = std::max(loudestBuzz, bandDb(buzz));
  for (const char* splat : {"sfx_splat1.mp3", "sfx_splat2.mp3", "sfx_splat3.mp3"})
    EXPECT_GE(bandDb(splat), loudestBuzz + 6.0) << splat;
}

TEST_F(SoundMixTest, TheBombAndThePulseStandBesideTheSplat) {
  const double splat =
      (bandDb("sfx_splat1.mp3") + bandDb("sfx_splat2.mp3") + bandDb("sfx_splat3.mp3")) / 3;
  for (const char* effect : {"sfx_bomb.mp3", "sfx_defibpulse.mp3"})
    EXPECT_NEAR(bandDb(effect), splat, 6.0) << effect;
}

// Music that sits under the game's bright effects needs air of its own (cymbals, tines, the
// upper partials of its melody): at least 2 % of its energy above 2 kHz. The game's loop runs
// longer than a minute.
TEST_F(SoundMixTest, TheMusicIsBrightAndTheGameLoopIsLong) {
  for (const char* track : {"mp3_titleMusic.mp3", "mp3_gameMusic.mp3"}) {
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

}  // namespace
