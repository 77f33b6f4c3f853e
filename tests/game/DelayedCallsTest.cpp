/*
 * Checks delayed calls that can be paused, resumed, cancelled one by one or cancelled as a flagged
 * group. A fake clock advances frame by frame and the timers fire what is due, so no test waits in
 * real time. Callbacks write their name and firing time into a list, and the tests compare that
 * list with the expected one.
 */
#include "QuarnelLib/DelayedCalls.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Group.h"
#include "engine/Timers.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Kept apart from the fixture so that the table test can build a fresh one for each case. The
// member order matters: timers is built from clock, and calls from both.
struct Rig {
  void runUntil(double time) {
    // The tolerance keeps a clock that falls just short of the target through rounding from
    // running an extra frame.
    while (clock.now() < time - 1e-9) {
      clock.beginFrame();
      timers.fireDue();
    }
  }
  engine::Timers::Function record(std::string name) {
    return [this, name](const engine::TimerEvent& event) {
      fired.push_back(name + "@" + std::to_string(static_cast<int>(event.time)));
    };
  }

  engine::FakeClock clock;
  engine::Timers timers{clock};
  DelayedCalls calls{timers, clock};
  std::vector<std::string> fired;
};

class DelayedCallsTest : public ::testing::Test, protected Rig {};

struct Step {
  double time;
  enum { pause, resume, cancel } action;
};

struct PauseCase {
  const char* name;
  std::optional<std::int64_t> iterations;
  std::vector<Step> steps;
  std::vector<std::string> fired;
};

// A pause stores the time left and a resume starts a new wait with it. Paused twice: at 1000 there
// are 2000 left, so after the resume at 2000 the call is due at 4000; the pause at 2500 leaves
// 1500, and the resume at 4000 gives 5500. A call with a repeat count doesn't restart on resume.
TEST(DelayedCalls, PauseAndResumeKeepTheTimeLeft) {
  const std::vector<PauseCase> cases = {
      {"untouched", {}, {}, {"call@3000"}},
      {"paused at 1000, resumed at 5000",
       {},
       {{1000, Step::pause}, {5000, Step::resume}},
       {"call@7000"}},
      {"paused twice: the second pause counts from the resume",
       {},
       {{1000, Step::pause}, {2000, Step::resume}, {2500, Step::pause}, {4000, Step::resume}},
       {"call@5500"}},
      {"a second pause while paused changes nothing",
       {},
       {{1000, Step::pause}, {2000, Step::pause}, {2000, Step::resume}},
       {"call@4000"}},
      {"a resume without a pause changes nothing", {}, {{1000, Step::resume}}, {"call@3000"}},
      {"cancelled, then paused and resumed",
       {},
       {{1000, Step::cancel}, {1100, Step::pause}, {1200, Step::resume}},
       {}},
      {"paused after firing, then resumed",
       {},
       {{3100, Step::pause}, {3200, Step::resume}},
       {"call@3000"}},
      {"with a repeat count it stays stopped", 7, {{1000, Step::pause}, {2000, Step::resume}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    auto handle =
        rig.calls.performWithDelay({.delay = 3000, .iterations = c.iterations}, rig.record("call"));
    for (const auto& step : c.steps) {
      // Steps must be listed in ascending time, since the clock can't go back. Two steps at the
      // same time run in the same frame.
      rig.runUntil(step.time);
      if (step.action == Step::pause) handle->pause();
      if (step.action == Step::resume) handle->resume();
      if (step.action == Step::cancel) handle->cancel();
    }
    // Runs far past the expected times, so that a call firing twice or after its cancel would show
    // up.
    rig.runUntil(30000);
    EXPECT_EQ(rig.fired, c.fired);
  }
}

TEST_F(DelayedCallsTest, PausedHandleReportsTheTimeLeft) {
  auto handle = calls.performWithDelay({.delay = 3000}, record("call"));
  runUntil(1000);
  handle->pause();
  EXPECT_TRUE(handle->paused());
  EXPECT_EQ(handle->remaining(), 2000);
  handle->resume();
  EXPECT_FALSE(handle->paused());
  // The time left exists only while paused.
  EXPECT_EQ(handle->remaining(), std::nullopt);
}

TEST_F(DelayedCallsTest, CancelAllCancelsOnlyTheFlaggedCallsAndEmptiesTheList) {
  calls.performWithDelay({.delay = 1000, .cancelAll = true}, record("flagged"));
  calls.performWithDelay({.delay = 1000}, record("unflagged"));
  auto resumed = calls.performWithDelay({.delay = 1000, .cancelAll = true}, record("resumed"));
  auto cancelled = calls.performWithDelay({.delay = 500, .cancelAll = true}, record("cancelled"));
  cancelled->cancel();
  resumed->pause();
  // The resumed call must keep its flag, so that cancelAll still reaches it.
  resumed->resume();
  calls.cancelAll();
  runUntil(2000);
  EXPECT_THAT(fired, ElementsAre("unflagged@1000"));

  // Cancelling the group doesn't affect later calls: this one starts at 2000 and fires at 2100.
  calls.performWithDelay({.delay = 100, .cancelAll = true}, record("later"));
  runUntil(2200);
  EXPECT_THAT(fired, ElementsAre("unflagged@1000", "later@2100"));
  DelayedCalls::cancel(nullptr);
}

TEST_F(DelayedCallsTest, RepeatingCallsFireTheirCount) {
  calls.performWithDelay({.delay = 100, .iterations = 3}, record("r"));
  runUntil(1000);
  EXPECT_THAT(fired, ElementsAre("r@100", "r@200", "r@300"));
}

TEST_F(DelayedCallsTest, ACallForARemovedObjectNeverFiresEvenAfterAResume) {
  auto view = std::make_shared<engine::Group>();
  auto paused = calls.performWithDelay({.delay = 300, .target = view}, record("paused"));
  calls.performWithDelay({.delay = 300, .target = view}, record("running"));
  runUntil(100);
  paused->pause();
  // The test still holds the group, so it is the removal, not the destruction, that stops both the
  // waiting call and the resumed one.
  view->removeSelf();
  paused->resume();
  runUntil(1000);
  EXPECT_TRUE(fired.empty());
}

}  // namespace
}  // namespace game
