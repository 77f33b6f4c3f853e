/*
 * Checks the rules that turn bus events into score, health, sound, saved coins and leaderboard
 * entries. GameTest wires Game to its collaborators directly and feeds it single events, with the
 * distance text and the pickup drop replaced by test hooks. GameRunTest plays a whole run through
 * the App, where the modules answer one another's events. In both, "begin" arms a run, "dead"
 * banks it, and the results are read from the ledger, the registry and the in-memory files.
 */
#include "game.h"

#include <gmock/gmock.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "AppFixture.h"
#include "EntryModule.h"
#include "PlayFixture.h"
#include "QuarnelLib/DataFile.h"
#include "dude.h"
#include "util/ValueNumber.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class GameTest : public PlayFixture {
 protected:
  GameTest() {
    camera_.init();
    lib_->registry.Defaults(EntryModule::persistedDefaults());
    timeline_.listen();
    rules_.listen();
    // The hook is asked for the text when it is needed, so a test sets distance_ just before it
    // sends "dead".
    rules_.setDistanceText([this] { return distance_; });
    // A drop is kept as its kind and the half of the screen it fell on. An x exactly at the centre
    // counts as left.
    rules_.setPickupDrop([this](std::string_view kind, double x, double) {
      drops_.push_back(std::string(kind) + (x > lib_->screen.centerX ? " right" : " left"));
    });
  }

  void begin() {
    man_.init();
    send({.name = "begin"});
  }
  // The bug is a bare group: the type travels in the event, and the group supplies the position
  // that decides whether a pickup may drop.
  void swat(const char* kind, double x = 100) {
    auto bug = lib_->display.newGroup();
    bug->x = x;
    send({.name = "swat", .fields = {{"type", kind}}, .targetObject = bug});
  }
  void setVar(const char* key, engine::Value value) {
    lib_->registry.setVar({.key = key, .value = std::move(value), .replace = true});
  }
  double var(const char* key) const { return numberOf(lib_->registry.getVar(key)); }
  double health() const { return ledger_.getVar("health").number(); }
  double coins() const { return ledger_.getInventory("coins").number(); }
  /// The scores of a board in leaderboards.json, in the order submitted.
  std::vector<double> board(const char* number) const {
    std::vector<double> scores;
    const auto file = files_->readDocument("leaderboards.json");
    // Before the first submission there is no file, and that reads as an empty list, the same as a
    // board without entries.
    if (!file) return scores;
    const auto boards = nlohmann::json::parse(*file);
    // boards is const, and operator[] on a const json must not be given a missing key, so
    // contains() has to come first.
    if (boards.contains(number))
      for (const auto& entry : boards[number]) scores.push_back(entry["score"]);
    return scores;
  }

  std::string distance_ = "00000 ft";
  std::vector<std::string> drops_;
  Timeline timeline_{foundation_};
  Sfx voice_{foundation_};
  CoinMultiplier multiplier_{foundation_};
  Game rules_{foundation_, voice_, multiplier_, man_};
  Dude man_{foundation_, timeline_, voice_};
};

TEST_F(GameTest, ASwatEarnsItsKindsCoinsTimesTheMultiplier) {
  struct Case {
    const char* kind;
    bool duplicator, quadralator;
    double coins;
  };
  begin();
  // The duplicator doubles and the quadralator multiplies by four, and together they multiply by
  // eight: 10 becomes 80 and 30 becomes 240. The duplicator alone turns 20 into 40.
  for (const Case c : {Case{"mosquito", false, false, 10}, Case{"malaria", false, false, 20},
                       Case{"toughMosquito", false, false, 30}, Case{"mosquito", true, true, 80},
                       Case{"toughMosquito", true, true, 240}, Case{"malaria", true, false, 40}}) {
    setVar("duplicator", c.duplicator);
    setVar("quadralator", c.quadralator);
    // The multiplier is refreshed after the registry changes and before the swat, so the swat is
    // paid at the new rate.
    multiplier_.updateMultiplier();
    // The score keeps growing over the cases, so the gain is taken as a difference.
    const double before = ledger_.getScore();
    swat(c.kind);
    EXPECT_EQ(ledger_.getScore() - before, c.coins) << c.kind;
  }
}

