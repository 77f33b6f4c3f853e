/*
 * Checks the logo's timing on the fake clock, from hidden and half size to fully shown, and that
 * cleaning it stops and removes its view.
 */
#include "view/logo.h"

#include <gtest/gtest.h>

#include "TitleFixture.h"
#include "timeline.h"

namespace game {
namespace {

class TitleLogoTest : public TitleFixture {
 protected:
  // Must stay above logo_, whose view is taken from this timeline during member initialisation.
  Timeline timeline_{*foundation_};
  TitleLogo logo_{timeline_.getView(AnimationGroup::title, "timeline_logo"), *lib_};
};

TEST_F(TitleLogoTest, AnimatesUnseenAtHalfSizeThenGrowsInBy1100Milliseconds) {
  const auto& view = logo_.view();
  EXPECT_EQ(view->x, lib_->screen.centerX + 20);
  EXPECT_EQ(view->y, lib_->screen.centerY);
  const int firstFrame = view->currentFrame();
  runFor(650);
  EXPECT_EQ(view->alpha, 0);
  EXPECT_EQ(view->xScale, 0.5);
  EXPECT_EQ(view->yScale, 0.5);
  EXPECT_NE(view->currentFrame(), firstFrame) << "it animates while unseen";
  // 650 + 450 makes the 1100 ms by which the logo is fully shown.
  runFor(450);
  EXPECT_EQ(view->alpha, 1);
  EXPECT_EQ(view->xScale, 1);
  runFor(2000);
  EXPECT_TRUE(view->isPlaying()) << "it loops";
}

TEST_F(TitleLogoTest, CleanPausesAndRemovesIt) {
  const auto view = logo_.view();
  logo_.clean();
  EXPECT_FALSE(view->isPlaying());
  EXPECT_TRUE(view->isRemoved());
  // A second clean on the removed view must do no harm.
  logo_.clean();
}

}  // namespace
}  // namespace game
