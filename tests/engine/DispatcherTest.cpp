/*
 * Pins down which listeners still run when a list changes while it is calling them, how the
 * answers of bool listeners combine, and how a Subscription binds a listener to its own lifetime.
 * A dispatch calls the listeners present when it began, whereas a walk follows the live list,
 * skipping cancelled entries and reaching appended ones. Most tests log names into `calls` and
 * compare the order.
 */
#include "engine/Dispatcher.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using Calls = std::vector<std::string>;
using Names = Dispatcher<>;

// The name is copied into the function but the log is held by reference, so `calls` must outlive
// any call.
Names::Function recorder(Calls& calls, std::string name) {
  return [&calls, name] { calls.push_back(name); };
}

TEST(Dispatcher, OneFunctionAddedTwiceIsCalledTwiceAndEachSubscriptionEndsItsOwn) {
  Calls calls;
  Names list;
  auto a = recorder(calls, "a");
  auto first = list.add(a);
  auto b = list.add(recorder(calls, "b"));
  auto second = list.add(a);
  list.dispatch();
  EXPECT_THAT(calls, ElementsAre("a", "b", "a"));

  calls.clear();
  first.cancel();
  first.cancel();
  EXPECT_FALSE(first.active());
  EXPECT_TRUE(second.active());
  list.dispatch();
  EXPECT_THAT(calls, ElementsAre("b", "a"));
  // An empty function is not registered, so the subscription returned is inactive from the start.
  EXPECT_FALSE(list.add(Names::Function{}).active());
}

TEST(Dispatcher, DispatchWorksOnASnapshot) {
  Calls calls;
  Names list;
  Subscription b, late;
  auto a = list.add([&] {
    calls.push_back("a");
    b.cancel();
    // In the second dispatch this assignment ends the "late" listener added by the first one. The
    // snapshot already contains it, so it is called all the same.
    late = list.add(recorder(calls, "late"));
  });
  b = list.add(recorder(calls, "b"));
  list.dispatch();
  EXPECT_THAT(calls, ElementsAre("a", "b"));  // b was in the snapshot, late was not
  calls.clear();
  list.dispatch();
  EXPECT_THAT(calls, ElementsAre("a", "late"));
}

// With 21 listeners, the first cancels the last and adds another. All of "0" to "19" must still be
// called and "late" must not.
TEST(Dispatcher, ASnapshotLongerThanTheInlineBufferKeepsItsRules) {
  Calls calls;
  Names list;
  Subscriptions all;
  Subscription last, late;
  Calls names;
  auto first = list.add([&] {
    last.cancel();
    late = list.add(recorder(calls, "late"));
  });
  for (int i = 0; i < 20; ++i) {
    names.push_back(std::to_string(i));
    if (i == 19) {
      last = list.add(recorder(calls, names.back()));
    } else {
      all.add(list.add(recorder(calls, names.back())));
    }
  }
  list.dispatch();
  EXPECT_EQ(calls, names);
}

// dispatchAnyTrue calls every listener even once the answer is known, while dispatchUntilTrue
// stops at the first true: 3 calls against 2 for false, true, false.
TEST(Dispatcher, BoolListsAnswerAnyTrueOrStopAtTheFirstTrue) {
  using Answers = ListenerList<bool(int)>;
  struct Case {
    std::vector<bool> answers;
    bool swallowed;
    std::size_t calledUntilTrue;
  };
  const Case cases[] = {
      {{false, true, false}, true, 2}, {{false, false}, false, 2}, {{}, false, 0}};
  for (const auto& c : cases) {
    std::size_t calls = 0;
    Answers list;
    Subscriptions held;
    for (bool answer : c.answers)
      held.add(list.add([&calls, answer](int) {
        ++calls;
        return answer;
      }));
    EXPECT_EQ(list.dispatchAnyTrue(0), c.swallowed);
    EXPECT_EQ(calls, c.answers.size());
    calls = 0;
    EXPECT_EQ(list.dispatchUntilTrue(0), c.swallowed);
    EXPECT_EQ(calls, c.calledUntilTrue);
  }
}

TEST(Dispatcher, NestedDispatchRunsToItsEndFirst) {
  Calls calls;
  Dispatcher<int> list;
  auto held = list.add([&](int depth) {
    calls.push_back("in " + std::to_string(depth));
    // Only depth 0 dispatches again, which keeps the recursion at one level.
    if (depth == 0) list.dispatch(1);
    calls.push_back("out " + std::to_string(depth));
  });
  list.dispatch(0);
  EXPECT_THAT(calls, ElementsAre("in 0", "in 1", "out 1", "out 0"));
}

