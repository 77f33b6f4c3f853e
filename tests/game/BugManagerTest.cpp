/*
 * Tests how bug waves are chosen, timed and launched, in three steps. Tables check the pure
 * functions for the wave index, the hover times and the points around the screen. Then a
 * BugManager runs alone, driven by bus events, stepped frames and scripted random draws, with
 * coins and voices only recorded. Last, it runs with the real score, coins and health meter from
 * the first launch to a death. Waves come 3000 ms apart, so most tests measure time against that
 * figure.
 */
#include "controller/BugManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "SwarmFixture.h"
#include "view/coinPopup.h"
#include "view/healthMeter.h"
#include "view/score.h"

namespace game {
namespace {

TEST(BugManagerWaveIndexTest, EveryDrawPicksItsWaveAtTheFirstLevelsAndAtTheTableEnd) {
  struct Case {
    int level;
    int levelSum;
    std::vector<int> waves;  // for r = 1, 2, ...
  };
  // The expected waves are r × level / levelSum rounded up. At level 4 with sum 10, r = 5 gives
  // exactly 2 and stays on wave 2, while r = 6 gives 2.4 and picks wave 3.
  const std::array<Case, 4> cases{{
      {1, 1, {1}},
      {2, 3, {1, 2, 2}},
      {3, 6, {1, 1, 2, 2, 3, 3}},
      {4, 10, {1, 1, 2, 2, 2, 3, 3, 4, 4, 4}},
  }};
  for (const Case& c : cases)
    for (std::size_t r = 1; r <= c.waves.size(); ++r)
      EXPECT_EQ(waveIndex(static_cast<int>(r), c.level, c.levelSum), c.waves[r - 1])
          << "level " << c.level << " r " << r;

  // At the cap of 60 waves the sum is 1830 after the climb: every 30.5 draws make one wave,
  // and the exact boundaries stay on their wave.
  for (int wave = 1; wave <= 60; ++wave) {
    EXPECT_EQ(waveIndex(wave * 61 / 2, 60, 1830), wave) << wave;
    // An even wave ends on a whole draw: wave 2 ends at 61, and 62 already belongs to wave 3.
    if (wave % 2 == 0) {
      EXPECT_EQ(waveIndex(wave * 61 / 2 + 1, 60, 1830), wave + 1) << wave;
    }
  }
  EXPECT_EQ(waveIndex(1, 60, 1830), 1);
  // With the sum grown by forty more levels of 60 to 4230, the last draw still picks the last
  // wave.
  EXPECT_EQ(waveIndex(1830 + 60 * 40, 60, 1830 + 60 * 40), 60);
}

TEST(BugManagerHoverTimingTest, HoversShortenWithTheDistanceWalked) {
  struct Case {
    double feet;
    int base;
    int step;
  };
  // 1000 and 1001 bracket the point where shortening begins. Beyond it both values lose 1.5 per
  // thousand feet, rounded down: 3000 feet gives 25 - 4.5 = 20.5, so 20, and 10 - 4.5 = 5.5, so 5.
  // The base stops at 10 and the step at 2.
  const std::array<Case, 9> cases{{
      {0, 25, 10},
      {1000, 25, 10},
      {1001, 23, 8},
      {2000, 22, 7},
      {3000, 20, 5},
      {4000, 19, 4},
      {5000, 17, 2},
      {10000, 10, 2},
      {20000, 10, 2},
  }};
  for (const Case& c : cases) {
    const HoverTiming timing = hoverTiming(c.feet);
    EXPECT_EQ(timing.base, c.base) << c.feet;
    EXPECT_EQ(timing.step, c.step) << c.feet;
  }
}

TEST(BugManagerPointsTest, SpotsLieAroundTheManAndThePointsAroundTheScreen) {
  ScreenMetrics screen{.centerX = 160,
                       .centerY = 240,
                       .screenWidth = 320,
                       .screenHeight = 480,
                       .screenRight = 320,
                       .screenBottom = 480};
  const SwarmPoints points = measureSwarmPoints(screen);
  const std::array<engine::Point, 7> spots{{{152, 185.6},
                                            {160.04, 207.6},
                                            {146, 232.6},
                                            {180, 232.6},
                                            {195, 258.6},
                                            {136, 277.6},
                                            {185, 287.6}}};
  for (std::size_t i = 0; i < spots.size(); ++i) {
    EXPECT_NEAR(points.spots[i].x, spots[i].x, 1e-9) << "spot " << i + 1;
    EXPECT_NEAR(points.spots[i].y, spots[i].y, 1e-9) << "spot " << i + 1;
    EXPECT_FALSE(points.spots[i].held);
  }
  // Launch points must lie beyond some edge so that bugs fly in from outside, while hover points
  // must lie between the left and right edges.
  for (std::size_t i = 0; i < 19; ++i) {
    const engine::Point launch = points.launch[i];
    const bool outside = launch.x < 0 || launch.x > 320 || launch.y < 0 || launch.y > 480;
    EXPECT_TRUE(outside) << "launch " << i + 1;
    EXPECT_GT(points.hover[i].x, 0) << "hover " << i + 1;
    EXPECT_LT(points.hover[i].x, 320) << "hover " << i + 1;
  }
  // Points are numbered from 1 in the waves and from 0 here, so index 18 is launch point 19.
  EXPECT_DOUBLE_EQ(points.launch[18].x, 505);
  EXPECT_DOUBLE_EQ(points.hover[12].y, 96);
}

class BugManagerTest : public SwarmFixture {
 protected:
  // Builds the manager on first use and returns the same one afterwards. The distance callback
  // reads the fixture's field at each call, so a test may set it after the manager exists. The
  // other helpers use manager_ directly and need this to have run.
  BugManager& manager() {
    if (!manager_) {
      manager_ = std::make_unique<BugManager>(
          BugManager::Options{.foundation = foundation_,
                              .timeline = timeline_,
                              .popCoin = recordCoin(),
                              .playVoice = recordVoice(),
                              .random = scriptedRandom(),
                              .distance = [this] { return distance; }});
      manager_->listen();
    }
    return *manager_;
  }
  void begin() { send({.name = "begin"}); }
  /// Steps frames until the manager has launched that many more waves.
  void runWaves(int waves) {
    // The goal is relative to the present level. The limit of 120 frames a wave ends the loop if
    // the timer is stopped, and leaves the failure to the test's own checks.
    const int level = manager_->level() + waves;
    for (int frame = 0; frame < 120 * waves && manager_->level() < level; ++frame) step();
  }

