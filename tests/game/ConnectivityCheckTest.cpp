/*
 * Checks how the library finds out whether there is internet and what happens to callbacks that
 * wait for the result. The fixture queues two callback pairs before any answer exists. Tests then
 * answer the fake HTTP request or let its time run out, and step frames so that the result takes
 * effect.
 */
#include "QuarnelLib/ConnectivityCheck.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "LibraryFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

engine::Settings withAddress() {
  engine::Settings settings;
  settings.connectivityCheckAddress = "http://check.example/";
  return settings;
}

class ConnectivityCheckTest : public LibraryFixture {
 protected:
  ConnectivityCheckTest() : LibraryFixture(withAddress()) {
    for (std::string name : {"1", "2"})
      lib_->executeIfInternet([this, name] { calls.push_back("on " + name); },
                              [this, name] { calls.push_back("off " + name); });
  }
  std::vector<std::string> calls;
};

TEST_F(ConnectivityCheckTest, TheLibrarySendsOneRequestToTheCheckAddress) {
  ASSERT_EQ(http_.requests().size(), 1u);
  EXPECT_EQ(http_.requests()[0].url, "http://check.example/");
  EXPECT_EQ(http_.requests()[0].timeout, 15000);
}

TEST_F(ConnectivityCheckTest, TheAnswerArrivesInTheFrameAndRunsTheQueue) {
  http_.answer(0, {.status = 200});
  EXPECT_EQ(lib_->connectivity.internet(), std::nullopt);
  engine_->stepFrame();
  EXPECT_EQ(lib_->connectivity.internet(), true);
  // The queue runs from the newest entry to the oldest.
  EXPECT_THAT(calls, ElementsAre("on 2", "on 1"));
}

TEST_F(ConnectivityCheckTest, AnErrorMeansNotConnected) {
  http_.answer(0, {.isError = true, .error = "unreachable"});
  engine_->stepFrame();
  EXPECT_EQ(lib_->connectivity.internet(), false);
  EXPECT_THAT(calls, ElementsAre("off 2", "off 1"));
}

TEST_F(ConnectivityCheckTest, NoAnswerWithinFifteenSecondsCountsAsFailed) {
  // The limit is 15000 ms: at 14900 the state is still unknown, and at 15100 it has become false.
  runFor(14900);
  EXPECT_EQ(lib_->connectivity.internet(), std::nullopt);
  runFor(200);
  EXPECT_EQ(lib_->connectivity.internet(), false);
  EXPECT_THAT(calls, ElementsAre("off 2", "off 1"));

  http_.answer(0, {.status = 200});  // too late: ignored
  engine_->stepFrame();
  EXPECT_EQ(lib_->connectivity.internet(), false);
  // With the state known, the call isn't queued: the matching callback runs at once and the state
  // is returned.
  EXPECT_EQ(lib_->executeIfInternet({}, [this] { calls.push_back("off later"); }), false);
  EXPECT_EQ(calls.back(), "off later");
}

TEST_F(ConnectivityCheckTest, AnAnswerInTimeStopsTheTimeout) {
  // A 404 still shows that a server was reached, so it counts as connected.
  http_.answer(0, {.status = 404});
  runFor(20000);
  EXPECT_EQ(lib_->connectivity.internet(), true);
  EXPECT_THAT(calls, ElementsAre("on 2", "on 1"));
}

}  // namespace
}  // namespace game
