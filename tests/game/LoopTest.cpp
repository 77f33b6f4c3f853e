/*
 * Drives a Loop by hand through a TickListeners list that takes the place of the engine's frame
 * tick. Each step() walks that list once and returns the labels of the functions that ran, so a
 * test reads as a sequence of expected calls. The loop has its turn in a frame only while it is
 * attached to the list: init and resume attach it, pause and kill detach it. Several tests change
 * the loop from inside a running function, where it matters which changes still count in the same
 * frame.
 */
#include "util/Loop.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Calls = std::vector<std::string>;

class LoopTest : public ::testing::Test {
 protected:
  Loop::Function recorder(std::string label) {
    return [this, label](const engine::FrameEvent&) { calls.push_back(label); };
  }

  Calls step() {
    // Clearing first makes the result cover this frame alone. Braced values are evaluated left to
    // right, so .frame already sees the increment: the first step carries frame 1 at time 33.3,
    // the second frame 2 at 66.6.
    calls.clear();
    engineTick.walk(
        engine::FrameEvent{.time = 33.3 * double(++frame), .delta = 33.3, .frame = frame});
    return calls;
  }

  // Declared before loop, which is built on it, and therefore destroyed after it.
  engine::TickListeners engineTick;
  Loop loop{engineTick};
  Calls calls;
  std::uint64_t frame = 0;
  // Keeps registrations alive to the end of a test, since a function runs only as long as its
  // subscription is held.
  engine::Subscriptions held;
};

TEST_F(LoopTest, RunsFunctionsInOrderAndTwiceWhenAddedTwice) {
  auto a = recorder("a");
  loop.init();
  loop.init();
  EXPECT_EQ(engineTick.size(), 1u);
  auto first = loop.add(a);
  held.add(loop.add(recorder("b")));
  held.add(loop.add(a));
  // An empty function is refused with an inactive subscription instead of failing later in a tick.
  EXPECT_FALSE(loop.add(nullptr).active());
  EXPECT_THAT(step(), ElementsAre("a", "b", "a"));
  // Ends just the first of the two registrations of the same function; the one added last keeps
  // its place after "b".
  first.cancel();
  EXPECT_THAT(step(), ElementsAre("b", "a"));
}

TEST_F(LoopTest, ChangesDuringATick) {
  // Declared ahead of the functions, which capture them by reference and cancel or assign them
  // while they run.
  engine::Subscription a, b, c, d;
  a = loop.add([&](const engine::FrameEvent&) {
    calls.push_back("a");
    a.cancel();                   // removing itself: b and c still run
    d = loop.add(recorder("d"));  // appended: runs in this tick, after c
  });
  b = loop.add([&](const engine::FrameEvent&) {
    calls.push_back("b");
    c.cancel();  // not yet run: skipped in this tick
  });
  c = loop.add(recorder("c"));
  loop.init();
  EXPECT_THAT(step(), ElementsAre("a", "b", "d"));
  EXPECT_THAT(step(), ElementsAre("b", "d"));
}

TEST_F(LoopTest, KillInsideATickStopsTheTick) {
  engine::Subscription late;
  loop.init();
  held.add(loop.add([&](const engine::FrameEvent&) {
    calls.push_back("killer");
    loop.kill();
    late = loop.add(recorder("late"));  // waits for the next tick the loop runs
  }));
  auto after = loop.add(recorder("after"));
  // The kill drops "after" although its turn had not come, while "late", added after the kill,
  // survives and waits for the next init.
  EXPECT_THAT(step(), ElementsAre("killer"));
  EXPECT_EQ(loop.getState().isRunning, false);
  EXPECT_FALSE(after.active());
  EXPECT_TRUE(late.active());
  EXPECT_THAT(step(), IsEmpty());
  loop.init();
  EXPECT_THAT(step(), ElementsAre("late"));
}

TEST_F(LoopTest, PauseAndResumeDetachAndAttachOnce) {
  held.add(loop.add(recorder("a")));
  EXPECT_THAT(step(), IsEmpty());  // added while detached: waits
  loop.init();
  loop.pause();
  EXPECT_TRUE(loop.getState().isPaused);
  EXPECT_TRUE(loop.getState().isRunning);
  loop.pause();
  EXPECT_THAT(step(), IsEmpty());
  loop.resume();
  loop.resume();
  EXPECT_EQ(engineTick.size(), 1u);
  EXPECT_THAT(step(), ElementsAre("a"));
  loop.togglePause();
  EXPECT_THAT(step(), IsEmpty());
  loop.togglePause();
  EXPECT_THAT(step(), ElementsAre("a"));
}

