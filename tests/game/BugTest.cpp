/*
 * Runs one or two bugs frame by frame through launch, flight, bite, hits, death and sleep, and
 * checks frame counts, positions, bus events and sound channels. A test typically makes a bug
 * through the fixture, records an event, launches the bug and steps until a condition holds. The
 * fixture counts sleep callbacks, and construction already fires one. The sound tests read the
 * device's log of calls, so the point where they clear it decides which calls count.
 */
#include "controller/Bug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "SwarmFixture.h"

namespace game {
namespace {

class BugTest : public SwarmFixture {
 protected:
  std::unique_ptr<Bug> make(BugKind kind) {
    return std::make_unique<Bug>(services(), kind, [this](Bug&) { ++sleeps; });
  }

  /// Frames stepped until the condition holds, or -1 after the limit.
  int framesUntil(const std::function<bool()>& condition, int limit = 3000) {
    // Steps before it tests, so a condition that already holds still costs one frame and gives 1.
    for (int frames = 1; frames <= limit; ++frames) {
      step();
      if (condition()) return frames;
    }
    return -1;
  }

  engine::Group& viewOf(const Bug& bug) const { return *bug.view().group(); }

  int sleeps = 0;
};

// The sleep callback runs during construction, so later tests expect a total of 2 after a full
// flight and 1 when the bug is destroyed while dying.
TEST_F(BugTest, MakingABugPutsItToSleepOnce) {
  const auto bug = make(BugKind::mosquito);
  EXPECT_EQ(sleeps, 1);
  EXPECT_FALSE(bug->awake());
  EXPECT_FALSE(bug->dudeTarget);
  EXPECT_FALSE(viewOf(*bug).isVisible);
}

// A mosquito 100 units away arrives on frame 26, turns on 27 and bites on 28; the slow bug, one
// step away, does the same on frames 1, 2 and 3. The biting view is offset by kind: 6 back and 16
// down for the mosquito (100 to 94, 300 to 316), 5 and 28 for the tough one.
TEST_F(BugTest, RoutesArriveThenActThenBite) {
  const double cx = screen().centerX;
  const double cy = screen().centerY;
  struct Case {
    const char* name;
    BugKind kind;
    engine::Point launch;
    BugPath path;
    int firstBite;         // frames after the launch
    engine::Point placed;  // the view while biting
  };
  const std::vector<Case> cases{
      // 100 units at 0.08 of the rest a frame: steps of 8 down to 1 on the 26th frame.
      {"one waypoint", BugKind::mosquito, {0, 300}, {{100, 300}}, 28, {94, 316}},
      {"slow bug one step away", BugKind::toughMosquito, {130, 300}, {{160, 300}}, 3, {155, 328}},
      // To the hover point moved 20 towards the centre (one frame), a frame to turn, three
      // hovering, one to the spot, one to turn, three to the centre, one to bite.
      {"hover, spot, centre",
       BugKind::mosquito,
       {cx - 15, cy},
       {{cx - 25, cy, 3}, {cx - 10, cy}},
       12,
       {cx - 6, cy + 16}},
  };
  for (const Case& c : cases) {
    const auto bug = make(c.kind);
    auto bites = record("bite");
    bug->launch(c.launch.x, c.launch.y, c.path);
    const int frame = framesUntil([&] { return !bites->empty(); }, 100);
    EXPECT_EQ(frame, c.firstBite) << c.name;
    EXPECT_DOUBLE_EQ(viewOf(*bug).x, c.placed.x) << c.name;
    EXPECT_DOUBLE_EQ(viewOf(*bug).y, c.placed.y) << c.name;
    // The EXPECTs above let the test run on after a timeout; this ASSERT keeps front() off an
    // empty list.
    ASSERT_FALSE(bites->empty()) << c.name;
    EXPECT_EQ(bites->front().get("type"), engine::Value(bugKindName(c.kind))) << c.name;
    step();
    EXPECT_EQ(bites->size(), 2U) << "one bite a frame: " << c.name;
    bug->kill(KillCause::replay);
  }
}

// Arrival takes frame 1, the turn one more and the hover three, so the position holds through
// frame 5 and changes on frame 6.
TEST_F(BugTest, AHoveringBugHoldsItsFlightPositionForItsHoverTime) {
  const double cx = screen().centerX;
  const auto bug = make(BugKind::mosquito);
  bug->launch(cx - 15, 240, {{cx - 25, 240, 3}, {cx - 10, 240}});
  step();  // arrives at the hover point
  const double held = bug->flightPosition().x;
  for (int frame = 2; frame <= 5; ++frame) {
    step();
    EXPECT_DOUBLE_EQ(bug->flightPosition().x, held) << "frame " << frame;
  }
  step();
  EXPECT_GT(bug->flightPosition().x, held);
}

TEST_F(BugTest, ABeeCrossesToTheFarSideThenTheCentreThenHomeAndNeverBites) {
  const auto bug = make(BugKind::bee);
  auto bites = record("bite");
  bug->launch(0, 300, {{100, 300}});
  double farthest = 0;
  // The condition doubles as a probe: the farthest point is passed in mid-flight, so it is sampled
  // on each step.
  const int frames = framesUntil([&] {
    farthest = std::max(farthest, bug->flightPosition().x);
    return !bug->awake();
  });
  EXPECT_GT(frames, 0);
  EXPECT_TRUE(bites->empty());
  EXPECT_GT(farthest, screen().screenRight + 80);
  EXPECT_NEAR(bug->flightPosition().x, 0, 20);
  EXPECT_EQ(sleeps, 2);
}

// The target is 500 units off, so 0.08 of the rest would be 24 across and 32 down on the first
// frame. The limit of 8 applies to each axis, not to the diagonal.
TEST_F(BugTest, OneWaypointStepsNeverPassEightUnits) {
  const auto bug = make(BugKind::mosquito);
  bug->launch(0, 0, {{300, 400}});
  engine::Point last = bug->flightPosition();
  // Ten frames cover at most 80 units an axis, leaving 220 across; 0.08 of that is 17.6, so the
  // limit still governs the last step.
  for (int i = 0; i < 10; ++i) {
    step();
    const engine::Point now = bug->flightPosition();
    EXPECT_LE(std::abs(now.x - last.x), 8.0);
    EXPECT_LE(std::abs(now.y - last.y), 8.0);
    last = now;
  }
}

// The offset of 6 goes against the flight direction: 190 - 6 = 184 coming from 170, and 190 + 6 =
// 196 coming from 200. The final scale is -1 either way, since it depends on the side of the
// centre and not on the approach.
TEST_F(BugTest, ABitePlacesTheBugByItsFacingAndTurnsItToTheCentre) {
  // A spot right of the centre, reached from the left (facing right) and from the right.
  struct Case {
    double launchX;
    double placedX;
  };
  for (const Case& c : {Case{170, 184}, Case{200, 196}}) {
    const auto bug = make(BugKind::mosquito);
    bug->launch(c.launchX, 300, {{190, 300}});
    framesUntil([&] { return bug->biting(); }, 200);
    EXPECT_DOUBLE_EQ(viewOf(*bug).x, c.placedX) << c.launchX;
    EXPECT_EQ(viewOf(*bug).xScale, -1) << "faces the centre, launched from " << c.launchX;
    bug->kill(KillCause::replay);
  }
}

TEST_F(BugTest, AToughMosquitoShowsItsHitsAndDiesAtTheThird) {
  const auto bug = make(BugKind::toughMosquito);
  auto swats = record("swat");
  bug->launch(150, 300, {{160, 300}});
  framesUntil([&] { return bug->biting(); }, 50);
  const auto& view = bug->view().animationView();
  const auto hit = [&] {
    touch(viewOf(*bug).x, viewOf(*bug).y);
    touch(viewOf(*bug).x, viewOf(*bug).y, engine::TouchPhase::ended);
    step();
  };
  hit();
  EXPECT_EQ(view->timeline(), "timeline_toughMosquito2Biting");
  EXPECT_TRUE(bug->biting());
  hit();
  EXPECT_EQ(view->timeline(), "timeline_toughMosquito3Biting");
  EXPECT_TRUE(swats->empty());
  hit();
  EXPECT_EQ(swats->size(), 1U);
  // The third hit ends the active state, but the bug stays awake while its death plays, so the two
  // flags differ here.
  EXPECT_FALSE(bug->active());
  EXPECT_TRUE(bug->awake());
  hit();  // the dying bug no longer listens
  EXPECT_EQ(bug->hits(), 3);
}

// The touches land with no frame between them. Malaria dies at its second hit, so the third finger
// finds a dying bug and is not counted.
TEST_F(BugTest, SeveralFingersOnOneBugCountOneHitPerBegin) {
  const auto bug = make(BugKind::malaria);
  bug->launch(150, 300, {{160, 300}});
  framesUntil([&] { return bug->biting(); }, 100);
  auto swats = record("swat");
  for (int finger = 1; finger <= 3; ++finger) touch(viewOf(*bug).x, viewOf(*bug).y, {}, finger);
  step();
  EXPECT_EQ(bug->hits(), 2);
  EXPECT_EQ(swats->size(), 1U);
}

TEST_F(BugTest, TheThreeKillCausesAgainstAMosquitoAndABee) {
  struct Case {
    BugKind kind;
    KillCause cause;
    bool swat;
    bool coin;
    bool hiddenAtOnce;
    bool beeLine;
  };
  // For a mosquito, swat and bomb both send a swat event and pay a coin. For a bee, the swat sends
  // the event with a voice line in place of the coin, and the bomb sends nothing. Replay is silent
  // and hides both kinds at once.
  const std::array<Case, 6> cases{{
      {BugKind::mosquito, KillCause::swat, true, true, false, false},
      {BugKind::mosquito, KillCause::bugBomb, true, true, false, false},
      {BugKind::mosquito, KillCause::replay, false, false, true, false},
      {BugKind::bee, KillCause::swat, true, false, false, true},
      {BugKind::bee, KillCause::bugBomb, false, false, false, false},
      {BugKind::bee, KillCause::replay, false, false, true, false},
  }};
  for (const Case& c : cases) {
    const auto bug = make(c.kind);
    auto swats = record("swat");
    // Both lists belong to the fixture and would carry the previous case's entries into these
    // counts.
    coins.clear();
    voices.clear();
    bug->launch(100, 100, {{160, 300}});
    step(3);
    bug->kill(c.cause);
    const std::string name =
        std::string(bugKindName(c.kind)) + " " + std::to_string(static_cast<int>(c.cause));
    EXPECT_EQ(swats->size(), c.swat ? 1U : 0U) << name;
    if (c.swat) {
      EXPECT_EQ(swats->front().targetObject, bug->view().group()) << name;
    }
    EXPECT_EQ(coins.size(), c.coin ? 1U : 0U) << name;
    EXPECT_EQ(bug->awake(), !c.hiddenAtOnce) << name;
    const std::vector<VoiceRequest> beeLine{{"bee", 0, true}};
    EXPECT_EQ(voices == beeLine, c.beeLine) << name;
    runFor(3000);
    EXPECT_FALSE(bug->awake()) << "asleep once its death has played: " << name;
    EXPECT_FALSE(viewOf(*bug).isVisible) << name;
  }
}

TEST_F(BugTest, AGloveUseLeftSparesTheBeeLine) {
  lib_->registry.setVar({.key = "rarudu", .value = 1, .replace = true});
  const auto bug = make(BugKind::bee);
  bug->launch(100, 100, {{160, 300}});
  bug->kill(KillCause::swat);
  EXPECT_TRUE(voices.empty());
}

// Launched at the bottom edge, the bug has no fall left to play, so 600 ms are enough for it to be
// asleep.
TEST_F(BugTest, ABugBelowTheFallsEndFallsOnTheNextUpdate) {
  const auto bug = make(BugKind::mosquito);
  bug->launch(160, screen().screenBottom, {{160, screen().screenBottom}});
  bug->kill(KillCause::bugBomb);
  runFor(300 + 200 + 100);
  EXPECT_FALSE(bug->awake());
}

// Flying away does not cut a hover short. The speed factor doubles from 0.08 to 0.16 at once, yet
// after 3 + 20 = 23 frames the bug is still inside its 30-frame hover and has not moved.
TEST_F(BugTest, FlyingAwayFinishesTheHoverThenLeavesAtTwiceTheSpeedAndSleeps) {
  const double cx = screen().centerX;
  const auto bug = make(BugKind::mosquito);
  bug->launch(cx - 15, 240, {{cx - 25, 240, 30}, {cx - 10, 240}});
  step(3);
  ASSERT_TRUE(bug->hovering());
  bug->flyAway(-300, 240);
  EXPECT_DOUBLE_EQ(bug->speedFactor(), 0.16);
  const double held = bug->flightPosition().x;
  step(20);
  EXPECT_DOUBLE_EQ(bug->flightPosition().x, held);
  EXPECT_GT(framesUntil([&] { return !bug->awake(); }), 0);
  EXPECT_LT(bug->flightPosition().x, -200);
}

TEST_F(BugTest, TouchesOnAFlyingAwayBugPassThrough) {
  const auto bug = make(BugKind::mosquito);
  bug->launch(150, 300, {{160, 300}});
  framesUntil([&] { return bug->biting(); }, 100);
  bug->flyAway(-300, 300);
  touch(viewOf(*bug).x, viewOf(*bug).y);
  step();
  EXPECT_EQ(bug->hits(), 0);
  EXPECT_TRUE(bug->active());
}

TEST_F(BugTest, ADeathInsideItsOwnBiteTakesEffectFromTheNextFrame) {
  const auto bug = make(BugKind::mosquito);
  auto bites = record("bite");
  // Changes the bug's state while it is still sending its own bite. That bite is still recorded,
  // but the next frame must not bring the second one that a biting bug would otherwise send.
  auto flyAway = bus_.addEventListener("bite", [&](const Event&) { bug->flyAway(-300, 300); });
  bug->launch(150, 300, {{160, 300}});
  framesUntil([&] { return !bites->empty(); }, 100);
  step();
  EXPECT_EQ(bites->size(), 1U);
  EXPECT_FALSE(bug->biting());
}

class BugBuzzTest : public BugTest {
 protected:
  // Counts exact matches in the log since it was last cleared.
  int stopsOf(int channel) const {
    const std::string stop = "stop " + std::to_string(channel);
    return static_cast<int>(std::count(device_->calls().begin(), device_->calls().end(), stop));
  }
};

// The bombed bug gives up channel 5 at once, and the second bug takes it while the first is still
// falling. A stop sent as the first falls asleep would cut the second bug's buzz.
TEST_F(BugBuzzTest, ABugBombFallNeverSilencesTheBugThatTookTheChannel) {
  const auto first = make(BugKind::mosquito);
  const auto second = make(BugKind::mosquito);
  first->launch(100, 100, {{160, 300}});
  ASSERT_EQ(first->channel(), 5);
  step();
  first->kill(KillCause::bugBomb);
  second->launch(100, 100, {{160, 300}});
  ASSERT_EQ(second->channel(), 5);
  device_->clearCalls();
  runFor(3000);
  EXPECT_FALSE(first->awake());
  EXPECT_EQ(stopsOf(5), 0);
  EXPECT_TRUE(engine_->audio().isPlaying(5));
}

TEST_F(BugBuzzTest, AShortSplatGivesTheChannelUpBeforeTheSleep) {
  const auto first = make(BugKind::mosquito);
  const auto second = make(BugKind::mosquito);
  first->launch(100, 100, {{160, 300}});
  step();
  first->kill(KillCause::swat);
  // The splat plays on the buzz's channel. Its end frees 5 while the bug is still dying, so the
  // later sleep must not stop a channel the bug no longer holds.
  device_->finish(5);  // the splat ends before the 300 ms death
  step();
  second->launch(100, 100, {{160, 300}});
  ASSERT_EQ(second->channel(), 5);
  device_->clearCalls();
  runFor(500);
  EXPECT_FALSE(first->awake());
  EXPECT_EQ(stopsOf(5), 0);
}

TEST_F(BugBuzzTest, ABugLaunchedWithSoundOffLeavesTheChannelToTheNextBug) {
  lib_->registry.setVar({.key = "sfx", .value = false, .replace = true});
  const auto silent = make(BugKind::mosquito);
  silent->launch(100, 100, {{160, 300}});
  EXPECT_FALSE(silent->channel());
  lib_->registry.setVar({.key = "sfx", .value = true, .replace = true});
  const auto buzzing = make(BugKind::mosquito);
  buzzing->launch(100, 100, {{160, 300}});
  ASSERT_EQ(buzzing->channel(), 5);
  step();

  // This bug holds no channel, so its splat must find one: the buzz has 5, which leaves 6 as the
  // next.
  silent->kill(KillCause::swat);
  EXPECT_EQ(stopsOf(5), 0);
  EXPECT_EQ(engine_->audio().soundOn(5), services().sounds.buzz(BugKind::mosquito));
  EXPECT_EQ(silent->channel(), 6) << "its splat takes a free channel";
}

TEST_F(BugBuzzTest, WithNoFreeChannelTheBugHoldsNoneAndMakesNoAudioCall) {
  const auto filler = engine_->audio().loadSound("sfx_mosquito.mp3");
  // Bugs take channels from 5 up, so endless loops on these leave none to hand out.
  for (int channel = 5; channel <= engine::kChannelCount; ++channel)
    engine_->audio().play(filler, {.channel = channel, .loops = -1});
  const auto bug = make(BugKind::mosquito);
  device_->clearCalls();
  bug->launch(100, 100, {{160, 300}});
  step(5);
  bug->kill(KillCause::replay);
  EXPECT_FALSE(bug->channel());
  for (const std::string& call : device_->calls())
    EXPECT_EQ(call.find("play"), std::string::npos) << call;
  EXPECT_EQ(stopsOf(0), 0);
}

TEST_F(BugBuzzTest, ABugThatGoesWhileDyingStopsItsSoundAndLeavesNothingBehind) {
  auto bug = make(BugKind::mosquito);
  bug->launch(100, 100, {{160, 300}});
  step();
  bug->kill(KillCause::swat);
  device_->clearCalls();
  // Destruction must also cancel the rest of the death: 500 ms outlast its 300 ms, yet the sleep
  // count stays at the 1 from construction.
  bug.reset();
  EXPECT_EQ(stopsOf(5), 1) << "the splat is cut";
  runFor(500);
  EXPECT_EQ(sleeps, 1) << "the death tween ended with the bug";
  EXPECT_FALSE(engine_->audio().isPlaying(5));
}

// At the launch the distance to the centre is zero, where a volume divided by that distance would
// not be finite.
TEST_F(BugBuzzTest, ABugLaunchedAtTheCentreHasAFiniteVolume) {
  const auto bug = make(BugKind::mosquito);
  bug->launch(screen().centerX, screen().centerY, {{100, 100}});
  step(3);
  EXPECT_TRUE(std::isfinite(engine_->audio().getVolume(5)));
  EXPECT_DOUBLE_EQ(engine_->audio().getVolume(5), 1);
}

}  // namespace
}  // namespace game
