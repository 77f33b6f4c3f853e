/*
 * Tests the voice line player, which sounds one line at a time and guards it with a hold. A play
 * request sends a "talk" start, the end of the line sends a stop, and the player becomes free once
 * the hold that follows has run out. Requests in between are dropped unless forced. Fake device
 * calls show which files were loaded, and finish() stands for a line reaching its end.
 */
#include "sfx.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "PlayFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class SfxTest : public PlayFixture {
 protected:
  /// The voice files loaded so far, in order ("ouch17.mp3").
  std::vector<std::string> linesLoaded() const {
    static const std::regex load(R"(load sound .*/sfx/([A-Za-z]+[0-9]+\.mp3) id=\d+)");
    std::vector<std::string> lines;
    std::smatch match;
    for (const std::string& call : device_->calls())
      if (std::regex_match(call, match, load)) lines.push_back(match[1]);
    return lines;
  }
  /// Lets the sounding line play out and the player release it.
  void endLine() {
    // Dereferencing an empty channel below would be undefined, so a helper call without a sounding
    // line stops here.
    ASSERT_TRUE(sfx_.channel());
    device_->finish(*sfx_.channel());
    // The first frame notices the end and starts the hold; the second lets a short hold of about 1
    // ms expire.
    engine_->stepFrame();
    engine_->stepFrame();
  }
  void setSfx(bool on) { lib_->registry.setVar({.key = "sfx", .value = on, .replace = true}); }

  std::vector<std::string> talks_;
  // Declared after talks_ so that it is destroyed first, and before sfx_ so that it already
  // listens when the player is built.
  engine::Subscription talkRecorder_ = bus_.addEventListener("talk", [this](const Event& event) {
    talks_.push_back(event.get("start").isSet() ? "start" : "stop");
  });
  Sfx sfx_{foundation_};
};

TEST_F(SfxTest, ACategoryPlaysEveryLineOnceBeforeACycleRepeats) {
  for (int i = 0; i < 5; ++i) {
    sfx_.play("bee");
    endLine();
  }
  const auto cycle = linesLoaded();
  // A set drops repeats, so size 5 means that the five requests loaded five different files.
  EXPECT_EQ(std::set<std::string>(cycle.begin(), cycle.end()).size(), 5u);
  sfx_.play("bee");
  EXPECT_EQ(linesLoaded().size(), 6u);
}

TEST_F(SfxTest, EveryServedLineSendsOneStartAndOneStop) {
  sfx_.play("falling", 100, true);
  EXPECT_THAT(talks_, ElementsAre("start"));
  endLine();
  EXPECT_THAT(talks_, ElementsAre("start", "stop"));
}

TEST_F(SfxTest, AHeldPlayerDropsRequestsUntilTheHoldAfterTheLineHasPassed) {
  sfx_.play("mosquito", 5000);
  sfx_.play("mosquito", 5000);
  // The hold starts when the line ends, not when it is requested. The request before this falls in
  // the line, the one after it in the hold, and both are dropped.
  endLine();
  sfx_.play("mosquito", 5000);
  EXPECT_EQ(linesLoaded().size(), 1u);
  runFor(5000);
  EXPECT_TRUE(sfx_.canPlay());
  sfx_.play("mosquito", 5000);
  EXPECT_EQ(linesLoaded().size(), 2u);
}

TEST_F(SfxTest, AForcedLineCutsTheSoundingOneAndCancelsItsHold) {
  sfx_.play("mosquito", 5000);
  const int bite = *sfx_.channel();
  sfx_.play("falling", 100, true);
  EXPECT_THAT(device_->calls(), ::testing::Contains("stop " + std::to_string(bite)));
  EXPECT_EQ(linesLoaded().size(), 2u);
  // The cut line sends no stop, so a listener can see two starts in a row.
  EXPECT_THAT(talks_, ElementsAre("start", "start"));
  engine_->stepFrame();
  EXPECT_THAT(talks_, ElementsAre("start", "start")) << "the cut line reports no end";
  endLine();
  // 100 ms is the forced line's hold; the 5000 ms of the cut line would still block the player
  // here.
  runFor(100);
  EXPECT_TRUE(sfx_.canPlay());
}

