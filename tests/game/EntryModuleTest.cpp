/*
 * Drives the entry module with the system events for start, suspend, resume and exit, and checks
 * the ledger, the registry and the in-memory data.txt. A test writes the data file first, then
 * calls load() and sends "applicationStart", which seeds the ledger from the file before the coin
 * multiplier step runs. From then on, changes to the counts are saved. A count that cannot be used
 * becomes 0, and for damaged files a copy is kept as data.txt.damaged. The last test needs no
 * module and checks only the choice of the analytics key.
 */
#include "EntryModule.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "QuarnelLib/DataFile.h"
#include "engine/Text.h"

namespace game {
namespace {

using engine::Table;
using engine::Value;
using ::testing::Contains;
using ::testing::HasSubstr;

class EntryModuleTest : public LibraryFixture {
 protected:
  EntryModuleTest() : LibraryFixture(simulatorSettings()) {}

  /// Makes the entry module; its start loads a stand-in coin multiplier that records every
  /// inventory event it hears from then on.
  void load() {
    entry_ = std::make_unique<EntryModule>(EntryModule::Options{
        .lib = *lib_, .ledger = ledger_, .startSteps = {.loadCoinMultiplier = [this] {
                                           inventoryListener_ = ledger_.addEventListener(
                                               "inventory", [this](const Event& event) {
                                                 heardInventory_.push_back(
                                                     event.get("target").toText());
                                               });
                                         }}});
  }

  void writeDataFile(const std::string& text) { files_->writeDocument("data.txt", text); }
  // Throws if nothing has been saved yet, which fails the test. Entries with an empty value are
  // missing from the result, because decoding drops them.
  [[nodiscard]] Table savedData() const {
    return decodeDataFile(files_->documents().at("data.txt")).table;
  }
  void send(std::string_view type) { engine_->systemEvents().send(type); }

