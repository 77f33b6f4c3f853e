/*
 * Checks that the tween wrapper tolerates absent targets and can apply one set of options to a
 * list. Tweens are started through the fixture's library, then runFor advances the engine so that
 * positions and completion callbacks can be read.
 */
#include "QuarnelLib/SafeTweens.h"

#include <gmock/gmock.h>

#include "LibraryFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class SafeTweensTest : public LibraryFixture {
 protected:
  SafeTweens& tweens() { return lib_->tweens; }
  std::shared_ptr<engine::Rect> box(double y) {
    return lib_->display.newRect({.y = y, .width = 10, .height = 10});
  }
};

TEST_F(SafeTweensTest, AMissingTargetMakesNoTween) {
  EXPECT_EQ(tweens().to(nullptr, {.x = 5}), nullptr);
  EXPECT_EQ(tweens().from(nullptr, {.x = 5}), nullptr);
  tweens().cancel(engine::Tweens::Handle{});
  EXPECT_EQ(engine_->tweens().size(), 0u);
}

TEST_F(SafeTweensTest, AListTweensEachElementAndTargetSelfCompletesEachWithItsOwnFunction) {
  std::vector<std::string> completed;
  auto a = box(10);
  auto b = box(20);
  const std::vector<TweenTarget> targets{
      {.object = a, .onComplete = [&] { completed.push_back("transition 1"); }},
      {.object = b, .onComplete = [&] { completed.push_back("transition 2"); }},
      {.object = nullptr}};
  // With targetSelf each element's own onComplete runs, in list order. The second call leaves it
  // unset, so its shared function runs once per live element: two "shared" entries for three
  // targets, the null one being skipped.
  tweens().to(targets, {.tween = {.y = 400, .time = 100}, .targetSelf = true});
  tweens().to(
      targets,
      {.tween = {.x = 50, .time = 100, .onComplete = [&] { completed.push_back("shared"); }}});
  runFor(200);
  EXPECT_EQ(a->y, 400);
  EXPECT_EQ(b->y, 400);
  EXPECT_EQ(b->x, 50);
  EXPECT_THAT(completed, ElementsAre("transition 1", "transition 2", "shared", "shared"));
}

}  // namespace
}  // namespace game
