// The frame pacer on a hand-moved clock: how long it sleeps after frames of
// different lengths.
#include <gtest/gtest.h>

#include <vector>

#include "FramePacer.h"

namespace engine::sdl {
namespace {

class SdlFramePacerTest : public ::testing::Test {
 protected:
  /// Runs frames of the given lengths and returns how long the pacer slept after each.
  std::vector<double> sleepsAfter(const std::vector<double>& frameLengths) {
    std::vector<double> sleeps;
    FramePacer pacer({.framesPerSecond = 30,
                      .now = [this] { return now_; },
                      .sleep =
                          [this, &sleeps](double ms) {
                            sleeps.back() = ms;
                            now_ += ms;
                          }});
    for (const double length : frameLengths) {
      now_ += length;
      sleeps.push_back(0);
      pacer.wait();
    }
    return sleeps;
  }

  double now_ = 1000;
};

constexpr double kPeriod = 1000.0 / 30;

TEST_F(SdlFramePacerTest, SpacesFramesEvenlyWhateverTheyCost) {
  const std::vector<double> sleeps = sleepsAfter({5, 20, 0, 33});
  ASSERT_EQ(sleeps.size(), 4U);
  EXPECT_NEAR(sleeps[0], kPeriod - 5, 1e-9);
  EXPECT_NEAR(sleeps[1], kPeriod - 20, 1e-9);
  EXPECT_NEAR(sleeps[2], kPeriod, 1e-9);
  EXPECT_NEAR(sleeps[3], kPeriod - 33, 1e-9);
  EXPECT_NEAR(now_, 1000 + 4 * kPeriod, 1e-9);
}

TEST_F(SdlFramePacerTest, ASlightlyLateFrameIsMadeUpByTheNext) {
  const std::vector<double> sleeps = sleepsAfter({40, 10});
  EXPECT_NEAR(sleeps[0], 0, 1e-9);
  EXPECT_NEAR(sleeps[1], 2 * kPeriod - 50, 1e-9);
}

TEST_F(SdlFramePacerTest, AFrameLateByMoreThanAPeriodRestartsTheScheduleInsteadOfRushing) {
  const std::vector<double> sleeps = sleepsAfter({200, 10, 10});
  EXPECT_NEAR(sleeps[0], 0, 1e-9);
  EXPECT_NEAR(sleeps[1], kPeriod - 10, 1e-9);
  EXPECT_NEAR(sleeps[2], kPeriod - 10, 1e-9);
}

}  // namespace
}  // namespace engine::sdl