  GameLedger ledger_;
  std::vector<std::string> heardInventory_;
  engine::Subscription inventoryListener_;
  // Declared last so that it is destroyed first, while the ledger it refers to and the members its
  // start step uses still exist.
  std::unique_ptr<EntryModule> entry_;
};

TEST_F(EntryModuleTest, FirstStartSavesEverySixteenDefaultsAndStartsWithEmptyCounts) {
  load();
  send("applicationStart");

  const std::string file = files_->documents().at("data.txt");
  EXPECT_THAT(file, HasSubstr("clothing=~"));
  // Each entry ends in one tilde, so this counts entries in the raw text and includes "clothing",
  // which decoding would lose.
  EXPECT_EQ(std::count(file.begin(), file.end(), '~'), 16);
  Table expected = EntryModule::persistedDefaults();
  expected.erase("clothing");  // an empty value reads back as no entry
  EXPECT_EQ(savedData(), expected);
  for (std::string_view item : EntryModule::countedItems)
    EXPECT_EQ(ledger_.getInventory(item), Value(0)) << item;
  EXPECT_THAT(out_, HasSubstr("No data to load yet."));
}

TEST_F(EntryModuleTest, StoredCountsAreSeededBeforeTheCoinMultiplierListens) {
  writeDataFile("coins=1000~multiplier=2~medkit=3~olderBuildKey=7~");
  load();
  send("applicationStart");

  EXPECT_EQ(ledger_.getInventory("coins"), Value(1000));
  EXPECT_EQ(ledger_.getInventory("medkit"), Value(3));
  // Had the listener been added before the seeding, it would have heard "coins" here, and a real
  // multiplier would have doubled the stored 1000 on each start.
  EXPECT_TRUE(heardInventory_.empty());
  // An entry that is not a counted item passes through load and save unchanged.
  EXPECT_EQ(savedData().get("olderBuildKey"), Value(7));
  EXPECT_EQ(savedData().get("multiplier"), Value(2));
}

TEST_F(EntryModuleTest, ACountThatIsNoNumberIsSeededAsZeroWithAMessage) {
  // Text and a boolean both fail as counts. Each becomes 0 by itself, and the valid bugBomb entry
  // beside them is kept.
  writeDataFile("coins=abc~boost=true~bugBomb=2~");
  load();
  send("applicationStart");

  EXPECT_EQ(ledger_.getInventory("coins"), Value(0));
  EXPECT_EQ(ledger_.getInventory("boost"), Value(0));
  EXPECT_EQ(ledger_.getInventory("bugBomb"), Value(2));
  EXPECT_THAT(out_, HasSubstr("The stored count of coins is not a number (abc)"));
  // The replaced count must be a real zero that can be added to: 0 + 5 = 5.
  ledger_.addToInventory("coins", 5);
  EXPECT_EQ(ledger_.getInventory("coins"), Value(5));
}

// One stored file with a single impossible count, the item it belongs to and a part of the
// expected message. Each file also holds medkit=2, to show that a bad count does not take the good
// ones with it.
struct UnreachableCount {
  const char* file;
  const char* item;
  const char* message;
};

class EntryModuleCountTest : public EntryModuleTest,
                             public ::testing::WithParamInterface<UnreachableCount> {};

TEST_P(EntryModuleCountTest, ACountNoPlayCanReachStartsAtZeroAndItsFileIsKept) {
  const UnreachableCount& c = GetParam();
  writeDataFile(c.file);
  load();
  send("applicationStart");

  EXPECT_EQ(ledger_.getInventory(c.item), Value(0));
  EXPECT_EQ(ledger_.getInventory("medkit"), Value(2));
  EXPECT_THAT(out_, HasSubstr(c.message));
  // The copy must equal the original text exactly, although data.txt itself has been rewritten by
  // the start's save.
  EXPECT_EQ(files_->documents().at("data.txt.damaged"), c.file);
  EXPECT_EQ(savedData().get(c.item), Value(0)) << "the start's save holds the count it uses";
}

// Covers both ends of the range: negative counts, a huge but finite number, and 1000000000001,
// which is just one above the largest accepted count.
INSTANTIATE_TEST_SUITE_P(
    Counts, EntryModuleCountTest,
    ::testing::Values(
        UnreachableCount{"coins=-5~medkit=2~", "coins",
                         "The stored count of coins cannot be right (-5); starting from 0."},
        UnreachableCount{"bugBomb=-3~medkit=2~", "bugBomb", "cannot be right (-3)"},
        UnreachableCount{"defibrillators=1e308~medkit=2~", "defibrillators", "cannot be right"},
        UnreachableCount{"boost=1000000000001~medkit=2~", "boost", "cannot be right"}));

TEST_F(EntryModuleTest, TheLargestReachableCountIsKept) {
  // Exactly 1e12 is still accepted, so the upper limit is inclusive, and no damaged copy is made.
  writeDataFile("coins=1000000000000~");
  load();
  send("applicationStart");
  EXPECT_EQ(ledger_.getInventory("coins"), Value(1e12));
  EXPECT_FALSE(files_->documents().contains("data.txt.damaged"));
}

TEST_F(EntryModuleTest, AFileWhoseBalanceIsDamagedIsKeptBesideItBeforeTheStartSaves) {
  // Without its tilde the first piece is "coins=1234|multiplier=2". The second "=" cuts it, so
  // coins reads as the text "1234|multiplier", which is no number and becomes 0.
  const std::string damaged = "coins=1234|multiplier=2~medkit=3~";  // a "~" became "|"
  writeDataFile(damaged);
  load();
  send("applicationStart");
  // Exit saves a second time; the kept copy must still hold the original text afterwards, not the
  // repaired data.
  send("applicationExit");

  EXPECT_EQ(files_->documents().at("data.txt.damaged"), damaged);
  EXPECT_EQ(savedData().get("coins"), Value(0));
  EXPECT_EQ(savedData().get("medkit"), Value(3));
}

TEST_F(EntryModuleTest, AnItemSpentOrPickedUpIsSavedAtOnce) {
  writeDataFile("defibrillators=2~bugBomb=3~boost=1~medkit=0~");
  load();
  send("applicationStart");
  struct Change {
    const char* item;
    double amount;  ///< negative: spent
    double saved;
  };
  for (const Change& c : std::vector<Change>{
           {"defibrillators", -1, 1},  // a revive
           {"bugBomb", -1, 2},         // a bug bomb used from the HUD
           {"boost", -1, 0},           // a boost taken at a replay
           {"medkit", 1, 1},           // a pickup collected
       }) {
    // The ledger takes a positive amount in both directions, so the sign chooses the call and is
    // then removed.
    if (c.amount < 0)
      ledger_.removeFromInventory(c.item, -c.amount);
    else
      ledger_.addToInventory(c.item, c.amount);
    // Read straight after each change, with no suspend or exit in between, so the change itself
    // must have caused the save.
    EXPECT_EQ(savedData().get(c.item), Value(c.saved)) << c.item;
  }
}

TEST_F(EntryModuleTest, SuspendDuringARunSavesTheTitleTrackAndResumeBringsTheGameTrackBack) {
  load();
  send("applicationStart");
  lib_->registry.setVar({.key = "musicPath", .value = "mp3_gameMusic.mp3", .replace = true});
  // Something has to be playing on channel 1, or the suspend would have nothing to pause.
  engine_->audio().play(engine_->audio().loadStream("game.mp3"), {.channel = 1, .loops = -1});
  ledger_.addToInventory("coins", 40);
  ledger_.addToInventory("defibrillators", 2);
  // Drops the calls made by the start and by play(), so the checks below see only what suspend and
  // resume do.
  device_->clearCalls();

  send("applicationSuspend");
  // The file gets the title track although a run is on, so a start from this file does not begin
  // with the game music.
  EXPECT_EQ(savedData().get("musicPath"), Value("mp3_titleMusic.mp3"));
  EXPECT_EQ(savedData().get("coins"), Value(40));
  EXPECT_EQ(savedData().get("defibrillators"), Value(2));
  EXPECT_THAT(device_->calls(), Contains("pause 1"));

  send("applicationResume");
  // The track replaced at suspend is remembered and put back in the registry.
  EXPECT_EQ(lib_->registry.getVar("musicPath"), Value("mp3_gameMusic.mp3"));
  // The music comes back with a delay: still paused after 50 ms, resumed by 150 ms.
  runFor(50);
  EXPECT_THAT(device_->calls(), ::testing::Not(Contains("resume 1")));
  runFor(100);
  EXPECT_THAT(device_->calls(), Contains("resume 1"));
}

TEST_F(EntryModuleTest, ExitWithoutSuspendCopiesTheCountsAndSavesTheTitleTrack) {
  load();
  send("applicationStart");
  lib_->registry.setVar({.key = "musicPath", .value = "mp3_gameMusic.mp3", .replace = true});
  ledger_.addToInventory("bugBomb", 4);

  // No suspend came first, so the exit must itself bring the counts and the title track into the
  // file.
  send("applicationExit");
  EXPECT_EQ(savedData().get("bugBomb"), Value(4));
  EXPECT_EQ(savedData().get("musicPath"), Value("mp3_titleMusic.mp3"));
}

TEST_F(EntryModuleTest, ResumeWithoutAnEarlierSuspendKeepsTheMusicPath) {
  load();
  send("applicationStart");
  lib_->registry.setVar({.key = "musicPath", .value = "mp3_gameMusic.mp3", .replace = true});
  // There is no remembered track to put back here, so the resume must leave the path alone instead
  // of overwriting it with nothing.
  send("applicationResume");
  EXPECT_EQ(lib_->registry.getVar("musicPath"), Value("mp3_gameMusic.mp3"));
}

TEST_F(EntryModuleTest, ResumeOnAndroidShowsAnOffScreenTextThatFadesAndGoes) {
  load();
  send("applicationResume");
  // The number of children before the text appears is also the index at which the new child will
  // stand.
  const std::size_t before = engine_->stage().numChildren();
  // The text is there by 260 ms after the resume and gone again by 860 ms.
  runFor(260);
  ASSERT_EQ(engine_->stage().numChildren(), before + 1);
  const auto text = std::dynamic_pointer_cast<engine::Text>(engine_->stage().child(before));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "string");
  EXPECT_EQ(text->x, -1000);
  runFor(600);
  EXPECT_EQ(engine_->stage().numChildren(), before);
}

struct KeyCase {
  const char* platform;
  const char* model;
  BuildFlags flags;
  const char* expected;
};

// The model matters only on Apple platforms: Android with the model "iPad" still gets the Android
// key. It must match exactly, since "iPad Simulator" gets the phone key. When both store flags are
// set, amazon wins over nook.
TEST(AnalyticsKeyTest, ChoosesTheBuildsKeyByPlatformModelAndStore) {
  const engine::AnalyticsKeys keys{.iosTablet = engine::Secret("TABLET"),
                                   .iosPhone = engine::Secret("PHONE"),
                                   .amazon = engine::Secret("AMAZON"),
                                   .nook = engine::Secret("NOOK"),
                                   .android = engine::Secret("ANDROID")};
  for (const KeyCase& c : std::vector<KeyCase>{
           {"iphone os", "iPad", {}, "TABLET"},
           {"iphone os", "iPhone", {}, "PHONE"},
           {"iphone os", "iPad Simulator", {}, "PHONE"},
           {"mac os x", "iPad", {}, "TABLET"},
           {"android", "iPad", {}, "ANDROID"},
           {"android", "desktop", {.nook = true}, "NOOK"},
           {"android", "desktop", {.nook = true, .amazon = true}, "AMAZON"},
       }) {
    // The keys are wrapped as secrets, so reveal() is needed to compare the text.
    EXPECT_EQ(chooseAnalyticsKey(keys, Platform::fromName(c.platform), c.flags, c.model).reveal(),
              c.expected)
        << c.platform << " " << c.model;
  }
}

}  // namespace
}  // namespace game
