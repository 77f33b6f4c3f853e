/*
 * Runs the whole App on the test engine and checks what can be seen from outside: the saved data
 * file, the recorded ledger events, the music channels and the console text. The fixture starts,
 * suspends, resumes and exits the app, and tests prepare files or recorders before start() where
 * the start itself has to see them. The seed test builds bare App objects instead, one for each
 * series of draws.
 */
#include "app/App.h"

#include <gmock/gmock.h>

#include <random>

#include "AppFixture.h"
#include "QuarnelLib/DataFile.h"
#include "config.h"

namespace game {
namespace {

using engine::Value;
using ::testing::ElementsAre;

class AppTest : public AppFixture {
 protected:
  // Decodes the file anew on each call, so it shows what has been saved so far and not the
  // ledger's live value.
  [[nodiscard]] Value saved(std::string_view key) const {
    return decodeDataFile(dataFile()).table.get(key);
  }
};

TEST_F(AppTest, StartsSavesHearsATapAndSavesOnSuspendAndExit) {
  // Recording begins before the start so that the inventory events raised while starting are
  // caught too.
  recordLedger({"inventory"});
  start();
  EXPECT_EQ(saved("coins"), Value(0)) << "the start saves the data file";

  auto button = app_->lib().display.newRect({.x = 100, .y = 100, .width = 40, .height = 40});
  int taps = 0;
  auto listener = button->addTouchListener([&taps](const engine::TouchEvent& event) {
    if (event.phase == engine::TouchPhase::ended) ++taps;
    return true;
  });
  tap(100, 100);
  EXPECT_EQ(taps, 1);

  app_->ledger().addToInventory("coins", 5);
  suspend();
  EXPECT_EQ(saved("coins"), Value(5));
  resume();
  runFor(200);
  // Adds to the 5 already held, so the exit has to save 5 + 3 = 8.
  app_->ledger().addToInventory("coins", 3);
  exit();
  EXPECT_EQ(saved("coins"), Value(8));
  EXPECT_THAT(events_, ElementsAre("ledger inventory bugBomb", "ledger inventory medkit",
                                   "ledger inventory defibrillators", "ledger inventory coins",
                                   "ledger inventory boost", "ledger inventory coins",
                                   "ledger inventory coins", "ledger inventory coins",
                                   "ledger inventory coins"))
      << "each gain is written back by the coin multiplier";
}

TEST_F(AppTest, AfterACrashInARunTheTitleStillPlaysItsOwnMusic) {
  // The last save before the crash came from a run, which names its own track.
  files_->writeDocument("data.txt", "music=true~musicPath=mp3_gameMusic.mp3~coins=40~");
  start();
  runFor(8000);

  std::vector<std::string> music;
  // Both channels are searched, so a second track playing beside the title's would fail the test
  // as well.
  for (int channel : {1, 2})
    if (const auto sound = engine().audio().soundOn(channel)) music.push_back(sound->name());
  EXPECT_THAT(music, ElementsAre("mp3_titleMusic.mp3"));
  EXPECT_EQ(saved("musicPath"), Value("mp3_titleMusic.mp3"));
  EXPECT_EQ(saved("coins"), Value(40));
}

TEST_F(AppTest, TheFoundationIsWiredToOneBus) {
  const Foundation& foundation = app_->foundation();
  EXPECT_EQ(&foundation.bus, &app_->bus());
  app_->bus().dispatchEvent({.name = "blocker", .fields = {{"phase", "show"}}});
  EXPECT_EQ(foundation.blocker.rect()->alpha, 0.01);
  app_->loadTitleModules();
  // The address is kept to show that a second load leaves the same modules object in place.
  const GameModules* modules = app_->modules();
  app_->loadTitleModules();
  EXPECT_EQ(app_->modules(), modules);
}

TEST_F(AppTest, TheEngineRunsTheGamesConfiguration) {
  const engine::ContentConfig& content = engine().config().content;
  EXPECT_EQ(content.fps, config().content.fps) << "the engine's own default sets no frame rate";
  EXPECT_EQ(content.width, config().content.width);
  EXPECT_EQ(app_->lib().screen.contentWidth, content.width);
  EXPECT_EQ(app_->lib().screen.contentHeight, content.height);
}

TEST_F(AppTest, EngineMessagesReachThePrintersConsole) {
  EXPECT_EQ(engine().textures().load("no such picture.png"), nullptr);
  EXPECT_THAT(console_, ::testing::HasSubstr("cannot load image \"no such picture.png\""));
}

TEST(AppSeed, AGivenSeedRepeatsTheGameAndNoneDiffersFromLaunchToLaunch) {
  const auto firstDraws = [](std::optional<std::uint32_t> seed) {
    // Each call builds a fresh App that lives only for its four draws, so equal series can come
    // only from the seed. Comparing four values also makes a chance match between two unseeded
    // launches far less likely than comparing one.
    App app({}, {}, {.http = std::make_unique<engine::FakeHttpClient>(), .randomSeed = seed});
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(app.lib().random());
    return draws;
  };
  EXPECT_EQ(firstDraws(42), firstDraws(42));
  EXPECT_NE(firstDraws(std::nullopt), firstDraws(std::nullopt));
}

}  // namespace
}  // namespace game