TEST_F(GameTest, ABeeStingsForTwentyFiveWithARedFlashUnlessTheGloveTakesIt) {
  begin();
  std::vector<double> reported;
  auto healthEvents = bus_.addEventListener(
      "health", [&](const Event& e) { reported.push_back(e.get("health").number()); });
  ledger_.addToInventory("rarudu", 1, true);
  // The glove is held in two places, the inventory and the registry. The first bee must clear
  // both, and the arm must go back to its bare timeline.
  setVar("rarudu", 1);
  man_.changeView("rightArm");
  ASSERT_EQ(man_.rightArm()->timeline(), "timeline_guyWalkingRightArmRarUdu");
  // A flash is a Rect placed directly on the stage, so counting the Rects there shows whether one
  // was added.
  auto flashes = [this] {
    return std::ranges::count_if(engine_->stage().children(), [](const auto& child) {
      return dynamic_cast<const engine::Rect*>(child.get()) != nullptr;
    });
  };
  const auto shown = flashes();
  swat("bee");
  EXPECT_EQ(health(), 100);
  EXPECT_EQ(var("rarudu"), 0);
  EXPECT_EQ(ledger_.getInventory("rarudu"), engine::Value(0));
  EXPECT_EQ(man_.rightArm()->timeline(), "timeline_guyWalkingRightArm");
  EXPECT_EQ(flashes(), shown) << "no flash";
  EXPECT_EQ(ledger_.getScore(), 0) << "a bee earns nothing";

  swat("bee");
  EXPECT_EQ(health(), 75);
  // One report for two bees: the sting the glove took did not touch the health, so no event was
  // sent for it.
  EXPECT_THAT(reported, ElementsAre(75));
  // The newest child of the stage is the last one, which is the flash if the sting has just drawn
  // it.
  auto flash = std::dynamic_pointer_cast<engine::Rect>(engine_->stage().children().back());
  ASSERT_TRUE(flash);
  EXPECT_DOUBLE_EQ(flash->width(), lib_->screen.screenWidth);
  runFor(550);
  EXPECT_TRUE(flash->isRemoved());
}

TEST_F(GameTest, ASwatThatNamesNoBugKindEarnsNothingCountsNoBugAndSaysSo) {
  begin();
  // Three counted swats from 149 would start at 149, 150 and 151, and right of the centre the last
  // of them would drop a pickup. An empty drops_ therefore shows that none was counted.
  setVar("bugsSquashed", 149);
  // The kinds are matched exactly: a misspelling and a capital letter both fail, just as the
  // number 3 below does.
  for (const char* kind : {"mosqito", "Bee", ""}) swat(kind, lib_->screen.centerX + 50);
  send({.name = "swat", .fields = {{"type", 3}}});
  EXPECT_EQ(ledger_.getScore(), 0);
  EXPECT_EQ(health(), 100) << "not taken for a bee either";
  EXPECT_EQ(var("bugsSquashed"), 149);
  EXPECT_TRUE(drops_.empty());
  EXPECT_THAT(out_, ::testing::HasSubstr(
                        "Ignored a \"swat\" whose type names no bug kind: \"mosqito\".\n"));
  EXPECT_THAT(out_, ::testing::HasSubstr("no bug kind: 3.\n"));
}

