/*
 * Checks the life of the clouds that a bug bomb makes, from the cough at the start to their
 * removal from the display. Clouds end by playing out or by a clean event, and a pause holds them
 * back. Tests keep the view pointer, because the cloud itself leaves the list when it ends.
 */
#include "view/BugBomb.h"

#include <gtest/gtest.h>

#include "SwarmFixture.h"

namespace game {
namespace {

class BugBombTest : public SwarmFixture {
 protected:
  BugBomb bomb_{foundation_, timeline_, recordVoice()};
};

TEST_F(BugBombTest, ACloudCoughsPlaysOnceInTheMiddleAndGoesAfterItsFiftyFrames) {
  bomb_.make();
  EXPECT_EQ(voices, (std::vector<VoiceRequest>{{"coughing", 3000, true}}));
  ASSERT_EQ(bomb_.clouds().size(), 1U);
  const auto view = bomb_.clouds().front()->view();
  EXPECT_TRUE(view->isOnDisplay());
  EXPECT_DOUBLE_EQ(view->x, screen().centerX);
  EXPECT_DOUBLE_EQ(view->y, screen().centerY);
  // The end must fall between 1600 and 1800 ms, which is 32 to 36 ms for each of the fifty frames.
  runFor(1600);
  EXPECT_TRUE(view->isOnDisplay());
  runFor(200);
  EXPECT_FALSE(view->isOnDisplay());
  EXPECT_TRUE(bomb_.clouds().empty());
}

TEST_F(BugBombTest, APausedCloudWaitsFadedAndPlaysItsRestAfterTheResume) {
  bomb_.make();
  const auto view = bomb_.clouds().front()->view();
  runFor(500);
  send({.name = "pause"});
  loop_.pause();
  runFor(5000);
  EXPECT_TRUE(view->isOnDisplay());
  EXPECT_DOUBLE_EQ(view->alpha, 0);
  send({.name = "resume"});
  loop_.resume();
  // The 5000 ms of pause do not count: 500 + 1100 = 1600 ms played leaves the cloud visible.
  runFor(1100);
  EXPECT_TRUE(view->isOnDisplay());
  runFor(400);
  EXPECT_FALSE(view->isOnDisplay());
}

TEST_F(BugBombTest, AnyCleanRemovesEveryCloudOnceEvenInTheFrameOfItsEnd) {
  bomb_.make();
  bomb_.make();
  send({.name = "clean", .fields = {{"target", "menu"}}});
  EXPECT_TRUE(bomb_.clouds().empty());

  bomb_.make();
  const auto view = bomb_.clouds().front()->view();
  // Aims the clean at the moment when the cloud finishes by itself, so both removals meet.
  auto cleanFromTheLoop = loop_.add([this](const engine::FrameEvent&) {
    if (!bomb_.clouds().empty() && bomb_.clouds().front()->view()->currentFrame() > 50)
      send({.name = "clean", .fields = {{"target", "game"}}});
  });
  runFor(2000);
  EXPECT_FALSE(view->isOnDisplay());
  EXPECT_TRUE(bomb_.clouds().empty());
}

}  // namespace
}  // namespace game
