/*
 * Builds the title scene and checks its scenery layers, its opening animation and its sounds
 * against the fake clock. Tests call build themselves, then step time and read the camera stage,
 * the title group, the cover and the audio channels. Scenery items leave the scene through a link,
 * which the fixture answers by keeping the list and placing the first item on the camera. Timed
 * effects are checked shortly before and shortly after the moment they are due.
 */
#include "screen_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TitleFixture.h"

namespace game {
namespace {

class TitleSceneTest : public TitleFixture {
 protected:
  explicit TitleSceneTest(engine::Settings settings = {}) : TitleFixture(std::move(settings)) {}

  // Not done in the constructor, so a test can change the registry or a channel's volume before
  // the scene reads them.
  void build() {
    scene_.emplace(TitleScene::Options{
        .foundation = *foundation_,
        .moreGames = {.lib = *lib_},
        .links = {.scenery =
                      [this](const auto& items) {
                        handed_ = items;
                        // The conveyor puts its home item on the 0.8 layer.
                        camera_->add(items.front(), 0.8);
                      }},
    });
  }

  [[nodiscard]] bool buzzPlayed() const {
    // Looks through the device's call log rather than at the channel, so a sound that has already
    // ended still counts. The space after the 3 keeps a channel such as 30 from matching.
    const auto& calls = device_->calls();
    return std::any_of(calls.begin(), calls.end(),
                       [](const std::string& call) { return call.starts_with("play 3 "); });
  }

  std::vector<std::shared_ptr<engine::DisplayObject>> handed_;
  std::optional<TitleScene> scene_;
};

TEST_F(TitleSceneTest, TheBackYardIsTwelveLayersDrawnInTheirOrder) {
  build();
  struct Layer {
    double depth;
    AxisLock lock;
  };
  // Depth 0.8 appears twice, once without a lock and once with y, so depth alone does not identify
  // a layer. The unlocked one matches the item that the scenery link in build adds without naming
  // a lock.
  const std::vector<Layer> expected = {
      {0.68, AxisLock::x}, {0.4, AxisLock::y},  {0.6, AxisLock::y},    {0.72, AxisLock::y},
      {0.75, AxisLock::y}, {0.84, AxisLock::y}, {0.8, AxisLock::none}, {0.83, AxisLock::y},
      {0.81, AxisLock::y}, {0.8, AxisLock::y},  {0.82, AxisLock::y},   {1, AxisLock::none}};
  const auto& stage = *camera_->getStage();
  ASSERT_EQ(stage.numChildren(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Children are drawn in list order, so the index is the drawing order, and a plain child that
    // is not a layer fails here.
    const auto* layer = dynamic_cast<const DepthLayer*>(stage.child(i).get());
    ASSERT_NE(layer, nullptr) << i;
    EXPECT_EQ(layer->depth, expected[i].depth) << "drawn " << i + 1;
    EXPECT_EQ(layer->axisLock, expected[i].lock) << "drawn " << i + 1;
  }
  EXPECT_EQ(scene_->strips().size(), 18u);
  EXPECT_EQ(dynamic_cast<const DepthLayer&>(*stage.child(0)).numChildren(), 5u)
      << "the five colour bands share one layer";
}

TEST_F(TitleSceneTest, SparsePropsComeBackAfterThePropsSpanAndTheRestKeepTheirWidth) {
  build();
  const auto& strips = scene_->strips();
  for (std::size_t i = 0; i < strips.size(); ++i) {
    // Of the 18 strips, 0 to 6 repeat at a width of their own and 7 to 17 are the sparse props,
    // which share one span. Inserting a strip shifts this boundary.
    if (i >= 7)
      EXPECT_EQ(strips[i]->totalWidth, TitleScene::propsSpan) << i;
    else
      EXPECT_NE(strips[i]->totalWidth, TitleScene::propsSpan) << i;
  }
  EXPECT_EQ(strips[7]->pieces().size(), 3u) << "a gap wider than the screen leaves three pieces";
}

TEST_F(TitleSceneTest, TheSixItemsGoToTheConveyorInOrderWithThePinkHouseAtTheLeft) {
  build();
  ASSERT_EQ(handed_.size(), 6u);
  EXPECT_EQ(handed_, scene_->items());
  const ScreenMetrics& screen = lib_->screen;
  // The first item starts 20 units beyond the left edge, and the second waits at the right edge,
  // just out of view.
  EXPECT_DOUBLE_EQ(handed_[0]->contentBounds().xMin, screen.screenLeft - 20);
  EXPECT_DOUBLE_EQ(handed_[1]->x, screen.screenRight);
}

TEST_F(TitleSceneTest, TheCoverHidesTheWorldThenStageAndTitleRiseTogetherTo0At3300) {
  build();
  const ScreenMetrics& screen = lib_->screen;
  const auto stage = camera_->getStage();
  const auto title = scene_->menu().group();
  const auto cover = scene_->cover();
  EXPECT_EQ(stage->y, screen.screenBottom + 25);
  EXPECT_EQ(title->y, screen.screenBottom);
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->parent(), &engine_->stage());

  // The first two waits enclose the cover's removal at 1500 ms (1450, then 1550). Adding 1650
  // gives 3200, when both groups are still above 0, and 200 more gives 3400, past the end at 3300.
  runFor(1450);
  EXPECT_TRUE(cover->isOnDisplay());
  runFor(100);
  EXPECT_FALSE(cover->isOnDisplay());
  runFor(1500 + 300 - 150);
  EXPECT_GT(title->y, 0);
  EXPECT_GT(stage->y, title->y) << "the stage starts 25 units lower";
  runFor(200);
  EXPECT_EQ(stage->y, 0);
  EXPECT_EQ(title->y, 0);
}

TEST_F(TitleSceneTest, TheBuzzPlaysOnChannelThreeAndIsReleasedWhenTheLogoHasLeft) {
  build();
  // The buzz starts between 30 and 60 ms. At about 3060 ms its volume is already falling, and by
  // 3360 ms the channel has been stopped and put back to full volume for the next sound.
  runFor(30);
  EXPECT_FALSE(buzzPlayed());
  runFor(30);
  EXPECT_TRUE(buzzPlayed());
  runFor(3000);
  EXPECT_LT(engine_->audio().getVolume(3), 1) << "fading out during the rise";
  runFor(300);
  EXPECT_EQ(engine_->audio().getVolume(3), 1);
  EXPECT_FALSE(engine_->audio().isPlaying(3));
}

TEST_F(TitleSceneTest, WithSoundEffectsOffThereIsNoBuzzAndChannelThreeIsUntouched) {
  lib_->registry.setVar({.key = "sfx", .value = false});
  // A volume other than 1 is set so that a release, which puts the channel back to 1, would be
  // noticed.
  engine_->audio().setVolume(3, 0.4);
  build();
  runFor(3500);
  EXPECT_FALSE(buzzPlayed());
  EXPECT_DOUBLE_EQ(engine_->audio().getVolume(3), 0.4);
}

TEST_F(TitleSceneTest, ABuzzStartedIsReleasedEvenWhenSoundEffectsWereSwitchedOffMeanwhile) {
  build();
  runFor(100);
  ASSERT_TRUE(buzzPlayed());
  lib_->registry.setVar({.key = "sfx", .value = false});
  // Clears the log so that an unload found later must have come after the setting was switched
  // off. Whether to release depends on the buzz having started, not on the setting at that time.
  device_->clearCalls();
  runFor(3300);
  const auto& calls = device_->calls();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                          [](const std::string& call) { return call.starts_with("unload"); }));
  EXPECT_EQ(engine_->audio().getVolume(3), 1);
}