TEST_F(GameTest, SetHealthCapsAtAHundredAndAlwaysReports) {
  int reports = 0;
  auto healthEvents = bus_.addEventListener("health", [&](const Event&) { ++reports; });
  // The second argument makes the value relative: 100 + 50 is capped at 100. With false the value
  // replaces the health, so it becomes 20.
  rules_.setHealth(50, true);
  EXPECT_EQ(health(), 100);
  rules_.setHealth(20, false);
  EXPECT_EQ(health(), 20);
  // The capped call left the health at 100 and still sent its event, so listeners must expect
  // reports without a change.
  EXPECT_EQ(reports, 2);
}

TEST_F(GameTest, AfterOneHundredAndFiftyBugsTheNextSwatRightOfCentreDropsAPickup) {
  begin();
  const double centre = lib_->screen.centerX;
  setVar("bugsSquashed", 148);
  // The count goes from 148 to 149, 150 and 151 without a drop: the first swat comes too early,
  // the second is on the left, and the third is on the centre line, which does not count as right.
  swat("mosquito", centre + 50);
  swat("mosquito", centre - 50);
  swat("mosquito", centre);
  EXPECT_TRUE(drops_.empty());
  EXPECT_EQ(var("bugsSquashed"), 151);
  swat("malaria", centre + 1);
  ASSERT_EQ(drops_.size(), 1u);
  EXPECT_THAT(drops_[0], ::testing::EndsWith(" right"));
  // The swat that drops the pickup resets the count and is not counted itself, so the next one
  // makes it 1.
  EXPECT_EQ(var("bugsSquashed"), 0);
  swat("mosquito", centre + 50);
  EXPECT_EQ(var("bugsSquashed"), 1);
  lib_->registry.Save();
  EXPECT_THAT(*files_->readDocument("data.txt"), ::testing::HasSubstr("bugsSquashed=1~"))
      << "a count added to from 0 is persisted";
}

TEST_F(GameTest, ABiteDrawsALineChosenByTheHealthBeforeIt) {
  struct Case {
    double health;
    const char* kind;
    const char* category;  ///< null: silent
  };
  begin();
  // From 50 up a mosquito bite draws the line of its own kind. Above 10 and below 50 the line is
  // "weak" for either mosquito, and at 10 there is none. Malaria is silent at 50, and an unknown
  // kind is silent even in the weak range.
  for (const Case c : {Case{100, "toughMosquito", "toughMosquito"},
                       Case{50, "mosquito", "mosquito"}, Case{50, "malaria", nullptr},
                       Case{49, "mosquito", "weak"}, Case{10.5, "toughMosquito", "weak"},
                       Case{10, "mosquito", nullptr}, Case{49, "mosqito", nullptr}}) {
    voice_.prepareGame();  // frees the player between cases
    // Without clearing the calls, a silent case would find the sound loaded by an earlier one.
    device_->clearCalls();
    ledger_.setVar("health", c.health, true);
    send({.name = "bite", .fields = {{"type", c.kind}}});
    std::string loaded;
    for (const auto& call : device_->calls())
      if (call.starts_with("load sound")) loaded = call;
    if (!c.category) {
      EXPECT_EQ(loaded, "") << c.health << " " << c.kind;
      continue;
    }
    bool fromCategory = false;
    // A line may be any file of its category, so one match is enough. The slash and the space
    // bound the name, so a file whose name merely contains another's does not match.
    for (const auto& file : Sfx::categoryFiles(c.category))
      fromCategory |= loaded.find("/" + file + " ") != std::string::npos;
    EXPECT_TRUE(fromCategory) << c.health << " " << c.kind << ": " << loaded;
  }
}

