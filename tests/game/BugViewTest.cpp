/*
 * Checks which animation and which splat image a bug's view shows for a given kind and state.
 * Views come from one factory per test, and a state is set by passing its name to change, which
 * picks a timeline or sequence, shows or hides the splat and keeps the animation playing. Random
 * choices come from a script, so the splat image is predictable.
 */
#include "view/BugView.h"

#include <gtest/gtest.h>

#include <array>

#include "SwarmFixture.h"

namespace game {
namespace {

class BugViewTest : public SwarmFixture {
 protected:
  // Built on the first call and then reused, so a test can script the random draws before the
  // factory exists.
  BugViews& views() {
    if (!views_)
      views_ = std::make_unique<BugViews>(BugViews::Options{.display = lib_->display,
                                                            .animation = lib_->animation,
                                                            .timeline = timeline_,
                                                            .random = scriptedRandom()});
    return *views_;
  }

  /// The timeline or sequence the view shows now.
  static std::string shown(const BugView& view) {
    // A view without a timeline animation is expected to have a flipbook, which is read without a
    // check.
    if (view.animationView()) return view.animationView()->timeline();
    return std::string(view.flipbook()->sequenceName());
  }

  std::unique_ptr<BugViews> views_;
};

// The state is added to the kind's name, with "biting" becoming "Biting": malaria in "2Biting"
// gives timeline_malaria2Biting. The bee has a single animation, so its states all lead to
// timeline_bee.
TEST_F(BugViewTest, EachStateShowsItsAnimationByKind) {
  struct Case {
    BugKind kind;
    const char* state;
    const char* name;
  };
  const std::array<Case, 15> cases{{
      {BugKind::malaria, "", "timeline_malaria"},
      {BugKind::malaria, "biting", "timeline_malariaBiting"},
      {BugKind::malaria, "2", "timeline_malaria2"},
      {BugKind::malaria, "2Biting", "timeline_malaria2Biting"},
      {BugKind::toughMosquito, "", "timeline_toughMosquito"},
      {BugKind::toughMosquito, "biting", "timeline_toughMosquitoBiting"},
      {BugKind::toughMosquito, "2", "timeline_toughMosquito2"},
      {BugKind::toughMosquito, "2Biting", "timeline_toughMosquito2Biting"},
      {BugKind::toughMosquito, "3", "timeline_toughMosquito3"},
      {BugKind::toughMosquito, "3Biting", "timeline_toughMosquito3Biting"},
      {BugKind::mosquito, "", "timeline_mosquito"},
      {BugKind::mosquito, "biting", "timeline_mosquitoBiting"},
      {BugKind::bee, "", "timeline_bee"},
      {BugKind::bee, "biting", "timeline_bee"},
      {BugKind::bee, "2Biting", "timeline_bee"},
  }};
  for (const Case& c : cases) {
    const auto view = views().make(c.kind);
    view->change(c.state);
    EXPECT_EQ(shown(*view), c.name) << bugKindName(c.kind) << " " << c.state;
    const auto& animation = view->animationView();
    EXPECT_TRUE(animation ? animation->isPlaying() : view->flipbook()->isPlaying());
    if (animation) {
      EXPECT_EQ(animation->playType(), engine::PlayType::loop);
    }
  }
}

TEST_F(BugViewTest, TheSplatReplacesTheAnimationUntilTheNextState) {
  const auto view = views().make(BugKind::malaria);
  ASSERT_TRUE(view->splat());
  EXPECT_EQ(view->group()->child(0), view->splat()) << "the splat lies under the animation";
  EXPECT_FALSE(view->splat()->isVisible);
  // Biting comes before and after the splat, so the second change returns to the animation that
  // was just hidden and stopped; it must be shown and started again. The count of 2 at the end
  // means the splat and one animation, with no leftovers.
  view->change("biting");
  view->change("splat");
  EXPECT_TRUE(view->splat()->isVisible);
  EXPECT_FALSE(view->animationView()->isVisible);
  EXPECT_FALSE(view->animationView()->isPlaying());
  view->change("biting");
  EXPECT_FALSE(view->splat()->isVisible);
  EXPECT_TRUE(view->animationView()->isVisible);
  EXPECT_TRUE(view->animationView()->isPlaying());
  EXPECT_EQ(view->group()->numChildren(), 2U);
}

TEST_F(BugViewTest, TheSameStateAgainPlaysOnWithoutPreparing) {
  const auto view = views().make(BugKind::toughMosquito);
  // Moves the animation past frame 1, so that a rewind by the second change would show. No frame
  // is stepped between the two readings, which is why they must be equal.
  step(10);
  const int frame = view->animationView()->currentFrame();
  ASSERT_GT(frame, 1);
  view->clean();
  view->change("");
  EXPECT_EQ(view->animationView()->currentFrame(), frame);
  EXPECT_TRUE(view->animationView()->isPlaying());
}

TEST_F(BugViewTest, TheSplatImageIsChosenOnceAmongThreeAndCarriesTheNookWord) {
  EXPECT_EQ(splatImageFile(1, false), "png_splat1.png");
  EXPECT_EQ(splatImageFile(3, true), "png_nook_splat3.png");
  // Scripts the draw between 1 and 3 to give 2; it has to precede make, which chooses the image.
  script(1, 3, {2});
  const auto view = views().make(BugKind::bee);
  EXPECT_NE(view->splat()->texture()->fileName().find("png_splat2"), std::string::npos);
  EXPECT_DOUBLE_EQ(view->splat()->xScale, 1.5);
  EXPECT_DOUBLE_EQ(view->splat()->x, -2);
}

}  // namespace
}  // namespace game