TEST(Dispatcher, WalkSkipsRemovedReachesAppendedAndStopsOnClear) {
  Calls calls;
  Names list;
  Subscription a, b, c, d;
  a = list.add([&] {
    calls.push_back("a");
    a.cancel();  // removing itself skips nobody
    d = list.add(recorder(calls, "d"));
  });
  b = list.add([&] {
    calls.push_back("b");
    c.cancel();
  });
  c = list.add(recorder(calls, "c"));
  list.walk();
  EXPECT_THAT(calls, ElementsAre("a", "b", "d"));
  // `a` and `c` have been cancelled, leaving `b` and the appended `d`.
  EXPECT_EQ(list.size(), 2u);

  calls.clear();
  Subscription killer, never, afterClear;
  // The list now holds b, d, killer and never. Clearing it ends the walk before `never` and
  // deactivates every subscription in it, and what is added after the clear is not reached by the
  // walk under way.
  killer = list.add([&] {
    calls.push_back("killer");
    list.clear();
    afterClear = list.add(recorder(calls, "after clear"));  // waits for the next walk
  });
  never = list.add(recorder(calls, "never"));
  list.walk();
  EXPECT_THAT(calls, ElementsAre("b", "d", "killer"));
  EXPECT_FALSE(never.active());
  EXPECT_FALSE(b.active());
  calls.clear();
  list.walk();
  EXPECT_THAT(calls, ElementsAre("after clear"));
}

// A throw passes through to the caller and cuts that run short, so "after" is first called once
// the thrower is gone.
TEST(Dispatcher, AThrowingListenerLeavesTheListUsable) {
  Calls calls;
  Names list;
  auto thrower = list.add([&] { throw std::runtime_error("boom"); });
  auto after = list.add(recorder(calls, "after"));
  EXPECT_THROW(list.walk(), std::runtime_error);
  EXPECT_THROW(list.dispatch(), std::runtime_error);
  thrower.cancel();
  list.walk();
  EXPECT_THAT(calls, ElementsAre("after"));
}

TEST(Subscription, DroppingOneRemovesItsListenerAlsoInsideItsOwnListsDispatch) {
  Calls calls;
  Names list;
  std::optional<Subscription> self;
  {
    auto scoped = list.add(recorder(calls, "scoped"));
    EXPECT_TRUE(scoped.active());
  }
  // The function destroys its own subscription and then uses its captures again, so the list must
  // keep the function alive until it returns. The walk that follows calls only "next".
  self = list.add([&] {
    calls.push_back("self");
    self.reset();  // destroys the subscription while its function runs
    calls.push_back("still running");
  });
  auto next = list.add(recorder(calls, "next"));
  list.dispatch();
  list.walk();
  EXPECT_THAT(calls, ElementsAre("self", "still running", "next", "next"));
  EXPECT_EQ(list.size(), 1u);
}

TEST(Subscription, MovingHandsTheRegistrationOverAndAssigningOverEndsTheOldOne) {
  Calls calls;
  Names list;
  auto a = list.add(recorder(calls, "a"));
  Subscription moved = std::move(a);
  EXPECT_TRUE(moved.active());
  // Assigning over a live subscription cancels what it held before taking the new registration.
  moved = list.add(recorder(calls, "b"));  // ends "a"
  list.dispatch();
  EXPECT_THAT(calls, ElementsAre("b"));
}

TEST(Subscription, OutlivingItsListIsHarmless) {
  Subscription survivor;
  {
    Names list;
    survivor = list.add([] {});
  }
  EXPECT_FALSE(survivor.active());
  survivor.cancel();
  EXPECT_FALSE(Subscription{}.active());
}

// Destroying the list inside the walk does not stop it, unlike clear: "b" is still called, so the
// walk may not depend on the list object. Clearing `held` afterwards must cope with the list being
// gone.
TEST(Subscription, AListenerMayDestroyTheListItIsWalkedFrom) {
  Calls calls;
  auto list = std::make_unique<Names>();
  Subscriptions held;
  held.add(list->add([&] {
    calls.push_back("a");
    list.reset();
  }));
  held.add(list->add(recorder(calls, "b")));
  list->walk();
  EXPECT_THAT(calls, ElementsAre("a", "b"));
  held.clear();
}

TEST(Subscription, AGroupEndsEverythingItHoldsAndEndingRunsItsFunctionOnce) {
  Calls calls;
  Names list;
  Subscriptions group;
  int ended = 0;
  group.add(list.add(recorder(calls, "a")));
  group.add(list.add(recorder(calls, "b")));
  // Holds a plain function instead of a listener; it runs when the subscription ends, and the
  // second clear must not run it again.
  group.add(Subscription::ending([&] { ++ended; }));
  group.clear();
  group.clear();
  list.dispatch();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(group.empty());
  EXPECT_EQ(ended, 1);

  // The function moves along with the subscription and runs when `moved` leaves its block, taking
  // the count from 1 to 2 while `undo` is still in scope.
  auto undo = Subscription::ending([&] { ++ended; });
  EXPECT_TRUE(undo.active());
  { auto moved = std::move(undo); }
  EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace engine
