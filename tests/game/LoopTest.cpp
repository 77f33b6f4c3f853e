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
  Loop::Handle recorder(std::string label) {
    return Loop::makeHandle([this, label](const engine::FrameEvent&) { calls.push_back(label); });
  }

  Calls step() {
    calls.clear();
    engineTick.walk(
        engine::FrameEvent{.time = 33.3 * double(++frame), .delta = 33.3, .frame = frame});
    return calls;
  }

  engine::TickListeners engineTick;
  Loop loop{engineTick};
  Calls calls;
  std::uint64_t frame = 0;
};

TEST_F(LoopTest, RunsFunctionsInOrderAndTwiceWhenAddedTwice) {
  auto a = recorder("a");
  loop.init();
  loop.init();
  EXPECT_EQ(engineTick.size(), 1u);
  loop.add(a);
  loop.add(recorder("b"));
  loop.add(a);
  loop.add(nullptr);
  EXPECT_THAT(step(), ElementsAre("a", "b", "a"));
  loop.remove(a);
  loop.remove(recorder("stranger"));
  EXPECT_THAT(step(), ElementsAre("b", "a"));
}

TEST_F(LoopTest, ChangesDuringATick) {
  Loop::Handle a, b;
  auto c = recorder("c");
  auto d = recorder("d");
  a = Loop::makeHandle([&](const engine::FrameEvent&) {
    calls.push_back("a");
    loop.remove(a);  // removing itself: b and c still run
    loop.add(d);     // appended: runs in this tick, after c
  });
  b = Loop::makeHandle([&](const engine::FrameEvent&) {
    calls.push_back("b");
    loop.remove(c);  // not yet run: skipped in this tick
  });
  loop.init();
  loop.add(a);
  loop.add(b);
  loop.add(c);
  EXPECT_THAT(step(), ElementsAre("a", "b", "d"));
  EXPECT_THAT(step(), ElementsAre("b", "d"));
}

TEST_F(LoopTest, KillInsideATickStopsTheTick) {
  auto late = recorder("late");
  loop.init();
  loop.add(Loop::makeHandle([&](const engine::FrameEvent&) {
    calls.push_back("killer");
    loop.kill();
    loop.add(late);  // waits for the next tick the loop runs
  }));
  loop.add(recorder("after"));
  EXPECT_THAT(step(), ElementsAre("killer"));
  EXPECT_EQ(loop.getState().isRunning, false);
  EXPECT_THAT(step(), IsEmpty());
  loop.init();
  EXPECT_THAT(step(), ElementsAre("late"));
}

TEST_F(LoopTest, PauseAndResumeDetachAndAttachOnce) {
  loop.add(recorder("a"));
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

TEST_F(LoopTest, PauseBeforeInitStillAttachesOnlyOnce) {
  loop.add(recorder("a"));
  loop.pause();
  loop.init();
  loop.resume();
  EXPECT_EQ(engineTick.size(), 1u);
  EXPECT_THAT(step(), ElementsAre("a"));
}

TEST_F(LoopTest, KillForgetsEverythingAndInitStartsAfresh) {
  loop.init();
  loop.add(recorder("old"));
  loop.pause();
  loop.kill();
  EXPECT_FALSE(loop.getState().isPaused);
  EXPECT_FALSE(loop.getState().isRunning);
  EXPECT_TRUE(engineTick.empty());
  loop.add(recorder("new"));
  loop.init();
  EXPECT_THAT(step(), ElementsAre("new"));
}

TEST_F(LoopTest, PauseInsideATickTakesEffectNextFrame) {
  loop.init();
  loop.add(Loop::makeHandle([&](const engine::FrameEvent&) {
    calls.push_back("pauser");
    loop.pause();
  }));
  loop.add(recorder("b"));
  EXPECT_THAT(step(), ElementsAre("pauser", "b"));
  EXPECT_THAT(step(), IsEmpty());
}

TEST_F(LoopTest, ReattachingInsideATickRunsTheLoopOnceThatFrame) {
  auto late = recorder("late");
  loop.init();
  loop.add(Loop::makeHandle([&](const engine::FrameEvent&) {
    calls.push_back("a");
    if (frame == 1) {
      loop.pause();
      loop.resume();
    } else if (frame == 2) {
      loop.kill();
      loop.init();
      loop.add(late);
    }
  }));
  EXPECT_THAT(step(), ElementsAre("a"));
  EXPECT_THAT(step(), ElementsAre("a"));
  EXPECT_THAT(step(), ElementsAre("late"));
}

TEST_F(LoopTest, AThrowingFrameFunctionLeavesTheLoopWorking) {
  loop.init();
  loop.add(Loop::makeHandle([&](const engine::FrameEvent&) {
    loop.kill();
    throw std::runtime_error("boom");
  }));
  EXPECT_THROW(step(), std::runtime_error);
  loop.init();
  loop.add(recorder("c"));
  EXPECT_THAT(step(), ElementsAre("c"));
}

TEST(LoopLifetime, DestroyingTheLoopDetachesIt) {
  engine::TickListeners engineTick;
  {
    Loop loop(engineTick);
    loop.init();
  }
  EXPECT_TRUE(engineTick.empty());
}

}  // namespace
}  // namespace game