TEST_F(TitleSceneTest, TheTitleMusicStartsAtOnce) {
  build();
  // No frame has been stepped since build, so the music must start during construction.
  EXPECT_TRUE(engine_->audio().isPlaying(2));
}

class TitleSceneOnSmallScreenTest : public TitleSceneTest {
 protected:
  // A fixed window lets the expected rows be written as plain numbers.
  TitleSceneOnSmallScreenTest() : TitleSceneTest({.windowWidth = 320, .windowHeight = 480}) {}
};

TEST_F(TitleSceneOnSmallScreenTest, TheColourBandsSpanTheirRows) {
  build();
  const auto& bands = dynamic_cast<const DepthLayer&>(*camera_->getStage()->child(0));
  // Rows are relative to the stage. The grass line and the ground overlap by 40 (194 to 234),
  // while the sky ends at 154, exactly where the grass line begins, so no gap shows.
  struct Span {
    double top;
    double bottom;
  };
  // grass line, ground, below ground, sky, upper sky
  const Span expected[] = {{154, 234}, {194, 480}, {480, 960}, {0, 154}, {-720, 0}};
  for (std::size_t i = 0; i < 5; ++i) {
    // Content bounds include the stage's own offset, and the stage is still at its lowered
    // starting place, so its y is added to both edges.
    const engine::Bounds bounds = bands.child(i)->contentBounds();
    EXPECT_DOUBLE_EQ(bounds.yMin, expected[i].top + camera_->getStage()->y) << i;
    EXPECT_DOUBLE_EQ(bounds.yMax, expected[i].bottom + camera_->getStage()->y) << i;
    EXPECT_DOUBLE_EQ(bounds.width(), 320) << i;
  }
}

}  // namespace
}  // namespace game