TEST_F(GameTest, DeathKeepsTheBestDistanceSubmitsBothBoardsAndBanksTheRun) {
  setVar("duplicator", true);
  multiplier_.updateMultiplier();
  setVar("bestScore", 200);
  begin();
  // Malaria earns 20, doubled to 40. The 950 scored next goes in as it is, which makes 990.
  swat("malaria");  // 40 with the multiplier
  ledger_.score(950);
  distance_ = "00123 ft";
  send({.name = "dead"});
  EXPECT_EQ(var("bestScore"), 200) << "not beaten";
  // The distance board is filled at the death itself, with "00123 ft" read as 123. The coin board
  // follows within the next second.
  EXPECT_THAT(board("3812932"), ElementsAre(123));
  EXPECT_TRUE(board("4126896").empty());
  EXPECT_EQ(coins(), 990) << "banked as earned, not multiplied again";
  runFor(1000);
  // The coin board gets a tenth of the score, 990 * 0.1 = 99, compared with a tolerance because
  // 0.1 has no exact binary form.
  EXPECT_THAT(board("4126896"), ElementsAre(::testing::DoubleNear(99, 1e-9)));
  EXPECT_THAT(*files_->readDocument("data.txt"), ::testing::HasSubstr("coins=990~"));

  distance_ = "00250 ft";
  send({.name = "dead"});
  EXPECT_EQ(var("bestScore"), 250);
}

TEST_F(GameTest, ADeathWithAScoreFileNestedTooDeepBanksTheRunAndKeepsTheFile) {
  // The nesting is far past the limit of 64 levels, so the parser has to refuse it instead of
  // following it down. The death must still bank the 70 coins and submit the distance.
  const std::string deep = "{\"1\": " + std::string(300000, '[') + std::string(300000, ']') + "}";
  files_->writeDocument("leaderboards.json", deep);
  begin();
  ledger_.score(70);
  distance_ = "00042 ft";
  send({.name = "dead"});
  EXPECT_EQ(coins(), 70);
  EXPECT_EQ(files_->readDocument("leaderboards.json.damaged"), deep);
  EXPECT_THAT(board("3812932"), ElementsAre(42)) << "a fresh file";
}

TEST_F(GameTest, ADeathAfterARevivePaysOnlyWhatWasEarnedSinceTheFirst) {
  begin();
  ledger_.score(100);
  distance_ = "00040 ft";
  send({.name = "dead"});
  ASSERT_EQ(coins(), 100);
  // The delayed coin score is the one call pending after a death, and it must leave the list once
  // it has been sent.
  EXPECT_EQ(rules_.pendingCalls(), 1U);
  runFor(1000);
  EXPECT_EQ(rules_.pendingCalls(), 0U) << "a sent score leaves nothing behind";
  send({.name = "reset"});
  ledger_.score(50);
  distance_ = "00090 ft";
  send({.name = "dead"});
  // The score stands at 150 and 100 of it was banked at the first death, so this death adds 50.
  // Paying the whole score again would give 250.
  EXPECT_EQ(coins(), 150);
  runFor(1000);
  EXPECT_EQ(rules_.pendingCalls(), 0U);
  EXPECT_THAT(board("3812932"), ElementsAre(40, 90));
  EXPECT_THAT(board("4126896"), ElementsAre(10, 15)) << "the boards still get the whole run";

  // Cleaning the game also forgets how much was banked. The next run earns 30, less than the 100
  // and 150 banked before, and still pays all of it: 150 + 30 = 180.
  send({.name = "clean", .fields = {{"target", "game"}}});
  begin();
  ledger_.score(30);
  send({.name = "dead"});
  EXPECT_EQ(coins(), 180) << "a new run banks from nothing";
}

TEST_F(GameTest, PauseSilencesAndStopsTheFrameLoopAndResumeBringsThemBack) {
  begin();
  // The title track is set here so that the check after the pause can show the path going back to
  // the game track.
  setVar("musicPath", "mp3_titleMusic.mp3");
  auto& audio = lib_->engine.audio();
  send({.name = "pause"});
  EXPECT_EQ(var("volume"), 0);
  EXPECT_TRUE(loop_.getState().isPaused);
  EXPECT_EQ(lib_->registry.getVar("musicPath"), engine::Value("mp3_gameMusic.mp3"));
  // The volume is given 300 ms to reach zero, whereas after "resume" it is expected back at once.
  // Channels 1 and 32 are sampled to show that the change is not limited to one channel.
  runFor(300);
  EXPECT_EQ(audio.getVolume(1), 0);
  EXPECT_EQ(audio.getVolume(32), 0);
  send({.name = "resume"});
  EXPECT_EQ(var("volume"), 1);
  EXPECT_FALSE(loop_.getState().isPaused);
  EXPECT_EQ(audio.getVolume(3), 1);
  EXPECT_EQ(audio.getVolume(32), 1);
}

