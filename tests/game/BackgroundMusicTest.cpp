/*
 * Checks how background music changes tracks by fading between audio channels 1 and 2. Each test
 * calls crossFadeBackground and reads its result, the current channel and the calls recorded by
 * the audio device, with runFor giving the fades time to finish. Registry variables supply the
 * default track, the volume and the music switch.
 */
#include "QuarnelLib/BackgroundMusic.h"

#include <gmock/gmock.h>

#include "LibraryFixture.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class BackgroundMusicTest : public LibraryFixture {
 protected:
  engine::Audio& audio() { return engine_->audio(); }
  BackgroundMusic& music() { return lib_->music; }
};

TEST_F(BackgroundMusicTest, CrossFadesSwitchBetweenTheTwoMusicChannels) {
  // The current channel is 1 before anything plays, so the first track goes to channel 2.
  EXPECT_EQ(music().currentBackgroundChannel(), 1);
  EXPECT_EQ(music().crossFadeBackground("title.mp3"), CrossFade::started);
  EXPECT_EQ(music().currentBackgroundChannel(), 2);
  EXPECT_THAT(device_->calls(), Contains("play 2 id=1 loops=-1"));
  runFor(500);
  EXPECT_DOUBLE_EQ(audio().getVolume(2), 1);

  EXPECT_EQ(music().crossFadeBackground("game.mp3", {.loops = 2}), CrossFade::started);
  EXPECT_EQ(music().currentBackgroundChannel(), 1);
  EXPECT_THAT(device_->calls(), Contains("play 1 id=2 loops=2"));
  // Long enough for both fades to end: the old track must have stopped and the new one must still
  // play.
  runFor(600);
  EXPECT_FALSE(audio().isPlaying(2));
  EXPECT_TRUE(audio().isPlaying(1));
  EXPECT_THAT(device_->calls(), Contains("unload id=1"));  // the faded-out stream is released

  EXPECT_EQ(music().crossFadeBackground("title.mp3"), CrossFade::started);
  EXPECT_EQ(music().currentBackgroundChannel(), 2);
}

TEST_F(BackgroundMusicTest, TheSameTrackStillPlayingIsLeftAlone) {
  music().crossFadeBackground("title.mp3");
  runFor(100);  // the fade-in is above 0.1 by now
  // Forgets the calls of the first start, so any play call found below comes from the repeated
  // requests.
  device_->clearCalls();
  EXPECT_EQ(music().crossFadeBackground("title.mp3"), CrossFade::stillPlaying);
  runFor(600);
  EXPECT_EQ(music().crossFadeBackground("title.mp3"), CrossFade::stillPlaying);
  EXPECT_EQ(music().currentBackgroundChannel(), 2);
  EXPECT_THAT(device_->calls(), Not(Contains(HasSubstr("play"))));

  // Once the music has been faded to silence the same track starts again on the other channel.
  audio().fade(2, {.time = 250, .volume = 0});
  // Outlasts the fade of 250 ms, so the volume has reached 0 before the track is asked for again.
  runFor(300);
  EXPECT_EQ(music().crossFadeBackground("title.mp3"), CrossFade::started);
  EXPECT_EQ(music().currentBackgroundChannel(), 1);
}

TEST_F(BackgroundMusicTest, WithoutAPathPlaysMusicPathAtTheRegistryVolume) {
  lib_->registry.setVar({.key = "musicPath", .value = "game.mp3"});
  lib_->registry.setVar({.key = "volume", .value = 0.5, .replace = true});
  EXPECT_EQ(music().crossFadeBackground(), CrossFade::started);
  EXPECT_THAT(device_->calls(), Contains(HasSubstr("game.mp3")));
  runFor(600);
  EXPECT_DOUBLE_EQ(audio().getVolume(2), 0.5);
}

TEST_F(BackgroundMusicTest, MusicOffDoesNothing) {
  lib_->registry.setVar({.key = "music", .value = false});
  EXPECT_EQ(music().crossFadeBackground("title.mp3"), CrossFade::musicOff);
  // A refused request must not flip the channel, or the next track would start on the wrong one.
  EXPECT_EQ(music().currentBackgroundChannel(), 1);
  EXPECT_TRUE(device_->calls().empty());
}

}  // namespace
}  // namespace game