  // Lists the bugs in pool order, which need not be the order of launch.
  std::vector<Bug*> awake() const {
    std::vector<Bug*> bugs;
    for (const auto& bug : manager_->bugs())
      if (bug->awake()) bugs.push_back(bug.get());
    return bugs;
  }

  std::optional<std::string> distance;
  // Declared after distance, which its callback reads, so that it is destroyed first.
  std::unique_ptr<BugManager> manager_;
};

TEST_F(BugManagerTest, ThePoolsFillInKindOrder100MsApart) {
  manager();
  EXPECT_EQ(manager_->bugs().size(), 16U);
  // The first pool of 16 is there at once and the other three follow by 350 ms. Their sizes show
  // in the indices below: 16 mosquitoes, then 9 bees up to 25, 11 of malaria up to 36, and one
  // tough mosquito. Tests that need full pools wait the same 350 ms.
  runFor(350);
  ASSERT_EQ(manager_->bugs().size(), 37U);
  EXPECT_EQ(manager_->bugs()[16]->type, BugKind::bee);
  EXPECT_EQ(manager_->bugs()[25]->type, BugKind::malaria);
  EXPECT_EQ(manager_->bugs()[36]->type, BugKind::toughMosquito);
  EXPECT_TRUE(awake().empty());
}

TEST_F(BugManagerTest, TheFirstWaveComesAfter3000MsAndIsOneMosquitoToSpotOne) {
  manager();
  begin();
  runFor(2900);
  EXPECT_TRUE(awake().empty());
  runFor(100);
  ASSERT_EQ(awake().size(), 1U);
  EXPECT_EQ(awake()[0]->type, BugKind::mosquito);
  EXPECT_EQ(awake()[0]->dudeTarget, 1);
  EXPECT_EQ(manager_->level(), 1);
}

TEST_F(BugManagerTest, ThePausedTimerKeepsItsTimeLeftAcrossPauses) {
  manager();
  begin();
  runFor(3000);  // wave 1, the next armed at 3000
  // Of the 3000 ms to wave 2, this uses 1000 and leaves 2000. The 500 after the first resume leave
  // 1500, and the 1400 after the second leave 100, so wave 2 comes only with the last 100.
  runFor(1000);
  send({.name = "pause"});
  send({.name = "pause"});  // a second pause changes nothing
  runFor(5000);
  EXPECT_EQ(manager_->level(), 1);
  send({.name = "resume"});
  runFor(500);
  send({.name = "pause"});
  runFor(4000);
  send({.name = "resume"});
  runFor(1400);
  EXPECT_EQ(manager_->level(), 1);
  runFor(100);
  EXPECT_EQ(manager_->level(), 2);
}

TEST_F(BugManagerTest, TimerEventsBeforeTheFirstBeginChangeNothing) {
  manager();
  // With no begin there is no timer to hold or continue, and neither resume nor reset may arm one.
  // The 10000 ms that follow would be time for three waves.
  for (const char* name : {"pause", "resume", "reset", "pause"}) send({.name = name});
  runFor(10000);
  EXPECT_FALSE(manager_->timerRunning());
  EXPECT_TRUE(awake().empty());
}

TEST_F(BugManagerTest, AfterDeathNoWaveComesUntilTheResetArmsAFullTimer) {
  manager();
  begin();
  runFor(3000);
  ASSERT_EQ(awake().size(), 1U);
  send({.name = "dead"});
  runFor(6000);
  EXPECT_EQ(manager_->level(), 1);
  EXPECT_TRUE(awake().empty()) << "the bug flew to an outer point and slept";
  // The reset gives the full 3000 ms whatever was left at the death. The level goes on to 2,
  // unlike after clean(), which returns it to 0.
  send({.name = "reset"});
  runFor(2900);
  EXPECT_EQ(manager_->level(), 1);
  runFor(100);
  EXPECT_EQ(manager_->level(), 2);
}

TEST_F(BugManagerTest, TheDeadSendTheSwarmToTheOuterLaunchPoints) {
  manager();
  begin();
  runFor(3000);
  Bug& bug = *awake().at(0);
  // The scripted 19 selects launch point 19, which is index 18 in the check below.
  script(10, 19, {19});
  send({.name = "dead"});
  for (int i = 0; i < 300 && bug.awake(); ++i) step();
  EXPECT_FALSE(bug.awake());
  EXPECT_NEAR(bug.flightPosition().x, manager_->points().launch[18].x, 20);
  EXPECT_FALSE(manager_->points().spots[0].held);
}

TEST_F(BugManagerTest, SpotsGoLowestFreeFirstThenShareARandomOne) {
  manager();
  runFor(350);
  begin();
  // The first seven bugs fill spots 1 to 7 in order, whatever is scripted for them. The eighth
  // finds none free and takes the scripted 4.
  script(1, 7, {1, 1, 1, 1, 1, 1, 1, 4});
  runWaves(8);
  ASSERT_EQ(awake().size(), 8U);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(awake()[static_cast<std::size_t>(i)]->dudeTarget, i + 1);
  EXPECT_EQ(awake()[7]->dudeTarget, 4) << "the eighth shares a random spot";

  awake()[2]->kill(KillCause::replay);
  EXPECT_FALSE(manager_->points().spots[2].held);
  runWaves(1);
  EXPECT_TRUE(manager_->points().spots[2].held) << "the lowest free spot is taken again";
  EXPECT_EQ(std::ranges::count_if(awake(), [](Bug* bug) { return bug->dudeTarget == 3; }), 1);
}

TEST_F(BugManagerTest, AHoverWaveSkipsWhatThePoolLacksWithoutMovingTheHoverTime) {
  manager();
  runFor(350);
  begin();
  // Nine waves of wave 1 put nine mosquitoes out; four more by hand leave three asleep.
  runWaves(9);
  // The pool has 16 mosquitoes: nine fly from the waves and four are launched here, so wave 10
  // finds three for its four entries.
  int handLaunched = 0;
  for (const auto& bug : manager_->bugs())
    if (bug->type == BugKind::mosquito && !bug->awake() && handLaunched < 4) {
      bug->launch(-100, 100, {{160, 300}});
      ++handLaunched;
    }
  const std::vector<Bug*> before = awake();
  // The draw's range ends at the sum of the levels, 1 + 2 + ... + 10 = 55, and its last value
  // picks the highest wave.
  script(1, 55, {55});  // wave 10: four hovering mosquitoes
  runWaves(1);
  std::vector<Bug*> launched;
  for (Bug* bug : awake())
    if (std::find(before.begin(), before.end(), bug) == before.end()) launched.push_back(bug);
  ASSERT_EQ(launched.size(), 3U);
  // With no distance the timing is base 25 and step 10, so the bugs hover for 35, 45 and 55
  // frames. The fourth, which is lacking, leaves no gap.
  for (std::size_t i = 0; i < launched.size(); ++i)
    EXPECT_EQ(launched[i]->path().front().hoverTime, 35 + 10 * static_cast<int>(i));
  EXPECT_EQ(manager_->level(), 10);
}

TEST_F(BugManagerTest, CleanHidesTheFlyingSwarmAndStartsAgainFromWaveOne) {
  manager();
  begin();
  runFor(3000 * 3);
  ASSERT_FALSE(awake().empty());
  // Cleaning is done on a paused timer, so the later begin also shows that no old pause or time
  // left survives.
  send({.name = "pause"});
  manager_->clean();
  EXPECT_TRUE(awake().empty());
  EXPECT_EQ(manager_->level(), 0);
  // The bugs are hidden without counting as swatted, so no coin pops.
  EXPECT_TRUE(coins.empty());
  begin();
  runFor(3000);
  EXPECT_EQ(manager_->level(), 1);
}

TEST_F(BugManagerTest, AHoverWaveReadsTheDistanceFromTheScoreDisplay) {
  manager();
  runFor(350);
  // Written as the display shows it; the leading zero and the unit must still read as 5000.
  distance = "05000 ft";
  begin();
  // Waves 1 to 4 climb to wave 5: three mosquitoes hovering "left" at 19, 21 and 23 frames.
  script(1, 3, {3});
  // Each scripted value is the last of its range, 3, 6, 10 and 15 at levels 2 to 5, so the wave
  // equals the level.
  script(1, 6, {6});
  script(1, 10, {10});
  script(1, 15, {15});
  runWaves(4);
  const std::vector<Bug*> before = awake();
  runWaves(1);
  EXPECT_EQ(manager_->level(), 5);
  std::vector<Bug*> launched;
  for (Bug* bug : awake())
    if (std::find(before.begin(), before.end(), bug) == before.end()) launched.push_back(bug);
  ASSERT_EQ(launched.size(), 3U);
  // At 5000 feet the base is 17 and the step 2: 17 + 2 = 19 for the first bug, then 21 and 23.
  for (std::size_t i = 0; i < launched.size(); ++i)
    EXPECT_EQ(launched[i]->path().front().hoverTime, 19 + 2 * static_cast<int>(i));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The swarm's modules together, in their bus order: counters, health meter, bug manager.
class SwarmRunTest : public SwarmFixture {
 protected:
  // The ledger is reset before anything listens, so the run starts from fresh counts and full
  // health.
  SwarmRunTest() {
    ledger_.reset();
    score_.listen();
    meter_.listen();
    manager_.listen();
  }

  CoinPopups coins_{foundation_};
  Score score_{foundation_};
  HealthMeter meter_{foundation_};
  // Comes after coins_ and score_, which its callbacks use, so it is also destroyed before them.
  BugManager manager_{
      {.foundation = foundation_,
       .timeline = timeline_,
       .popCoin = [this](double x, double y, BugKind kind) { coins_.make(x, y, kind); },
       .random = scriptedRandom(),
       .distance = [this] { return score_.distance(); }}};
};

TEST_F(SwarmRunTest, AWaveFliesBitesIsSwattedAndADeathSendsTheSwarmAway) {
  runFor(350);
  // The recorders are set up before the run and fill as it goes, so the checks below read running
  // totals.
  auto bites = record("bite");
  auto swats = record("swat");
  auto deaths = record("dead");
  send({.name = "begin"});
  runFor(3000);
  const auto& bugs = manager_.bugs();
  Bug& first = *bugs.front();
  ASSERT_TRUE(first.awake());
  EXPECT_EQ(first.dudeTarget, 1);
  const BiteSpot& spot = manager_.points().spots[0];
  ASSERT_EQ(first.path().size(), 1U);
  EXPECT_DOUBLE_EQ(first.path().front().x, spot.x);

  // Placed on the spot with its bite offset the frame after it arrives, biting the next.
  const engine::Group& view = *first.view().group();
  int frames = 0;
  while (!first.biting() && frames++ < 200) step();
  ASSERT_TRUE(first.biting());
  EXPECT_DOUBLE_EQ(view.x, spot.x - 6) << "facing right, towards the centre";
  EXPECT_DOUBLE_EQ(view.y, spot.y + 16);
  // Arriving and biting are separate frames: the bug has settled, but its first bite falls in the
  // next step.
  EXPECT_TRUE(bites->empty());
  step();
  EXPECT_EQ(bites->size(), 1U);
  EXPECT_LT(ledger_.getVar("health").number(), 100);

  // One touch is enough, since a mosquito takes a single hit.
  touch(view.x, view.y);
  step();
  ASSERT_EQ(swats->size(), 1U);
  EXPECT_EQ(swats->front().get("type"), engine::Value("mosquito"));
  EXPECT_TRUE(first.view().splat()->isVisible);
  EXPECT_EQ(coins_.coins().size(), 1U);

  // Left alone, the later bugs bite until the health runs out; 3600 frames is the limit for that.
  for (int limit = 0; deaths->empty() && limit < 30 * 120; ++limit) step();
  ASSERT_EQ(deaths->size(), 1U);
  EXPECT_LT(ledger_.getVar("health").number(), 0.5);
  EXPECT_FALSE(manager_.timerRunning());
  for (const auto& bug : bugs) EXPECT_FALSE(bug->awake() && bug->biting());
  // Gives the flying bugs time to reach their outer points and sleep. The number of deaths must
  // still be one afterwards.
  runFor(10000);
  for (const auto& bug : bugs) EXPECT_FALSE(bug->awake()) << bugKindName(bug->type);
  EXPECT_EQ(deaths->size(), 1U);
}

}  // namespace
}  // namespace game
