/*
 * Exercises channel allocation, completions, fades, pausing and disposal of sounds against a
 * device that only records its calls. A test plays sounds, lets runFor move the fake clock and
 * update the audio frame by frame, then reads volumes, completions or the device's call log. Ended
 * sounds are reported through device.finish, and their completions wait for the next update.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Audio.h"
#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/Resources.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    // One byte of content is enough, as loading here only needs the files to exist.
    for (const char* name : {"sfx.mp3", "music.mp3"}) folder_.write(name, "x");
    sfx = audio.loadSound("sfx.mp3");
  }

  // Time moves in whole frames of 1000 / 10 = 100 ms, so runFor(40) still runs one full frame. The
  // small tolerance keeps a rounding error in the sum from adding another.
  void runFor(double milliseconds) {
    const double end = clock.now() + milliseconds;
    while (clock.now() < end - 1e-9) {
      clock.beginFrame();
      audio.update();
    }
  }

  // The returned function holds a reference, so the vector has to outlive every completion still
  // to come.
  std::function<void(const AudioCompletion&)> recordTo(std::vector<AudioCompletion>& completions) {
    return [&completions](const AudioCompletion& c) { completions.push_back(c); };
  }

  TempFolder folder_;
  FakeClock clock{{.framesPerSecond = 10}};
  HeadlessAudioDevice device;
  Resources resources{folder_.path()};
  // Built from the three members above, so it must be declared after them.
  Audio audio{clock, device, resources};
  SoundHandle sfx;
};

TEST_F(AudioTest, MissingFileGivesANullHandleThatDoesNotPlay) {
  ASSERT_NE(sfx, nullptr);
  EXPECT_EQ(audio.loadSound("missing.mp3"), nullptr);
  // "music.mp3" exists in the folder, but a path that climbs out of it gives null.
  EXPECT_EQ(audio.loadStream("../music.mp3"), nullptr);
  EXPECT_EQ(audio.play(nullptr), 0);
}

// Without a channel the search begins at 3, leaving 1 and 2 to callers who name them. It runs
// upwards and does not wrap: with 32 busy, a search from 32 gives 0.
TEST_F(AudioTest, ChannelsAreAllocatedFromThreeOrFromTheGivenChannel) {
  EXPECT_EQ(audio.play(sfx), 3);
  EXPECT_EQ(audio.play(sfx), 4);
  EXPECT_EQ(audio.findFreeChannel(5), 5);
  EXPECT_EQ(audio.play(sfx, {.channel = 5}), 5);
  EXPECT_EQ(audio.findFreeChannel(5), 6);
  EXPECT_EQ(audio.findFreeChannel(1), 1);
  EXPECT_EQ(audio.findFreeChannel(0), 1);
  EXPECT_EQ(audio.play(sfx, {.channel = 32}), 32);
  EXPECT_EQ(audio.findFreeChannel(32), 0);
  audio.stop(4);
  EXPECT_EQ(audio.play(sfx), 4);
  // Channels 3, 4, 5 and 32 are already busy, so these 26 plays fill 6 to 31. Automatic allocation
  // then fails although 1 and 2 are free.
  for (int channel = 6; channel < 32; ++channel) audio.play(sfx);
  EXPECT_EQ(audio.findFreeChannel(), 0);
  EXPECT_EQ(audio.play(sfx), 0);
  EXPECT_EQ(audio.play(sfx, {.channel = 1}), 1);
}

TEST_F(AudioTest, ChannelsOutsideTheRangeAreRefused) {
  EXPECT_EQ(audio.play(sfx, {.channel = 33}), 0);
  EXPECT_EQ(audio.play(sfx, {.channel = -1}), 0);
  EXPECT_FALSE(audio.setVolume(0, 1));
  EXPECT_FALSE(audio.stop(33));
  EXPECT_FALSE(audio.fadeOut(0, 100));
  EXPECT_DOUBLE_EQ(audio.getVolume(40), 0);
}

TEST_F(AudioTest, CompletionOfAnEndedSoundRunsInTheFrameAndFreesTheChannel) {
  std::vector<AudioCompletion> completions;
  const int channel = audio.play(sfx, {.loops = 2, .onComplete = recordTo(completions)});
  EXPECT_THAT(device.calls(), Contains("play 3 id=1 loops=2"));
  device.finish(channel);
  EXPECT_TRUE(completions.empty());
  runFor(100);
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].channel, 3);
  EXPECT_TRUE(completions[0].completed);
  EXPECT_EQ(completions[0].sound, sfx);
  EXPECT_FALSE(audio.isPlaying(3));
}

// The first completion throws out of the first frame's update, before the second has run. That one
// has to stay queued and arrive in the next frame.
TEST_F(AudioTest, ACompletionThatThrowsDelaysTheOthersButLosesNone) {
  std::vector<AudioCompletion> completions;
  const int first = audio.play(
      sfx, {.onComplete = [](const AudioCompletion&) { throw std::runtime_error("x"); }});
  const int second = audio.play(sfx, {.onComplete = recordTo(completions)});
  device.finish(first);
  device.finish(second);
  EXPECT_THROW(runFor(40), std::runtime_error);
  runFor(40);
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].channel, second);
}

TEST_F(AudioTest, StoppedOrReplacedSoundsCompleteWithCompletedFalse) {
  std::vector<AudioCompletion> completions;
  audio.play(sfx, {.channel = 5, .onComplete = recordTo(completions)});
  // Playing on a busy channel ends the sound there, whose completion reports false.
  audio.play(sfx, {.channel = 5, .onComplete = recordTo(completions)});
  device.finish(5);  // a late report about the first sound must not end the second one
  audio.stop(5);
  runFor(100);
  ASSERT_EQ(completions.size(), 2u);
  EXPECT_FALSE(completions[0].completed);
  EXPECT_FALSE(completions[1].completed);
}

TEST_F(AudioTest, GetVolumeReportsTheEffectiveVolumeDuringAFade) {
  audio.play(sfx, {.channel = 3});
  // The fade is linear, from 1 to 0.2 in 400 ms: after 100 ms the volume is 1 - 0.8 / 4 = 0.8. At
  // its end the sound plays on, unlike with fadeOut.
  audio.fade(3, {.time = 400, .volume = 0.2});
  EXPECT_DOUBLE_EQ(audio.getVolume(3), 1);
  runFor(100);
  EXPECT_DOUBLE_EQ(audio.getVolume(3), 0.8);
  EXPECT_THAT(device.calls(), Contains("volume 3 0.800"));
  runFor(300);
  EXPECT_DOUBLE_EQ(audio.getVolume(3), 0.2);
  EXPECT_TRUE(audio.isPlaying(3));
  // Volumes above 1 are clamped to 1.
  audio.setVolume(3, 7);
  EXPECT_DOUBLE_EQ(audio.getVolume(3), 1);
}

TEST_F(AudioTest, FadeInRisesToTheChannelVolume) {
  audio.setVolume(4, 0.5);
  // The fade aims at the 0.5 set on the channel beforehand, so halfway through it is at 0.25.
  audio.play(sfx, {.channel = 4, .fadeIn = 200});
  EXPECT_DOUBLE_EQ(audio.getVolume(4), 0);
  runFor(100);
  EXPECT_DOUBLE_EQ(audio.getVolume(4), 0.25);
  runFor(100);
  EXPECT_DOUBLE_EQ(audio.getVolume(4), 0.5);
}

TEST_F(AudioTest, FadeOutStopsTheSoundAtSilence) {
  std::vector<AudioCompletion> completions;
  audio.play(sfx, {.channel = 1, .loops = -1, .onComplete = recordTo(completions)});
  audio.fadeOut(1, 200);
  runFor(100);
  EXPECT_DOUBLE_EQ(audio.getVolume(1), 0.5);
  EXPECT_TRUE(audio.isPlaying(1));
  runFor(200);
  EXPECT_FALSE(audio.isPlaying(1));
  EXPECT_DOUBLE_EQ(audio.getVolume(1), 0);
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_FALSE(completions[0].completed);
}

// A quarter of the 400 ms fade has passed at the pause, which holds the volume at 0.75 for the
// whole paused second; 100 ms after resuming it is 0.5. A paused channel still counts as busy.
TEST_F(AudioTest, PauseAllFreezesBusyChannelsAndTheirFades) {
  audio.play(sfx, {.channel = 3});
  audio.fade(3, {.time = 400, .volume = 0});
  runFor(100);
  audio.pauseAll();
  EXPECT_THAT(device.calls(), Contains("pause 3"));
  EXPECT_THAT(device.calls(), Not(Contains("pause 4")));
  EXPECT_EQ(audio.findFreeChannel(3), 4);
  runFor(1000);
  EXPECT_DOUBLE_EQ(audio.getVolume(3), 0.75);
  audio.resumeAll();
  EXPECT_THAT(device.calls(), Contains("resume 3"));
  runFor(100);
  EXPECT_DOUBLE_EQ(audio.getVolume(3), 0.5);
}

TEST_F(AudioTest, DisposeStopsItsChannelsBeforeReleasing) {
  audio.play(sfx, {.channel = 3});
  device.clearCalls();
  audio.dispose(sfx);
  // The second call must reach neither the channel nor the device, so the log holds a single
  // "unload".
  audio.dispose(sfx);
  EXPECT_THAT(device.calls(), ElementsAre("stop 3", "unload id=1"));
  EXPECT_TRUE(sfx->isDisposed());
  EXPECT_EQ(audio.play(sfx), 0);
}

}  // namespace
}  // namespace engine
