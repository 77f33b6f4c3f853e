/*
 * Drives engine timers with a fake clock, so due times can be checked without real waiting. A
 * frame is two calls in a fixed order: the clock moves first, then `fireDue` runs the timers that
 * the new time has reached. Callbacks made by the fixture push a name onto a shared list, and the
 * tests compare the content and order of that list. The clock takes 30 frames for 1000 ms, so one
 * frame is about 33 ms.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Group.h"
#include "engine/Stage.h"
#include "engine/Timers.h"

namespace engine {
namespace {

class TimersTest : public ::testing::Test {
 protected:
  /// Runs frames until the clock reaches the time.
  void runUntil(double time) {
    // Time moves in whole frames, so the clock can pass the target: asking for 60 stops near 66.7,
    // after the second frame. A time already reached runs no frame.
    while (clock.now() < time) {
      clock.beginFrame();
      timers.fireDue();
    }
  }

  // The name is copied into the callback because the parameter is gone by the time the timer
  // fires.
  Timers::Function record(std::string name) {
    return [this, name](const TimerEvent&) { fired.push_back(name); };
  }

  FakeClock clock;
  Timers timers{clock};
  std::vector<std::string> fired;
};

TEST_F(TimersTest, OneShotFiresOnceAtItsDueFrame) {
  timers.start({.delay = 100}, record("a"));
  runUntil(60);
  EXPECT_TRUE(fired.empty());
  runUntil(100);
  EXPECT_EQ(fired, std::vector<std::string>{"a"});
  runUntil(1000);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimersTest, SeveralDueInOneFrameFireInDueOrderThenCreationOrder) {
  timers.start({.delay = 30}, record("late"));
  timers.start({.delay = 10}, record("early"));
  timers.start({.delay = 20}, record("tie1"));
  timers.start({.delay = 20}, record("tie2"));
  // One frame of about 33 ms passes 10, 20 and 30 together, so a single `fireDue` has to sort
  // them. The two timers due at 20 keep the order in which they were started.
  clock.beginFrame();
  timers.fireDue();
  EXPECT_EQ(fired, (std::vector<std::string>{"early", "tie1", "tie2", "late"}));
}

TEST_F(TimersTest, RepeatingTimerCountsAndStopsAfterItsIterations) {
  std::vector<std::int64_t> counts;
  auto timer = timers.start({.delay = 100, .iterations = 3},
                            [&](const TimerEvent& event) { counts.push_back(event.count); });
  // Three firings 100 ms apart end long before 1000, so a fourth would show up in `counts`.
  runUntil(1000);
  EXPECT_EQ(counts, (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_FALSE(timers.isPending(timer));
}

TEST_F(TimersTest, ForeverRepeatsUntilCancelledAndFiresAtMostOncePerFrame) {
  int count = 0;
  // Zero iterations means no end, and zero delay makes the timer due again at once. A count of 30
  // equals the frames in 1000 ms, so `fireDue` must not loop on it within a frame.
  auto timer = timers.start({.delay = 0, .iterations = 0}, [&](const TimerEvent&) { ++count; });
  runUntil(1000);
  EXPECT_EQ(count, 30);
  EXPECT_TRUE(timers.cancel(timer));
  runUntil(2000);
  EXPECT_EQ(count, 30);
}

TEST_F(TimersTest, CancellingFinishedCancelledOrEmptyTimersIsANoOp) {
  auto finished = timers.start({.delay = 10}, record("a"));
  runUntil(100);
  EXPECT_FALSE(timers.cancel(finished));
  auto cancelled = timers.start({.delay = 10}, record("b"));
  EXPECT_TRUE(timers.cancel(cancelled));
  EXPECT_FALSE(timers.cancel(cancelled));
  EXPECT_FALSE(timers.cancel(nullptr));
  runUntil(200);
  EXPECT_EQ(fired, std::vector<std::string>{"a"});
}

TEST_F(TimersTest, ATimerCancelledByAnEarlierOneInTheSameFrameDoesNotFire) {
  // Declared first because the earlier timer's callback captures it by reference; it receives its
  // handle before a frame runs.
  Timers::Handle second;
  timers.start({.delay = 10}, [&](const TimerEvent&) { timers.cancel(second); });
  second = timers.start({.delay = 20}, record("second"));
  runUntil(100);
  EXPECT_TRUE(fired.empty());
}

TEST_F(TimersTest, ATimerStartedWhileFiringWaitsForTheNextFrame) {
  // The inner timer has no delay, so it is already due while the pass is still running, yet it
  // must wait for the next pass.
  timers.start({.delay = 10},
               [&](const TimerEvent&) { timers.start({.delay = 0}, record("inner")); });
  clock.beginFrame();
  timers.fireDue();
  EXPECT_TRUE(fired.empty());
  clock.beginFrame();
  timers.fireDue();
  EXPECT_EQ(fired, std::vector<std::string>{"inner"});
}

TEST_F(TimersTest, ATimerForAnObjectNeverFiresOnceTheObjectIsRemovedOrGone) {
  Stage stage;
  auto kept = std::make_shared<Group>();
  auto removed = std::make_shared<Group>();
  auto parked = std::make_shared<Group>();
  auto freed = std::make_shared<Group>();  // never shown: not removed until it is freed
  for (const auto& object : {kept, removed, parked}) stage.insert(object);
  timers.start({.delay = 100, .target = kept}, record("kept"));
  // Repeats without end, so it would be due again near 200 if removing its target did not stop it.
  auto forRemoved = timers.start({.delay = 100, .iterations = 0, .target = removed}, record("x"));
  timers.start({.delay = 100, .target = parked}, record("parked"));
  timers.start({.delay = 100, .target = freed}, record("freed"));
  runUntil(150);
  EXPECT_EQ(fired, (std::vector<std::string>{"kept", "x", "parked", "freed"}));

  fired.clear();
  timers.start({.delay = 100, .target = removed}, record("removed"));
  timers.start({.delay = 100, .target = freed}, record("freed"));
  timers.start({.delay = 100, .target = parked}, record("parked"));
  removed->removeSelf();
  parked->isVisible = false;  // parked, as a pooled view waits, is not removed
  parked->x = -5000;
  // Drops the test's last reference. A timer that owned its target would keep it alive and still
  // fire.
  freed.reset();
  runUntil(400);
  EXPECT_EQ(fired, std::vector<std::string>{"parked"});
  EXPECT_FALSE(timers.isPending(forRemoved)) << "a removed target ends a repeating timer";
}

}  // namespace
}  // namespace engine
