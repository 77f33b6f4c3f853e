/*
 * Checks how bites become lost health, a moving bar, poison and a single "dead" event. The ledger
 * holds the health; HealthMeter hears "bite", lowers the value, reports it as "health" and redraws
 * the bar. "begin" builds the meter, "reset" revives it and a "clean" of the game removes it.
 * Poison runs on frames, so its tests count steps exactly.
 */
#include "view/healthMeter.h"

#include <gtest/gtest.h>

#include <array>

#include "SwarmFixture.h"

namespace game {
namespace {

class HealthMeterTest : public SwarmFixture {
 protected:
  HealthMeterTest() {
    ledger_.reset();
    meter_.listen();
  }

  void begin() { send({.name = "begin"}); }
  void bite(const char* kind) { send({.name = "bite", .fields = {{"type", kind}}}); }
  double health() const { return ledger_.getVar("health").number(); }
  engine::Color barColour() const { return meter_.redPart()->fill().top; }
  /// Where the red share of the bar ends on screen.
  double redEdge() const { return meter_.bar()->x; }

  HealthMeter meter_{foundation_};
};

TEST(HealthMeterDamageTest, EachKindBitesItsShareAndTheShirtTakesAThirdOff) {
  struct Case {
    BugKind kind;
    double bare;
    double shirt;
  };
  // The shirt leaves 0.7 of a bite: 0.2 becomes 0.14 and 0.7 becomes 0.49. A bee costs nothing
  // here because its sting is charged when it is swatted.
  for (const Case& c : {Case{BugKind::mosquito, 0.2, 0.14}, Case{BugKind::toughMosquito, 0.7, 0.49},
                        Case{BugKind::malaria, 0.5, 0.35}, Case{BugKind::bee, 0, 0}}) {
    EXPECT_DOUBLE_EQ(biteDamage(c.kind, false), c.bare) << bugKindName(c.kind);
    EXPECT_DOUBLE_EQ(biteDamage(c.kind, true), c.shirt) << bugKindName(c.kind);
  }
}

TEST_F(HealthMeterTest, ABuildShowsAFullBarAndEachBiteMovesItTwoUnitsAPoint) {
  EXPECT_FALSE(meter_.meter());
  begin();
  ASSERT_TRUE(meter_.meter());
  EXPECT_DOUBLE_EQ(meter_.barX(), screen().centerX + 104.5);
  EXPECT_DOUBLE_EQ(redEdge(), screen().centerX + 100);
  auto reports = record("health");
  bite("mosquito");
  EXPECT_DOUBLE_EQ(health(), 99.8);
  ASSERT_EQ(reports->size(), 1U);
  EXPECT_EQ(reports->front().get("task"), engine::Value("updateHealth"));
  // The position is twice the health less 100: 2 * 99.8 - 100 = 99.6. After a bite barX() is this
  // offset from the centre, whereas a fresh meter reports a screen position.
  EXPECT_DOUBLE_EQ(meter_.barX(), 99.6);
  EXPECT_DOUBLE_EQ(redEdge(), screen().centerX + 99.6);
}

TEST_F(HealthMeterTest, ABiteThatNamesNoBugKindCostsNothingAndReportsNothing) {
  begin();
  auto reports = record("health");
  bite("mosqito");
  send({.name = "bite"});
  EXPECT_DOUBLE_EQ(health(), 100);
  EXPECT_TRUE(reports->empty());
  EXPECT_NE(out_.find("Ignored a \"bite\" whose type names no bug kind: nil."), std::string::npos);
}

TEST_F(HealthMeterTest, AToughMosquitoAloneKillsInItsBiteOf143Or204WithTheShirt) {
  for (const bool shirt : {false, true}) {
    lib_->registry.setVar({.key = "shirt", .value = shirt, .replace = true});
    ledger_.reset();
    begin();
    auto deaths = record("dead");
    int bites = 0;
    while (deaths->empty() && bites < 1000) {
      bite("toughMosquito");
      ++bites;
    }
    // Death comes slightly before zero. Bare, 142 bites leave 0.6 and the 143rd kills. With the
    // shirt 203 leave 0.53, and the 204th leaves 0.04, which is already dead.
    EXPECT_EQ(bites, shirt ? 204 : 143);
    // The bar is set to its end at death: the formula would give -100.2 for -0.1 health and -99.92
    // for 0.04.
    EXPECT_DOUBLE_EQ(meter_.barX(), -100);
    EXPECT_DOUBLE_EQ(redEdge(), screen().centerX - 100);
    for (int more = 0; more < 10; ++more) bite("toughMosquito");
    EXPECT_EQ(deaths->size(), 1U) << "death is declared once";
    send({.name = "clean", .fields = {{"target", "game"}}});
  }
}

TEST_F(HealthMeterTest, MalariaPoisonsWhileItBitesThenCostsAMosquitoBiteAFrameFor100Frames) {
  begin();
  auto bites = record("bite");
  for (int frame = 0; frame < 20; ++frame) {
    bite("malaria");
    // This frame is the one the poison skips after a malaria bite, so biting on every frame holds
    // the ramp at its start.
    step();
    EXPECT_EQ(barColour(), (engine::Color{.r = 0, .g = 200, .b = 0})) << frame;
  }
  EXPECT_EQ(bites->size(), 20U) << "the poison adds nothing while the malaria bug bites";
  EXPECT_DOUBLE_EQ(health(), 90);
  step(50);
  // Tick n colours the bar (14 + 2n, 249 - 2n, 14): n = 50 gives 114 and 149, and n = 100 gives
  // 214 and 49.
  EXPECT_EQ(barColour(), (engine::Color{.r = 114, .g = 149, .b = 14}));
  bite("malaria");  // a second bug restarts the ramp
  step(100);        // one frame to skip, then 99 of the 100 ticks
  EXPECT_TRUE(meter_.poisonRunning());
  step();
  EXPECT_FALSE(meter_.poisonRunning());
  EXPECT_EQ(barColour(), (engine::Color{.r = 214, .g = 49, .b = 14}));
  // There were 21 malaria bites at 0.5 and 50 + 100 poison ticks at 0.2, which leaves 100 - 10.5 -
  // 30 = 59.5.
  EXPECT_NEAR(health(), 100 - 21 * 0.5 - 150 * 0.2, 1e-9);
}

TEST_F(HealthMeterTest, DeathWithAPoisonRunningIsSentOnce) {
  begin();
  ledger_.setVar("health", 1, true);
  auto deaths = record("dead");
  bite("malaria");
  runFor(4000);
  EXPECT_EQ(deaths->size(), 1U);
  // The poison goes on draining after the death, so the health ends below zero while "dead" is
  // still sent once.
  EXPECT_LT(health(), 0);
  EXPECT_FALSE(meter_.poisonRunning());
}

TEST_F(HealthMeterTest, ARevivalFillsTheBarAndListensOnceMore) {
  begin();
  auto deaths = record("dead");
  ledger_.setVar("health", 0.6, true);
  // This bite leaves 0.4, which already counts as dead.
  bite("mosquito");
  ASSERT_EQ(deaths->size(), 1U);
  send({.name = "reset"});
  ledger_.setVar("health", 100, true);
  EXPECT_DOUBLE_EQ(meter_.barX(), 102);
  EXPECT_DOUBLE_EQ(redEdge(), screen().centerX + 100);
  send({.name = "reset"});  // a second reset adds no second listener
  bite("mosquito");
  // A second listener would have charged the bite twice and left the bar at 99.2.
  EXPECT_DOUBLE_EQ(meter_.barX(), 99.6);
  ledger_.setVar("health", 0.6, true);
  bite("mosquito");
  EXPECT_EQ(deaths->size(), 2U);
}

TEST_F(HealthMeterTest, ASecondBuildReplacesTheMeterSoBitesCountOnce) {
  begin();
  const auto first = meter_.meter();
  begin();
  EXPECT_FALSE(first->isOnDisplay());
  bite("mosquito");
  EXPECT_DOUBLE_EQ(health(), 99.8);
}

TEST_F(HealthMeterTest, ACleanDuringAPoisonLeavesTheNextRunToPoisonAfresh) {
  begin();
  bite("malaria");
  step(10);
  // A clean of the menu leaves the meter standing; the one for the game removes it and stops the
  // poison.
  send({.name = "clean", .fields = {{"target", "menu"}}});
  EXPECT_TRUE(meter_.meter());
  send({.name = "clean", .fields = {{"target", "game"}}});
  EXPECT_FALSE(meter_.meter());
  EXPECT_FALSE(meter_.poisonRunning());
  ledger_.reset();
  begin();
  bite("malaria");
  EXPECT_EQ(barColour(), (engine::Color{.r = 0, .g = 200, .b = 0}));
  // The first frame is skipped and the second is tick 1 of a new ramp, not a continuation of the
  // old one.
  step(2);
  EXPECT_EQ(barColour(), (engine::Color{.r = 16, .g = 247, .b = 14}));
}

}  // namespace
}  // namespace game
