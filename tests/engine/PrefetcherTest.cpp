/*
 * Checks how far a Prefetcher's worker runs ahead of take(), and that results can be taken out of
 * order without getting stuck.
 */
#include "engine/Prefetcher.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

Prefetcher<std::string>::Job echo(const std::string& name) {
  // The job runs later on a worker thread, so it holds its own copy of the name.
  return {.name = name, .work = [name] { return name; }};
}

void waitUntilDone(const Prefetcher<std::string>& prefetcher, const std::string& name) {
  while (!prefetcher.done(name)) std::this_thread::yield();
}

TEST(Prefetcher, AWorkerRunsAheadOfTheTakesByItsLimitAtMost) {
  Prefetcher<std::string> prefetcher(2);
  prefetcher.add({echo("a"), echo("b"), echo("c"), echo("d")});
  waitUntilDone(prefetcher, "b");
  EXPECT_FALSE(prefetcher.done("c"));  // two results wait: the worker holds still
  // Taking one result makes room for one more job: "c" runs, then "b" and "c" wait and "d" is held
  // back.
  EXPECT_EQ(prefetcher.take("a"), "a");
  waitUntilDone(prefetcher, "c");
  EXPECT_FALSE(prefetcher.done("d"));
  for (const char* name : {"b", "c", "d"}) EXPECT_EQ(prefetcher.take(name), name);
  EXPECT_EQ(prefetcher.take("a"), std::nullopt);  // once only
}

TEST(Prefetcher, ANameTakenOutOfOrderIsNeverKeptBehindResultsNobodyTakes) {
  Prefetcher<std::string> prefetcher(1);
  prefetcher.add({echo("first"), echo("second"), echo("last")});
  // With a limit of 1 the untaken "first" fills the room, so take() has to let the worker pass the
  // limit or it would wait forever. Skipped results are kept for later.
  EXPECT_EQ(prefetcher.take("last"), "last");
  EXPECT_TRUE(prefetcher.done("second"));
  EXPECT_EQ(prefetcher.take("first"), "first");
}

}  // namespace
}  // namespace engine
