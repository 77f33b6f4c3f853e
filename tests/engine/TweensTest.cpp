/*
 * Tests property animation against a fake clock that moves 100 ms per frame, so the expected
 * values can be worked out by hand. A frame first moves the clock and then advances the tweens,
 * which read the new time and write to their target. The tests cover start values, delays,
 * pausing, cancelling, targets that go away, and completions that change the set of tweens while
 * it is being advanced.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/DisplayObject.h"
#include "engine/Group.h"
#include "engine/Tweens.h"

namespace engine {
namespace {

class TweensTest : public ::testing::Test {
 protected:
  // The order matters: advancing before the clock moves would apply the previous frame's time, and
  // the expected values would arrive one frame late.
  void frame() {
    clock.beginFrame();
    tweens.advance();
  }
  // Runs whole frames until the time is reached, so 300 gives three frames and 250 would as well.
  // The small tolerance keeps a rounding error in the clock from adding an extra frame.
  void runFor(double milliseconds) {
    const double end = clock.now() + milliseconds;
    while (clock.now() < end - 1e-9) frame();
  }

  // Declared before tweens, which is built from it.
  FakeClock clock{{.framesPerSecond = 10}};  // 100 ms frames keep the arithmetic readable
  Tweens tweens{clock};
  std::shared_ptr<DisplayObject> object = std::make_shared<Group>();
};

TEST_F(TweensTest, ToMovesOnlyTheGivenPropertiesAndCompletesExactly) {
  object->x = 10;
  object->y = 5;
  int completions = 0;
  tweens.to(object, {.x = 110, .alpha = 0, .time = 400, .onComplete = [&] { ++completions; }});
  frame();
  // One of four frames is a quarter of the way: 10 + 100 / 4 = 35, and alpha goes from 1 to 0.75.
  EXPECT_DOUBLE_EQ(object->x, 35);
  EXPECT_DOUBLE_EQ(object->alpha, 0.75);
  EXPECT_DOUBLE_EQ(object->y, 5);
  runFor(300);
  EXPECT_DOUBLE_EQ(object->x, 110);
  EXPECT_DOUBLE_EQ(object->alpha, 0);
  EXPECT_EQ(completions, 1);
  // Frames after the end must not call the completion again, and the finished tween is dropped
  // from the list.
  runFor(300);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweensTest, ToReadsItsStartValuesWhenItsDelayEnds) {
  tweens.to(object, {.x = 100, .time = 200, .delay = 200});
  frame();
  object->x = 50;  // moved by someone else during the delay
  frame();
  // The delay ends in this frame, and 50 becomes the start value. The next frame is half of the
  // 200 ms, so x is 50 + 50 / 2 = 75. A start value read at the call would be 0 and would give 50
  // there.
  EXPECT_DOUBLE_EQ(object->x, 50);
  frame();
  EXPECT_DOUBLE_EQ(object->x, 75);
}

TEST_F(TweensTest, FromShowsItsStartValuesAtOnceAndReturnsToTheCurrentOnes) {
  object->alpha = 1;
  tweens.from(object, {.alpha = 0, .time = 200, .delay = 100});
  // The start value is applied by the call itself, before a frame runs, and held through the
  // delay. Otherwise the object would show its final look until the tween begins.
  EXPECT_DOUBLE_EQ(object->alpha, 0);
  frame();
  EXPECT_DOUBLE_EQ(object->alpha, 0);
  frame();
  EXPECT_DOUBLE_EQ(object->alpha, 0.5);
  frame();
  EXPECT_DOUBLE_EQ(object->alpha, 1);
}

TEST_F(TweensTest, DeltaValuesAreAddedToTheCurrentOnes) {
  object->x = 10;
  object->rotation = 90;
  tweens.to(object, {.x = 20, .time = 100, .delta = true});
  tweens.from(object, {.rotation = -90, .time = 100, .delta = true});
  // From with a delta starts at 90 - 90 = 0 and returns to 90, while the tween on x ends at 10 +
  // 20 = 30.
  EXPECT_DOUBLE_EQ(object->rotation, 0);
  runFor(100);
  EXPECT_DOUBLE_EQ(object->x, 30);
  EXPECT_DOUBLE_EQ(object->rotation, 90);
}

TEST_F(TweensTest, CancelStopsWhereItIsAndNeverCallsOnComplete) {
  bool completed = false;
  auto tween = tweens.to(object, {.x = 100, .time = 200, .onComplete = [&] { completed = true; }});
  frame();
  EXPECT_TRUE(tweens.cancel(tween));
  // The result tells whether there was something to cancel, so a second call gives false.
  EXPECT_FALSE(tweens.cancel(tween));
  runFor(500);
  EXPECT_DOUBLE_EQ(object->x, 50);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tweens.isRunning(tween));
}

TEST_F(TweensTest, APausedTweenHoldsAndGoesOnAsIfThePauseHadNotBeen) {
  int completions = 0;
  auto tween = tweens.to(
      object, {.x = 100, .time = 400, .delay = 100, .onComplete = [&] { ++completions; }});
  frame();  // the delay is over
  // The first frame used up the delay, so this is the first of the four moving frames and x is 25.
  frame();
  ASSERT_DOUBLE_EQ(object->x, 25);
  EXPECT_TRUE(tweens.pause(tween));
  EXPECT_FALSE(tweens.pause(tween));
  runFor(1000);
  EXPECT_DOUBLE_EQ(object->x, 25);
  // A paused tween still counts as running. It is only held, and can be resumed.
  EXPECT_TRUE(tweens.isRunning(tween));
  EXPECT_TRUE(tweens.resume(tween));
  EXPECT_FALSE(tweens.resume(tween));
  // The 1000 ms of the pause are not counted, so this is the second moving frame and x is 50.
  frame();
  EXPECT_DOUBLE_EQ(object->x, 50);
  runFor(200);
  EXPECT_EQ(completions, 1);

  auto delayed = tweens.to(object, {.x = 0, .time = 100, .delay = 200});
  tweens.pause(delayed);
  runFor(500);
  tweens.resume(delayed);
  // This uses 100 of the 200 ms delay. Had the pause counted, the delay would be long over and x
  // would have moved.
  frame();
  EXPECT_DOUBLE_EQ(object->x, 100) << "the delay waits out the pause too";
  runFor(200);
  EXPECT_DOUBLE_EQ(object->x, 0);
  EXPECT_FALSE(tweens.pause(delayed)) << "a completed tween";
}

TEST_F(TweensTest, CancelFromAnotherTweensCompletionInTheSameFrame) {
  bool secondCompleted = false;
  // Declared before the first tween so that its completion can refer to it. The handle is filled
  // in before the first frame runs.
  Tweens::Handle second;
  tweens.to(object, {.x = 1, .time = 100, .onComplete = [&] { tweens.cancel(second); }});
  second = tweens.to(object, {.y = 1, .time = 100, .onComplete = [&] { secondCompleted = true; }});
  runFor(300);
  EXPECT_FALSE(secondCompleted);
  // The first tween completes in the first frame and cancels the second before its turn in the
  // same pass. The second would have reached its end in that frame too, so y staying 0 shows it
  // was skipped.
  EXPECT_DOUBLE_EQ(object->y, 0);
}

// Both tweens write x in the same frame, in the order they were made, so the value of the later
// one remains.
TEST_F(TweensTest, LaterTweenWinsOnASharedProperty) {
  tweens.to(object, {.x = 100, .time = 100});
  tweens.to(object, {.x = -100, .time = 100});
  runFor(100);
  EXPECT_DOUBLE_EQ(object->x, -100);
}

TEST_F(TweensTest, RemovedOrDestroyedTargetStopsWithoutOnComplete) {
  int completions = 0;
  auto other = std::make_shared<Group>();
  tweens.to(object, {.x = 100, .time = 300, .onComplete = [&] { ++completions; }});
  tweens.to(other, {.x = 100, .time = 300, .onComplete = [&] { ++completions; }});
  frame();
  // The object has no parent here and is still held by the fixture, so the call alone must stop
  // its tween. The other target goes by dropping the test's reference to it.
  object->removeSelf();
  other.reset();
  runFor(500);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.size(), 0u);
  // Stays where the one frame before the removal left it, a third of the way.
  EXPECT_NEAR(object->x, 100.0 / 3, 1e-9);
}

TEST_F(TweensTest, AStoppedTweenReleasesWhatItsCompletionHolds) {
  auto held = std::make_shared<Group>();
  std::weak_ptr<Group> watch = held;
  // The completion holds the target, so the target lives as long as the tween keeps this function.
  // The handle stays in scope until the end, so the function must be released when the tween stops
  // and not when the handle goes.
  const auto tween = tweens.to(held, {.x = 100, .time = 300, .onComplete = [held] {}});
  held->removeSelf();
  held.reset();
  frame();
  EXPECT_FALSE(tweens.isRunning(tween));
  EXPECT_TRUE(watch.expired()) << "the tween handle still keeps its target alive";
}

TEST_F(TweensTest, ZeroOrNegativeTimeCompletesAtTheFirstFrameAfterTheDelay) {
  int completions = 0;
  tweens.to(object, {.x = 7, .time = -50, .delay = -20, .onComplete = [&] { ++completions; }});
  // Even with no time to wait, the value is not set inside the call. Both negative numbers act as
  // zero, and the next frame does the work.
  EXPECT_DOUBLE_EQ(object->x, 0);
  frame();
  EXPECT_DOUBLE_EQ(object->x, 7);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, ATweenMadeInACompletionStartsInTheNextFrame) {
  int chained = 0;
  // Named and captured by reference so that it can pass itself on. Its tweens take no time, so if
  // one made during a pass were advanced in that same pass, the frame would not end.
  std::function<void()> chain = [&] {
    ++chained;
    tweens.to(object, {.x = 1, .time = 0, .onComplete = chain});
  };
  tweens.to(object, {.x = 1, .time = 0, .onComplete = chain});
  frame();
  EXPECT_EQ(chained, 1);
  frame();
  EXPECT_EQ(chained, 2);
}

TEST_F(TweensTest, EasingShapesTheWay) {
  tweens.to(object, {.x = 100, .time = 200, .easing = Easing::inQuad});
  frame();
  // Half the time has passed, and inQuad squares it: 0.5 * 0.5 = 0.25, so x is 25 where a linear
  // way would give 50.
  EXPECT_DOUBLE_EQ(object->x, 25);
}

}  // namespace
}  // namespace engine
