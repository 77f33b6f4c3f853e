/*
 * Checks the distance and coin counters shown during a run. A begin event builds them, steps turn
 * the camera's movement into feet, and ledger scores change the coin text without a step. A clean
 * aimed at the game takes them down, after which a new begin starts both from zero.
 */
#include "view/score.h"

#include <gtest/gtest.h>

#include "SwarmFixture.h"

namespace game {
namespace {

class ScoreTest : public SwarmFixture {
 protected:
  ScoreTest() {
    ledger_.reset();
    score_.listen();
  }

  void begin() { send({.name = "begin"}); }
  /// Moves the camera's main layer as a walk of that many units to the right would.
  void walk(double units) { camera_.getStage(1)->x -= units; }
  const ScoreDisplay& display() const { return *score_.display(); }

  Score score_{foundation_};
};

TEST_F(ScoreTest, ABeginBuildsTheCountersOnceAtTheirPlaces) {
  EXPECT_FALSE(score_.display());
  EXPECT_FALSE(score_.distance());
  begin();
  ASSERT_TRUE(score_.display());
  const auto built = score_.display();
  begin();
  EXPECT_EQ(score_.display(), built);
  EXPECT_EQ(display().distance(), "00000 ft");
  EXPECT_EQ(display().coins(), "000");
  EXPECT_EQ(score_.distance(), "00000 ft");
  // The desktop build is the Android one, whose texts sit higher.
  EXPECT_DOUBLE_EQ(display().distanceText->x, screen().screenLeft + 5);
  EXPECT_DOUBLE_EQ(display().distanceText->y, screen().screenTop + 1);
  EXPECT_DOUBLE_EQ(display().coinShadow->y, screen().screenTop + 22);
  EXPECT_DOUBLE_EQ(display().coinIcon->y, screen().screenTop + 31);
  EXPECT_EQ(display().group->numChildren(), 5U);
}

TEST_F(ScoreTest, TheDistanceCountsFeetOfTravelAndNeverGoesBack) {
  begin();
  step();
  // 20 units make one foot and fractions are dropped: 19 units still show 0, the twentieth shows
  // 1.
  walk(19);
  step();
  EXPECT_EQ(display().distance(), "00000 ft");
  walk(1);
  step();
  EXPECT_EQ(display().distance(), "00001 ft");
  walk(-300);  // the pan back at death
  step();
  EXPECT_EQ(display().distance(), "00001 ft");
  EXPECT_EQ(display().distanceShadow->text(), "00001 ft");
  // The first 300 only undo the step back. Total travel is then 20 + 20 * 123456 units, or 123457
  // feet, a sixth digit that must not move the text.
  walk(300 + 20 * 123456);
  step();
  EXPECT_EQ(display().distance(), "123457 ft");
  EXPECT_DOUBLE_EQ(display().distanceText->x, screen().screenLeft + 5);
}

// The icon stands clear right of the count's last digit at every width of the count.
TEST_F(ScoreTest, CoinsShowTheRunScorePaddedAndMoveOverWithMoreDigits) {
  begin();
  struct Case {
    double score;
    const char* shown;
    double textX;
  };
  for (const Case& c :
       {Case{30, "030", 5}, Case{999, "999", 5}, Case{1000, "1000", 8}, Case{12340, "12340", 12}}) {
    // The display shows the number given, not a running sum: 999 after 30 reads 999, not 1029.
    ledger_.score(c.score, true);
    EXPECT_EQ(display().coins(), c.shown);
    EXPECT_EQ(display().coinShadow->text(), c.shown);
    EXPECT_DOUBLE_EQ(display().coinText->x, screen().screenLeft + c.textX) << c.shown;
    EXPECT_DOUBLE_EQ(display().coinShadow->x, screen().screenLeft + c.textX + 1) << c.shown;
    EXPECT_GT(display().coinIcon->contentBounds().xMin, display().coinText->contentBounds().xMax)
        << c.shown;
  }
}

TEST_F(ScoreTest, TheCleanOfTheGameTearsTheCountersDownAndAReplayStartsAgain) {
  begin();
  walk(200);
  step(2);
  ledger_.score(50, true);
  // A clean for another target must leave the counters standing.
  send({.name = "clean", .fields = {{"target", "menu"}}});
  ASSERT_TRUE(score_.display());
  const auto group = display().group;
  send({.name = "clean", .fields = {{"target", "game"}}});
  EXPECT_FALSE(score_.display());
  EXPECT_FALSE(group->isOnDisplay());
  // Score and travel that arrive while no counters exist must do no harm and must not leak into
  // the next run, which counts from where the camera stands at its begin.
  ledger_.score(60, true);
  walk(2000);
  step();
  begin();
  step();
  EXPECT_EQ(display().distance(), "00000 ft");
  EXPECT_EQ(display().coins(), "000");
}

// The width is a minimum: 7 at width 5 gains four zeros, while 123456 keeps its six digits.
TEST(ScoreZeroPaddingTest, PadsToTheWidthAndKeepsLongerNumbers) {
  EXPECT_EQ(zeroPadded(7, 5), "00007");
  EXPECT_EQ(zeroPadded(99999, 5), "99999");
  EXPECT_EQ(zeroPadded(123456, 5), "123456");
  EXPECT_EQ(zeroPadded(0, 3), "000");
}

}  // namespace
}  // namespace game
