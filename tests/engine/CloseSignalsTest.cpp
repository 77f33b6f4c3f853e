/*
 * Sends real SIGTERM, SIGHUP and SIGINT to a process holding a CloseSignals: after acceptRequests
 * each must surface as one takeRequest, while before it each must kill the process, which a child
 * process stands in for.
 */
#include "engine/CloseSignals.h"

#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

/// Asks until a request comes; the watcher thread runs on real time.
bool awaitRequest(CloseSignals& signals) {
  // Bounds only a failing run, on a clock that changes to the wall time cannot move.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (signals.takeRequest()) return true;
    std::this_thread::yield();
  }
  return false;
}

TEST(CloseSignals, OnceTheGameRunsEachOfTheThreeBecomesOneRequestInsteadOfEndingTheProcess) {
  CloseSignals signals;
  signals.acceptRequests();
  EXPECT_FALSE(signals.takeRequest());
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    // Each signal is taken before the next is sent, so two can't merge into one request.
    ASSERT_EQ(::kill(::getpid(), signal), 0);
    EXPECT_TRUE(awaitRequest(signals)) << signal;
    EXPECT_FALSE(signals.takeRequest()) << signal;
  }
}

TEST(CloseSignals, WhileTheGameStartsASignalEndsTheProcessWhereverItWaits) {
  // Re-executes the test binary for each child, rather than continuing from a bare fork, which
  // would copy only the calling thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    // If the signal is swallowed, the child reaches exit code 0, which KilledBySignal rejects.
    EXPECT_EXIT(
        {
          CloseSignals signals;
          ::kill(::getpid(), signal);
          ::poll(nullptr, 0, 10000);  // a start-up that blocks; the signal must end it
          std::_Exit(0);
        },
        ::testing::KilledBySignal(signal), "")
        << signal;
  }
}

}  // namespace
}  // namespace engine