// The waiting release belongs to the first line. If it freed whichever line came next, canPlay
// would turn true within the 100 ms while the cough is still sounding.
TEST_F(SfxTest, TheReleaseOfAnEarlierLineNeverFreesAForcedLineThatFollowedIt) {
  sfx_.play("powerup");
  device_->finish(*sfx_.channel());
  engine_->stepFrame();  // the line ends; its 1 ms release waits
  sfx_.play("coughing", 3000, true);
  const int cough = *sfx_.channel();
  runFor(100);
  EXPECT_FALSE(sfx_.canPlay());
  EXPECT_TRUE(lib_->engine.audio().isPlaying(cough));
  sfx_.play("powerup");
  EXPECT_EQ(linesLoaded().size(), 2u);
}

TEST_F(SfxTest, ALineThatCannotSoundEndsAtOnce) {
  // No such file exists, so start and stop both come inside the play call and the player cannot
  // get stuck waiting for an end.
  sfx_.init("broken", {"sfx/noSuchLine.mp3"});
  sfx_.play("broken", 0);
  EXPECT_THAT(talks_, ElementsAre("start", "stop"));
  engine_->stepFrame();
  EXPECT_TRUE(sfx_.canPlay());
}

TEST_F(SfxTest, WithSoundEffectsOffLinesStillTalkAndReleaseAfterTheirHold) {
  setSfx(false);
  sfx_.play("coughing", 3000, true);
  EXPECT_THAT(talks_, ElementsAre("start", "stop"));
  EXPECT_TRUE(linesLoaded().empty());
  // With no sound to wait for, the 3000 ms hold counts from the request: still held at 2900, free
  // by 3100.
  runFor(2900);
  EXPECT_FALSE(sfx_.canPlay());
  runFor(200);
  EXPECT_TRUE(sfx_.canPlay());
}

TEST_F(SfxTest, UnknownAndUnpreparedCategoriesAreIgnored) {
  sfx_.play("malaria", 5000);
  // "weak" becomes known only through prepareGame, after which the same request plays.
  sfx_.play("weak", 5000);
  EXPECT_TRUE(talks_.empty());
  sfx_.prepareGame();
  sfx_.play("weak", 5000);
  EXPECT_THAT(talks_, ElementsAre("start"));
}

TEST_F(SfxTest, PeriodicTalkingPlaysAfterTheFirstWaitThenEveryWait) {
  // These waits are in seconds, unlike the milliseconds of play and runFor: the first line is due
  // at 10000 ms.
  sfx_.startTalking("sitting", 10, 10);
  runFor(9900);
  EXPECT_TRUE(talks_.empty());
  runFor(200);
  EXPECT_THAT(talks_, ElementsAre("start"));
  endLine();
  runFor(10000);
  EXPECT_EQ(linesLoaded().size(), 2u);
}

TEST_F(SfxTest, StopTalkingCancelsThePendingTickAndAPendingHold) {
  sfx_.startTalking("sitting", 10, 10);
  sfx_.stopTalking();
  // Covers two waits of ten seconds, so a tick that merely came late would show up as well.
  runFor(25000);
  EXPECT_TRUE(talks_.empty());

  sfx_.play("coughing", 3000);
  endLine();
  sfx_.stopTalking();
  runFor(5000);
  EXPECT_FALSE(sfx_.canPlay()) << "the hold was cancelled, so only a prepare frees it";
  sfx_.prepareGame();
  EXPECT_TRUE(sfx_.canPlay());
}

// Preparing the category again does not cancel the timer directly; the tick finds the change and
// ends without playing.
TEST_F(SfxTest, APrepareEndsPeriodicTalkingAtItsNextTick) {
  sfx_.startTalking("sitting", 10, 10);
  sfx_.prepare("sitting");
  runFor(25000);
  EXPECT_TRUE(talks_.empty());
}

}  // namespace
}  // namespace game
