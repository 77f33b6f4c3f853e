/*
 * Effects are played through the library's sound object and judged by the fake device's log, a
 * list of text lines such as "play 3 ...", while finish ends a channel by hand. The tests cover
 * channel choice, who disposes a sound, delays and the "sfx" switch.
 */
#include "QuarnelLib/SoundEffects.h"

#include <gmock/gmock.h>

#include "LibraryFixture.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class SoundEffectsTest : public LibraryFixture {
 protected:
  SoundEffects& sfx() { return lib_->sfx; }
  bool played(int channel) {
    // The trailing space keeps channel 3 from matching a line for channel 30.
    const std::string call = "play " + std::to_string(channel) + " ";
    for (const auto& c : device_->calls())
      if (c.starts_with(call)) return true;
    return false;
  }
};

TEST_F(SoundEffectsTest, PlaysAtOnceOnTheChannelItReturns) {
  EXPECT_EQ(sfx().playSFX("chime.mp3"), 3);
  EXPECT_EQ(sfx().playSFX("chime.mp3", {.channel = 7}), 7);
  EXPECT_THAT(device_->calls(), Contains(HasSubstr("load sound")));
  EXPECT_EQ(sfx().playSFX("missing.mp3"), std::nullopt);

  auto loaded = engine_->audio().loadSound("chime.mp3");
  // Channel 3 is still busy and the missing file took none, so the next free one is 4.
  EXPECT_EQ(sfx().playSFX(loaded, {.loops = 1}), 4);
  runFor(100);
  EXPECT_THAT(device_->calls(), Not(Contains(HasSubstr("unload"))));  // all still playing
}

TEST_F(SoundEffectsTest, ASoundLoadedFromAPathIsDisposedWhenItsPlayEnds) {
  int completions = 0;
  const auto channel =
      sfx().playSFX("chime.mp3", {.onComplete = [&](const auto&) { ++completions; }});
  auto loaded = engine_->audio().loadSound("chime.mp3");
  const auto own = sfx().playSFX(loaded);
  ASSERT_TRUE(channel && own);
  device_->finish(*channel);
  device_->finish(*own);
  runFor(100);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(loaded->isDisposed()) << "the caller's sound stays the caller's";
  int unloads = 0;
  for (const auto& call : device_->calls()) unloads += call.starts_with("unload") ? 1 : 0;
  // Two sounds ended but only the one loaded from a path is unloaded; the other belongs to the
  // test.
  EXPECT_EQ(unloads, 1);
}

TEST_F(SoundEffectsTest, ADelayedEffectPlaysLaterAndReturnsNothing) {
  // The channel is fixed here because the call returns none to look for in the log.
  EXPECT_EQ(sfx().playSFX("chime.mp3", {.delay = 500, .channel = 3}), std::nullopt);
  runFor(400);
  EXPECT_FALSE(played(3));
  // "sfx" is tested when the call is made, not again when the delay ends.
  lib_->registry.setVar({.key = "sfx", .value = false});
  runFor(200);
  EXPECT_TRUE(played(3));
}

TEST_F(SoundEffectsTest, PlaysOnlyWhileSfxIsExactlyTrue) {
  for (const engine::Value& off :
       {engine::Value(false), engine::Value(1), engine::Value("true!"), engine::Value()}) {
    lib_->registry.setVar({.key = "sfx", .value = off, .replace = true});
    EXPECT_EQ(sfx().playSFX("chime.mp3"), std::nullopt);
    EXPECT_EQ(sfx().playSFX("chime.mp3", {.delay = 100}), std::nullopt);
  }
  // Runs past the 100 ms delay, so an effect wrongly queued while off would show up. The log must
  // be empty, so nothing may even be loaded.
  runFor(300);
  EXPECT_TRUE(device_->calls().empty());
}

}  // namespace
}  // namespace game
