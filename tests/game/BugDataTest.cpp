/*
 * Checks the two tables behind the swarm: the numbers of each bug kind and the 60 waves. The wave
 * tests guard the form that the bug manager depends on, pin a few early waves exactly, and hold
 * the later ones only to general rules, so those can be retuned without touching the tests.
 */
#include "model/BugData.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "controller/BugManager.h"
#include "model/BugWaves.h"

namespace game {
namespace {

TEST(BugDataTest, EachKindHasItsNumbers) {
  struct Case {
    BugKind kind;
    BugKindRecord record;
  };
  const std::array<Case, 4> cases{{
      {BugKind::bee, {5.5, 6.5, 5, 0.3, 1}},
      {BugKind::malaria, {4, 8, 0, 0, 2}},
      {BugKind::toughMosquito, {3, 5, 2, 0.1, 3}},
      {BugKind::mosquito, {8, 10, 1, 0.1, 1}},
  }};
  for (const Case& c : cases) {
    const BugKindRecord got = BugData::get(c.kind);
    const std::string_view name = bugKindName(c.kind);
    EXPECT_EQ(got.minSpeed, c.record.minSpeed) << name;
    EXPECT_EQ(got.maxSpeed, c.record.maxSpeed) << name;
    EXPECT_EQ(got.wobbleSize, c.record.wobbleSize) << name;
    EXPECT_EQ(got.wobbleSpeed, c.record.wobbleSpeed) << name;
    EXPECT_EQ(got.totalHits, c.record.totalHits) << name;
  }
}

TEST(BugWavesTest, EveryWaveHasTheFormTheManagerReads) {
  const std::vector<Wave>& waves = BugWaves::table();
  ASSERT_EQ(waves.size(), 60U);
  for (std::size_t n = 0; n < waves.size(); ++n) {
    const Wave& wave = waves[n];
    EXPECT_FALSE(wave.entries.empty()) << "wave " << n + 1;
    std::array<int, 4> ofType{};
    std::set<int> launches;
    for (const WaveEntry& entry : wave.entries) {
      // These two bounds are assertions because type - 1 indexes ofType below; a type outside 1 to
      // 4 would write beyond the array.
      ASSERT_GE(entry.type, 1) << "wave " << n + 1;
      ASSERT_LE(entry.type, 4) << "wave " << n + 1;
      EXPECT_GE(entry.launch, 1) << "wave " << n + 1;
      EXPECT_LE(entry.launch, 19) << "wave " << n + 1;
      ++ofType[static_cast<std::size_t>(entry.type - 1)];
      launches.insert(entry.launch);
    }
    // The set drops duplicates, so a wave whose entries share a launch point ends up with fewer
    // launches than entries.
    EXPECT_EQ(launches.size(), wave.entries.size()) << "two bugs share a launch in wave " << n + 1;
    // A wave may not ask for more bugs of a kind than its pool holds. Type 1 is counted at index
    // 0, in the order of the pool sizes.
    for (std::size_t kind = 0; kind < ofType.size(); ++kind)
      EXPECT_LE(ofType[kind], BugManager::poolSizes[kind]) << "wave " << n + 1;
  }
}

TEST(BugWavesTest, TheFirstWavesAreTheTaughtOnes) {
  const std::vector<Wave>& waves = BugWaves::table();
  ASSERT_EQ(waves[0].entries.size(), 1U);
  EXPECT_EQ(waves[0].entries[0].type, 1);
  EXPECT_EQ(waves[0].entries[0].launch, 1);
  EXPECT_EQ(waves[0].hover, Hover::none);
  // The table counts from 0, so index 7 is wave 8 and index 21 is wave 22.
  ASSERT_EQ(waves[7].entries.size(), 1U);
  EXPECT_EQ(waves[7].entries[0].type, 4);
  EXPECT_EQ(waves[7].entries[0].launch, 9);
  EXPECT_EQ(waves[21].entries.size(), 10U);
  EXPECT_EQ(waves[21].hover, Hover::right);
}

TEST(BugWavesTest, TheLaterWavesClimbAndUseEveryHoverFormWithBeesAmongMosquitoes) {
  const std::vector<Wave>& waves = BugWaves::table();
  std::set<Hover> hovers;
  double previousMean = 0;
  // Blocks of ten start at waves 23, 33, 43 and 53. The last holds only eight, 53 to 60, which is
  // why means are compared and not sums.
  for (std::size_t from = 22; from < waves.size(); from += 10) {
    const std::size_t to = std::min(from + 10, waves.size());
    double bugs = 0;
    for (std::size_t n = from; n < to; ++n) {
      bugs += waves[n].entries.size();
      hovers.insert(waves[n].hover);
      bool bee = false;
      bool mosquito = false;
      for (const WaveEntry& entry : waves[n].entries) {
        // Type 2 is the bee and type 1 the mosquito.
        bee = bee || entry.type == 2;
        mosquito = mosquito || entry.type == 1;
      }
      EXPECT_TRUE(!bee || mosquito) << "a wave of bees alone: " << n + 1;
    }
    const double mean = bugs / static_cast<double>(to - from);
    EXPECT_GT(mean, previousMean) << "waves from " << from + 1;
    previousMean = mean;
  }
  EXPECT_EQ(hovers.size(), 4U);
}

}  // namespace
}  // namespace game
