/*
 * Checks how an animation player joins its engine's tick list, chooses a sheet's resolution
 * variant and drives the views and flipbooks made from it. The first three tests build their own
 * engine and player because scope, window scale or options matter there; the later ones use the
 * fixture and move time on with stepFrames.
 */
#include "engine/AnimationPlayer.h"

#include <gmock/gmock.h>

#include <optional>

#include "AnimationFixture.h"
#include "engine/AnimationView.h"
#include "engine/Flipbook.h"

namespace engine {
namespace {

using namespace engine::testing;

TEST(AnimationPlayer, RegistersOneTickListenerForItsLifetime) {
  TextureFolder folder;
  Engine engine(settingsAt(folder, 1));
  const auto before = engine.ticks().size();
  {
    AnimationPlayer player(engine);
    EXPECT_EQ(engine.ticks().size(), before + 1);
  }
  EXPECT_EQ(engine.ticks().size(), before);
}

TEST(AnimationPlayer, WithoutVariantsEveryScaleReadsTheBaseModule) {
  TextureFolder folder;
  writeSheetModules(folder);
  Engine engine(settingsAt(folder, 2));
  AnimationPlayer player(engine, {.resolutionVariants = false});
  EXPECT_EQ(player.resolution().sheetSuffix, "");
  EXPECT_DOUBLE_EQ(player.spriteFactory("sheet")->pixelsPerUnit(), 1);
}

TEST(AnimationPlayer, OptionsChangeOnlyUntilTheFirstSheetLoads) {
  TextureFolder folder;
  writeSheetModules(folder);
  Engine engine(settingsAt(folder, 2));
  AnimationPlayer player(engine, {.resolutionVariants = false});
  player.setOptions({.resolutionVariants = true});
  EXPECT_EQ(player.resolution().sheetSuffix, "@2");
  EXPECT_DOUBLE_EQ(player.spriteFactory("sheet")->pixelsPerUnit(), 2);
  // The factory above has loaded the sheet, so from here on a change of options throws and leaves
  // "@2" chosen.
  EXPECT_THROW(player.setOptions({.resolutionVariants = false}), std::runtime_error);
  EXPECT_EQ(player.resolution().sheetSuffix, "@2");
}

class AnimationPlayerTick : public AnimationFixture {
 protected:
  AnimationPlayerTick() { writeTimelineModule("timeline_a", stillTimeline(10)); }
};

// The listener runs inside the first tick, so `second` and `bee` must not be advanced by that same
// tick. The next step of 1000 / 30 ms moves the timeline on by one frame, and the flipbook by two
// of its 500 / 30 ms frames, from 1 to 3.
TEST_F(AnimationPlayerTick, WhatAListenerMakesDuringTheTickStartsWithNoTimeGone) {
  auto group = player.groupFactory({.sheet = "sheet", .timelines = {"timeline_a"}});
  auto sprites = player.spriteFactory("sheet");
  auto first = group->newView();
  std::shared_ptr<AnimationView> second;
  std::shared_ptr<Flipbook> bee;
  auto spawn = first->addTimelineListener([&](const TimelineEvent& e) {
    if (second || e.phase != "next") return;
    second = group->newView();
    second->play();
    bee = sprites->newFlipbook();
    bee->play("bee");
  });
  first->play();
  stepFrames(1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->currentFrame(), 1);
  EXPECT_EQ(bee->frame(), 1);
  stepFrames(1);
  EXPECT_EQ(second->currentFrame(), 2);
  EXPECT_EQ(bee->frame(), 3);
}

// The view is still playing when its last owner lets go; a strong reference kept by the player
// would leave `weak` unexpired after the steps.
TEST_F(AnimationPlayerTick, AViewDroppedByItsOwnerStopsWithoutHarm) {
  auto group = player.groupFactory({.sheet = "sheet", .timelines = {"timeline_a"}});
  std::optional<std::weak_ptr<AnimationView>> weak;
  {
    auto view = group->newView();
    view->play();
    weak = view;
  }
  stepFrames(2);
  EXPECT_TRUE(weak->expired());
}

}  // namespace
}  // namespace engine
