#include "engine/Dispatcher.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using Calls = std::vector<std::string>;
using Names = Dispatcher<>;

Names::Handle recorder(Calls& calls, std::string name) {
  return Names::makeHandle([&calls, name] { calls.push_back(name); });
}

TEST(Dispatcher, SameHandleTwiceIsCalledTwiceAndRemoveTakesTheFirst) {
  Calls calls;
  Names list;
  auto a = recorder(calls, "a");
  list.add(a);
  list.add(recorder(calls, "b"));
  list.add(a);
  list.dispatch();
  EXPECT_THAT(calls, ElementsAre("a", "b", "a"));

  calls.clear();
  EXPECT_TRUE(list.remove(a));
  list.dispatch();
  EXPECT_THAT(calls, ElementsAre("b", "a"));
  EXPECT_FALSE(list.remove(recorder(calls, "stranger")));
}

TEST(Dispatcher, DispatchWorksOnASnapshot) {
  Calls calls;
  Names list;
  auto late = recorder(calls, "late");
  auto b = recorder(calls, "b");
  list.add(Names::makeHandle([&] {
    calls.push_back("a");
    list.remove(b);
    list.add(late);
  }));
  list.add(b);
  list.dispatch();
  EXPECT_THAT(calls, ElementsAre("a", "b"));  // b was in the snapshot, late was not
  calls.clear();
  list.dispatch();
  EXPECT_THAT(calls, ElementsAre("a", "late"));
}

TEST(Dispatcher, ASnapshotLongerThanTheInlineBufferKeepsItsRules) {
  Calls calls;
  Names list;
  std::vector<Names::Handle> handles;
  Calls all;
  for (int i = 0; i < 20; ++i) {
    all.push_back(std::to_string(i));
    handles.push_back(recorder(calls, all.back()));
  }
  list.add(Names::makeHandle([&] {
    list.remove(handles.back());
    list.add(recorder(calls, "late"));
  }));
  for (const auto& handle : handles) list.add(handle);
  list.dispatch();
  EXPECT_EQ(calls, all);
}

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
    for (bool answer : c.answers)
      list.add(Answers::makeHandle([&calls, answer](int) {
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
  list.add(Dispatcher<int>::makeHandle([&](int depth) {
    calls.push_back("in " + std::to_string(depth));
    if (depth == 0) list.dispatch(1);
    calls.push_back("out " + std::to_string(depth));
  }));
  list.dispatch(0);
  EXPECT_THAT(calls, ElementsAre("in 0", "in 1", "out 1", "out 0"));
}

TEST(Dispatcher, WalkSkipsRemovedReachesAppendedAndStopsOnClear) {
  Calls calls;
  Names list;
  Names::Handle a, b, c;
  auto d = recorder(calls, "d");
  a = Names::makeHandle([&] {
    calls.push_back("a");
    list.remove(a);  // removing itself skips nobody
    list.add(d);
  });
  b = Names::makeHandle([&] {
    calls.push_back("b");
    list.remove(c);
  });
  c = recorder(calls, "c");
  list.add(a);
  list.add(b);
  list.add(c);
  list.walk();
  EXPECT_THAT(calls, ElementsAre("a", "b", "d"));
  EXPECT_EQ(list.size(), 2u);

  calls.clear();
  list.add(Names::makeHandle([&] {
    calls.push_back("killer");
    list.clear();
  }));
  list.add(recorder(calls, "never"));
  list.walk();
  EXPECT_THAT(calls, ElementsAre("b", "d", "killer"));
  EXPECT_TRUE(list.empty());
}

TEST(Dispatcher, AThrowingListenerLeavesTheListUsable) {
  Calls calls;
  Names list;
  auto thrower = Names::makeHandle([&] {
    list.remove(recorder(calls, "x"));
    throw std::runtime_error("boom");
  });
  list.add(thrower);
  list.add(recorder(calls, "after"));
  EXPECT_THROW(list.walk(), std::runtime_error);
  list.remove(thrower);
  list.walk();
  EXPECT_THAT(calls, ElementsAre("after"));
}

}  // namespace
}  // namespace engine