TEST_F(LoopTest, ResumeReattachesAtTheEndOfTheEngineTick) {
  auto before = engineTick.add([this](const engine::FrameEvent&) { calls.push_back("before"); });
  held.add(loop.add(recorder("loop")));
  loop.init();
  auto after = engineTick.add([this](const engine::FrameEvent&) { calls.push_back("after"); });
  EXPECT_THAT(step(), ElementsAre("before", "loop", "after"));
  loop.pause();
  loop.resume();
  // A detached loop loses its place: resuming appends it behind "after", so work that relies on
  // the order sees it change after a pause.
  EXPECT_THAT(step(), ElementsAre("before", "after", "loop"));
}

// Both init and resume can attach the loop, so whichever comes second must notice that it is
// attached already.
TEST_F(LoopTest, PauseBeforeInitStillAttachesOnlyOnce) {
  held.add(loop.add(recorder("a")));
  loop.pause();
  loop.init();
  loop.resume();
  EXPECT_EQ(engineTick.size(), 1u);
  EXPECT_THAT(step(), ElementsAre("a"));
}

TEST_F(LoopTest, KillForgetsEverythingAndInitStartsAfresh) {
  loop.init();
  auto old = loop.add(recorder("old"));
  loop.pause();
  loop.kill();
  // Kill clears the pause as well, so the init below is enough to run again without a resume.
  EXPECT_FALSE(loop.getState().isPaused);
  EXPECT_FALSE(loop.getState().isRunning);
  EXPECT_TRUE(engineTick.empty());
  EXPECT_FALSE(old.active());
  held.add(loop.add(recorder("new")));
  loop.init();
  EXPECT_THAT(step(), ElementsAre("new"));
}

TEST_F(LoopTest, PauseInsideATickTakesEffectNextFrame) {
  loop.init();
  held.add(loop.add([&](const engine::FrameEvent&) {
    calls.push_back("pauser");
    loop.pause();
  }));
  held.add(loop.add(recorder("b")));
  EXPECT_THAT(step(), ElementsAre("pauser", "b"));
  EXPECT_THAT(step(), IsEmpty());
}

// In frame 1 the loop moves to the end of the list being walked, yet must not run "a" a second
// time. In frame 2 the kill forgets "a", and "late" waits although the loop is attached again, so
// it is first seen in frame 3.
TEST_F(LoopTest, ReattachingInsideATickRunsTheLoopOnceThatFrame) {
  engine::Subscription late;
  loop.init();
  held.add(loop.add([&](const engine::FrameEvent&) {
    calls.push_back("a");
    if (frame == 1) {
      loop.pause();
      loop.resume();
    } else if (frame == 2) {
      loop.kill();
      loop.init();
      late = loop.add(recorder("late"));
    }
  }));
  EXPECT_THAT(step(), ElementsAre("a"));
  EXPECT_THAT(step(), ElementsAre("a"));
  EXPECT_THAT(step(), ElementsAre("late"));
}

TEST_F(LoopTest, AThrowingFrameFunctionLeavesTheLoopWorking) {
  loop.init();
  held.add(loop.add([&](const engine::FrameEvent&) {
    loop.kill();
    throw std::runtime_error("boom");
  }));
  // The exception passes out through the engine tick, with the loop killed halfway; a new init
  // must still give a normal tick.
  EXPECT_THROW(step(), std::runtime_error);
  loop.init();
  held.add(loop.add(recorder("c")));
  EXPECT_THAT(step(), ElementsAre("c"));
}

TEST(LoopLifetime, DestroyingTheLoopDetachesIt) {
  engine::TickListeners engineTick;
  // Declared outside the block so that it outlives the loop and can be asked, and destroyed,
  // afterwards.
  engine::Subscription survivor;
  {
    Loop loop(engineTick);
    loop.init();
    survivor = loop.add([](const engine::FrameEvent&) {});
  }
  EXPECT_TRUE(engineTick.empty());
  EXPECT_FALSE(survivor.active());
}

}  // namespace
}  // namespace game
