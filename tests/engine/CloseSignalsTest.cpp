/*
 * Raises three termination signals in the test's own process while a CloseSignals lives, and
 * checks that takeRequest reports each one once.
 */
#include "engine/CloseSignals.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CloseSignals, EachOfTheThreeBecomesOneRequestInsteadOfEndingTheProcess) {
  CloseSignals signals;
  EXPECT_FALSE(signals.takeRequest());
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_TRUE(signals.takeRequest()) << signal;
    EXPECT_FALSE(signals.takeRequest()) << signal;
  }
}

}  // namespace
}  // namespace engine
