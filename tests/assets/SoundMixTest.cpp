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

}  // namespace