TEST_F(GameTest, TransitionsCleanAndCrossFadeToTheirTrack) {
  std::vector<std::string> cleans;
  auto cleanEvents = bus_.addEventListener(
      "clean", [&](const Event& e) { cleans.push_back(e.get("target").text()); });
  // A completed change to the game cleans the menu, and the start of a change to the title cleans
  // the game. Each sets its track in the same step.
  send({.name = "transition", .fields = {{"target", "game"}, {"phase", "complete"}}});
  EXPECT_EQ(lib_->registry.getVar("musicPath"), engine::Value("mp3_gameMusic.mp3"));
  send({.name = "transition", .fields = {{"target", "title"}, {"phase", "start"}}});
  EXPECT_EQ(lib_->registry.getVar("musicPath"), engine::Value("mp3_titleMusic.mp3"));
  EXPECT_THAT(cleans, ElementsAre("menu", "game"));
  std::vector<std::string> streams;
  for (const auto& call : device_->calls())
    if (call.starts_with("load stream")) streams.push_back(call.substr(call.rfind('/') + 1));
  EXPECT_THAT(streams, ElementsAre(::testing::StartsWith("mp3_gameMusic.mp3"),
                                   ::testing::StartsWith("mp3_titleMusic.mp3")));
}

TEST_F(GameTest, TheCleanOfTheGameResetsTheRunAndDropsThePlayHandlers) {
  begin();
  ledger_.score(70);
  ledger_.setVar("health", 30, true);
  send({.name = "clean", .fields = {{"target", "menu"}}});
  // A clean aimed at the menu leaves the run alone. The one for the game drops the play handlers,
  // but "begin" is still heard and arms them again.
  EXPECT_TRUE(rules_.listening());
  send({.name = "clean", .fields = {{"target", "game"}}});
  EXPECT_FALSE(rules_.listening());
  EXPECT_EQ(ledger_.getScore(), 0);
  EXPECT_EQ(health(), 100);
  EXPECT_FALSE(loop_.getState().isRunning);
  swat("mosquito");
  EXPECT_EQ(ledger_.getScore(), 0);
  begin();
  EXPECT_TRUE(loop_.getState().isRunning);
  swat("mosquito");
  EXPECT_EQ(ledger_.getScore(), 10);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// A whole run through the App: started as the title menu starts one, walked, swatted and
/// bitten to death by the real modules.
class GameRunTest : public AppFixture {
 protected:
  GameRunTest() {
    start();
    app_->loadTitleModules();
    app_->foundation().camera.init();
  }

  // The man is placed and tracked by the camera before "begin", and prepareGame() follows it. The
  // completed transition comes last and brings in the game music, which the test later finds among
  // the loaded sounds.
  void startRun() {
    const ScreenMetrics& screen = app_->lib().screen;
    auto& camera = app_->foundation().camera;
    auto man = modules().man().init();
    man->x = screen.screenLeft;
    man->y = screen.screenBottom * 0.6;
    camera.add(man);
    camera.track(man);
    app_->bus().dispatchEvent({.name = "begin"});
    modules().sfx().prepareGame();
    app_->bus().dispatchEvent(
        {.name = "transition", .fields = {{"target", "game"}, {"phase", "complete"}}});
  }
  GameModules& modules() { return *app_->modules(); }
  // Reads the data file rather than the registry, so a value counts only once it has been
  // persisted.
  [[nodiscard]] engine::Value saved(std::string_view key) const {
    return decodeDataFile(dataFile()).table.get(key);
  }
  [[nodiscard]] nlohmann::json boards() const {
    return nlohmann::json::parse(files_->readDocument("leaderboards.json").value_or("{}"));
  }
  /// The file names the audio device loaded, in order.
  std::vector<std::string> loaded() {
    std::vector<std::string> names;
    for (const auto& call :
         dynamic_cast<engine::HeadlessAudioDevice&>(engine().audioDevice()).calls()) {
      if (!call.starts_with("load ")) continue;
      // The name runs from the last slash to the next space; a call without a space after the name
      // is taken to its end.
      const auto name = call.substr(call.rfind('/') + 1);
      names.push_back(name.substr(0, name.find(' ')));
    }
    return names;
  }
  static bool anyOf(const std::vector<std::string>& names, std::string_view category) {
    for (const auto& file : Sfx::categoryFiles(category))
      if (std::ranges::find(names, file.substr(file.find('/') + 1)) != names.end()) return true;
    return false;
  }
};

TEST_F(GameRunTest, ARunWalksScoresAndAtDeathBanksTheCoinsAndKeepsTheDistance) {
  startRun();
  runFor(2500);
  const double walked = modules().man().view()->x;
  EXPECT_GT(walked, 300);
  for (const char* kind : {"mosquito", "malaria", "toughMosquito"}) {
    auto bug = app_->lib().display.newGroup();
    app_->bus().dispatchEvent({.name = "swat", .fields = {{"type", kind}}, .targetObject = bug});
  }
  // The three swats alone earn 10 + 20 + 30 = 60.
  ASSERT_GE(app_->ledger().getScore(), 60);

  // A score is never negative here, so -1 means that no death has been heard yet and ends the loop
  // below once it is replaced.
  double scoreAtDeath = -1;
  std::string distanceAtDeath;
  // Score and distance are captured inside the event, because the frames that follow could change
  // them before the checks run.
  auto atDeath = app_->bus().addEventListener("dead", [&](const Event&) {
    scoreAtDeath = app_->ledger().getScore();
    distanceAtDeath = modules().score().distance().value_or("");
  });
  // A tough mosquito takes 0.7 of the 100 points, so about 143 bites are fatal. The bound of 400
  // only stops a run that does not end, and the assertion below then fails on -1.
  for (int i = 0; i < 400 && scoreAtDeath < 0; ++i) {
    app_->bus().dispatchEvent({.name = "bite", .fields = {{"type", "toughMosquito"}}});
    app_->stepFrame();
  }
  ASSERT_GE(scoreAtDeath, 60) << "the bites end the run";
  const double distance = Game::distanceOf(distanceAtDeath);
  EXPECT_GT(distance, 10);
  // The run starts without saved coins or a best distance, so both saved values equal this run's
  // own figures.
  EXPECT_EQ(saved("coins"), engine::Value(scoreAtDeath));
  EXPECT_EQ(saved("bestScore"), engine::Value(distance));
  EXPECT_EQ(boards()["3812932"].size(), 1u);
  EXPECT_EQ(boards()["3812932"][0]["score"], distance);
  EXPECT_FALSE(boards().contains("4126896"));
  runFor(1000);
  EXPECT_DOUBLE_EQ(boards()["4126896"][0]["score"].get<double>(), scoreAtDeath * 0.1);
  runFor(500);
  EXPECT_EQ(modules().man().poseWord(), "Down") << "he has fallen and lies";
  const auto sounds = loaded();
  EXPECT_THAT(sounds, ::testing::Contains("mp3_gameMusic.mp3")) << "the music fades to play";
  EXPECT_TRUE(anyOf(sounds, "toughMosquito")) << "a bite at full health draws the kind's line";
  EXPECT_TRUE(anyOf(sounds, "falling")) << "the death line";
}

}  // namespace
}  // namespace game
