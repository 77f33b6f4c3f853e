/*
 * Builds group factories from timeline modules the fixture writes to disk, and checks loading, the
 * views handed out and their lifetime. Views start paused at frame 1 and move one timeline frame
 * per engine step once they are on the stage and playing, so each expected frame is 1 plus the
 * steps taken.
 */
#include "engine/GroupFactory.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "AnimationFixture.h"
#include "engine/AnimationView.h"
#include "engine/SpriteFactory.h"

namespace engine {
namespace {

using namespace engine::testing;
using ::testing::ElementsAre;

class GroupFactoryTest : public AnimationFixture {
 protected:
  // Two modules with different lengths, 10 and 5 frames, so a mix-up shows in frameCount; the
  // second also brings the sequence "bee".
  GroupFactoryTest() {
    writeTimelineModule("timeline_a", stillTimeline(10));
    writeTimelineModule("timeline_b", stillTimeline(5, "bee"));
  }

  std::shared_ptr<GroupFactory> build() {
    return player.groupFactory({.sheet = "sheet", .timelines = {"timeline_a", "timeline_b"}});
  }
};

TEST_F(GroupFactoryTest, LoadsEveryListedTimelineAndGivesPausedViewsAtFrameOne) {
  auto group = build();
  EXPECT_THAT(group->timelines(), ElementsAre("timeline_a", "timeline_b"));
  EXPECT_EQ(group->timeline("timeline_b")->frameCount, 5);
  EXPECT_EQ(group->timeline("arm"), nullptr);
  EXPECT_NE(group->library().sequence("bee"), nullptr);

  auto view = group->newView("timeline_b");
  EXPECT_EQ(view->timeline(), "timeline_b");
  EXPECT_FALSE(view->isPlaying());
  EXPECT_EQ(view->currentFrame(), 1);
  EXPECT_EQ(view->playType(), PlayType::playOnce);
  EXPECT_DOUBLE_EQ(view->timeScale(), 1);
  EXPECT_EQ(group->newView()->timeline(), "timeline_a");
  // An unknown name falls back to the first listed timeline, as no name does, whereas timeline()
  // answers nullptr for one.
  EXPECT_EQ(group->newView("timeline_zzz")->timeline(), "timeline_a");
}

TEST_F(GroupFactoryTest, AMissingModuleFailsTheBuildWithTheLoadersError) {
  EXPECT_THROW(player.groupFactory({.sheet = "sheet", .timelines = {"timeline_a", "timeline_x"}}),
               ArtDataError);
  EXPECT_THROW(player.groupFactory({.sheet = "nosheet", .timelines = {"timeline_a"}}),
               ArtDataError);
  // An empty list is refused too, which guarantees that first timeline exists.
  EXPECT_THROW(player.groupFactory({.sheet = "sheet", .timelines = {}}), std::runtime_error);
}

TEST_F(GroupFactoryTest, PrefetchedTimelinesBuildAlikeAndAMissingOneFailsAlike) {
  // "timeline_x" does not exist, yet prefetching it raises nothing; the error waits until a
  // factory asks for it.
  player.prefetchTimelines({"timeline_a", "timeline_b", "timeline_x"});
  auto group = build();
  EXPECT_EQ(group->timeline("timeline_a")->frameCount, 10);
  EXPECT_EQ(group->timeline("timeline_b")->frameCount, 5);
  EXPECT_NE(group->library().sequence("bee"), nullptr);
  EXPECT_THROW(player.groupFactory({.sheet = "sheet", .timelines = {"timeline_x"}}), ArtDataError);
  // The first build used up the prefetched result, so this one has to load the module by itself.
  EXPECT_EQ(build()->timeline("timeline_b")->frameCount, 5) << "read again once taken";
}

TEST_F(GroupFactoryTest, RemovingAViewMidPlayTakesItOutOfTheUpdates) {
  auto group = build();
  auto kept = group->newView();
  auto removed = group->newView();
  for (const auto& v : {kept, removed}) {
    engine.stage().insert(v);
    v->playType(PlayType::loop);
    v->play();
  }
  stepFrames(3);
  removed->removeSelf();
  stepFrames(3);
  // 1 + 3 + 3 steps is 7, while the removed view stays at 1 + 3 = 4. Both are below the 10 frames,
  // so looping does not blur the result.
  EXPECT_EQ(kept->currentFrame(), 7);
  EXPECT_EQ(removed->currentFrame(), 4);
}

TEST_F(GroupFactoryTest, AForgottenFactoryLivesOnWithItsViewsAndKeepsThemPlaying) {
  // The factory pointer is dropped at the end of this statement, so the view must keep alive what
  // it needs to play.
  auto view = build()->newView();
  engine.stage().insert(view);
  view->play();
  stepFrames(4);
  EXPECT_EQ(view->currentFrame(), 5);
}

TEST_F(GroupFactoryTest, DisposeRemovesEveryViewAndReleasesTheSheet) {
  auto group = build();
  auto view = group->newView();
  engine.stage().insert(view);
  group->dispose();
  EXPECT_TRUE(view->isRemoved());
  EXPECT_TRUE(group->sprites().isDisposed());
  // A disposed factory throws instead of handing out a view without its sheet.
  EXPECT_THROW(group->newView(), std::runtime_error);
}

}  // namespace
}  // namespace engine
