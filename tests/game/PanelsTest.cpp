/*
 * Tests the options and help panels, which wait above the screen until the title menu brings them
 * down. Flips go through the touch queue as a player's would, and their effects are read from the
 * toggles, the saved data file, the registry and the audio channels. Time passes only through
 * runFor(), so a test can look before, during or after a fade.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TitleFixture.h"
#include "view/help.h"
#include "view/options.h"

namespace game {
namespace {

class OptionsPanelTest : public TitleFixture {
 protected:
  // Builds the panel on first use, so a test can change the registry beforehand. After
  // panel_.reset() the next call builds a new one from the values then in force.
  OptionsPanel& panel() {
    if (!panel_) panel_.emplace(OptionsPanel::Options{.lib = *lib_, .loop = *loop_});
    return *panel_;
  }

  /// Flips a toggle as a touch beginning on it does.
  void flip(const std::shared_ptr<Toggle>& toggle) {
    // The touch lands where the hit area is at that moment, so open() has to bring the panel into
    // view first.
    const engine::Bounds box = toggle->hitArea()->contentBounds();
    engine_->touch().enqueue({.phase = engine::TouchPhase::began,
                              .id = 1,
                              .x = (box.xMin + box.xMax) / 2,
                              .y = (box.yMin + box.yMax) / 2});
    // Lifts the finger in the same frame, leaving touch id 1 free for the next flip.
    engine_->touch().enqueue({.phase = engine::TouchPhase::ended,
                              .id = 1,
                              .x = (box.xMin + box.xMax) / 2,
                              .y = (box.yMin + box.yMax) / 2});
    engine_->stepFrame();
  }

  /// Brings the parked panel into view, as the title menu does.
  void open() { panel().group()->y = lib_->screen.screenY; }

  // A missing file reads as empty text, so a search in it fails instead of the read.
  [[nodiscard]] std::string dataFile() const {
    return files_->readDocument("data.txt").value_or("");
  }

  // The volume counts as well: a channel in the middle of a fade is playing but does not pass.
  [[nodiscard]] bool musicPlays() {
    const int channel = lib_->music.currentBackgroundChannel();
    return engine_->audio().isPlaying(channel) && engine_->audio().getVolume(channel) > 0.99;
  }

  std::optional<OptionsPanel> panel_;
};

TEST_F(OptionsPanelTest, IsParkedAboveAndShowsTheSavedChoices) {
  // Set before the first call of panel(), which is when the toggles take their state.
  lib_->registry.setVar({.key = "sfx", .value = false});
  EXPECT_EQ(panel().group()->y, lib_->screen.screenTop - lib_->screen.screenHeight - 40);
  EXPECT_TRUE(panel().musicToggle()->state());
  EXPECT_FALSE(panel().soundToggle()->state());
}

TEST_F(OptionsPanelTest, EveryFlipWritesTheDataFileAtOnceAndAFreshStartReadsItBack) {
  open();
  flip(panel().soundToggle());
  EXPECT_NE(dataFile().find("sfx=false~"), std::string::npos) << dataFile();
  flip(panel().musicToggle());
  EXPECT_NE(dataFile().find("music=false~"), std::string::npos) << dataFile();
  flip(panel().soundToggle());
  EXPECT_NE(dataFile().find("sfx=true~"), std::string::npos) << dataFile();

  // Puts a value in memory that contradicts the file, which says false. Only if Load() really
  // reads the file does the new panel show music as off.
  lib_->registry.setVar({.key = "music", .value = true});
  lib_->registry.Load();
  panel_.reset();
  EXPECT_FALSE(panel().musicToggle()->state());
  EXPECT_TRUE(panel().soundToggle()->state());
}

// The whoosh plays beside the music and must survive, so the fade may not touch channels other
// than the music's.
TEST_F(OptionsPanelTest, MusicOffFadesOnlyTheMusicChannel) {
  lib_->music.crossFadeBackground();
  const auto effect = engine_->audio().loadSound("sfx_whoosh.mp3");
  const int channel = engine_->audio().play(effect, {.loops = -1});
  // Lets the opening cross-fade finish, so that the flip starts from steady music.
  runFor(600);
  open();
  flip(panel().musicToggle());
  runFor(600);
  EXPECT_FALSE(engine_->audio().isPlaying(lib_->music.currentBackgroundChannel()));
  EXPECT_TRUE(engine_->audio().isPlaying(channel));
}

TEST_F(OptionsPanelTest, SoundOffStopsEveryEffectChannelAtOnceAndLeavesTheMusic) {
  lib_->music.crossFadeBackground();
  const auto buzz = engine_->audio().loadSound("sfx_mosquito.mp3");
  // The first, one middle and the last effect channel, to catch a loop that stops short at either
  // end.
  for (int channel : {engine::kFirstEffectChannel, 5, engine::kChannelCount})
    engine_->audio().play(buzz, {.channel = channel, .loops = -1});
  runFor(600);
  open();
  flip(panel().soundToggle());
  // No time has passed since the flip's own frame, so a fade would be caught here.
  for (int channel = engine::kFirstEffectChannel; channel <= engine::kChannelCount; ++channel)
    EXPECT_FALSE(engine_->audio().isPlaying(channel)) << channel;
  EXPECT_TRUE(musicPlays());
}

// A volume of 0 left in the registry would make the music start silent, so turning it on has to
// put 1 back.
TEST_F(OptionsPanelTest, MusicOnAfterAPausedRunPlaysAtFullVolume) {
  lib_->registry.setVar({.key = "music", .value = false});
  lib_->registry.setVar({.key = "volume", .value = 0.0, .replace = true});
  open();
  flip(panel().musicToggle());
  runFor(600);
  EXPECT_EQ(lib_->registry.getVar("volume"), engine::Value(1.0));
  EXPECT_TRUE(musicPlays());
}

// The counterpart of the case above: with the loop paused the 0 belongs to the pause and must
// stay.
TEST_F(OptionsPanelTest, MusicOnWhilePlayIsPausedKeepsThePausedVolume) {
  lib_->registry.setVar({.key = "music", .value = false});
  lib_->registry.setVar({.key = "volume", .value = 0.0, .replace = true});
  loop_->pause();
  open();
  flip(panel().musicToggle());
  EXPECT_EQ(lib_->registry.getVar("volume"), engine::Value(0.0));
}

TEST_F(OptionsPanelTest, MusicOffAndOnWithinTheFadeKeepsTheTrackPlaying) {
  lib_->music.crossFadeBackground();
  runFor(600);
  open();
  flip(panel().musicToggle());
  // Short enough to fall inside the fade-out; the second later on is long enough for a leftover
  // fade to stop the track if it were not cancelled.
  runFor(200);
  flip(panel().musicToggle());
  runFor(1000);
  EXPECT_TRUE(musicPlays());
}

TEST_F(OptionsPanelTest, MusicOffAndOnAfterTheFadeStartsTheTrackAgain) {
  lib_->music.crossFadeBackground();
  runFor(600);
  open();
  flip(panel().musicToggle());
  // Long enough for the fade to end, so the second flip finds no playing track to bring back.
  runFor(1000);
  flip(panel().musicToggle());
  runFor(600);
  EXPECT_TRUE(musicPlays());
}

class HelpPanelTest : public TitleFixture {};

// No call to open the panel is made: the pictures run from construction, and three seconds later
// the mosquito must still be going.
TEST_F(HelpPanelTest, ItsPicturesPlayFromTheStartEvenWhileParked) {
  HelpPanel help(*lib_);
  EXPECT_EQ(help.group()->y, lib_->screen.screenTop - lib_->screen.screenHeight);
  EXPECT_TRUE(help.mosquito()->isPlaying());
  EXPECT_TRUE(help.bee()->isPlaying());
  EXPECT_EQ(help.bee()->xScale, -1) << "the bee faces the mosquito";
  runFor(3000);
  EXPECT_TRUE(help.mosquito()->isPlaying());
}

}  // namespace
}  // namespace game
