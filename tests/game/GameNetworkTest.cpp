/*
 * Checks GameNetwork and the LeaderboardsFile behind it, from the messages they print to the JSON
 * they store. The networks built here share one stand_in, so their scores land in the same
 * in-memory document and on the same dashboard. Printed text gathers in out, which a test clears
 * when it wants to judge the next calls alone. Scores are accepted without enable(), but
 * launchDashboard() opens nothing until enable() has succeeded.
 */
#include "QuarnelLib/GameNetwork.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>

#include "LibraryFixture.h"
#include "engine/Files.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class GameNetworkTest : public LibraryFixture {
 protected:
  // The flag sets the mode of the network alone; the printer keeps simulator = true, so a device
  // network prints into out as well.
  GameNetwork network(bool simulator) { return GameNetwork(stand_in, printer, simulator); }
  // A missing document parses as an empty object, so a test sees no boards instead of a parse
  // error.
  nlohmann::json boards() const {
    return nlohmann::json::parse(files.readDocument(LeaderboardsFile::fileName).value_or("{}"));
  }

  engine::MemoryFiles& files = *files_;
  std::string out;
  Printer printer{{.simulator = true, .console = [this](std::string_view t) { out += t; }}};
  LeaderboardsFile stand_in{
      files, printer, lib_->overlayDisplay, lib_->screen, {{"123456", "Distance"}}};
};

TEST_F(GameNetworkTest, EnableNamesEachMissingFieldButNeverASecret) {
  GameNetwork device = network(false);
  EXPECT_FALSE(device.enable(std::nullopt));
  EXPECT_THAT(out, HasSubstr("Please provide me with Open Feint info"));
  out.clear();
  // Info without any field is enough to start: the call returns true and names the gaps, whereas
  // nullopt above returns false.
  EXPECT_TRUE(device.enable(GameNetworkInfo{}));
  for (const char* message : {"Missing Open Feint product key", "Missing Open Feint product secret",
                              "Missing Open Feint display name", "Missing Open Feint app ID"})
    EXPECT_THAT(out, HasSubstr(message));
  out.clear();
  EXPECT_TRUE(device.enable(GameNetworkInfo{.productKey = engine::Secret("KEY-7d1f"),
                                            .productSecret = engine::Secret("SECRET-91ab"),
                                            .displayName = "Zumbrel",
                                            .appId = "4411"}));
  EXPECT_TRUE(device.HighScore(123456, 1250, "1,250 ft"));
  EXPECT_EQ(out, "");
  const std::string stored = files.readDocument(LeaderboardsFile::fileName).value_or("");
  EXPECT_THAT(stored, Not(HasSubstr("KEY-7d1f")));
  EXPECT_THAT(stored, Not(HasSubstr("SECRET-91ab")));
}

TEST_F(GameNetworkTest, TheSimulatorStartsNothingAndPrintsNothing) {
  GameNetwork simulator = network(true);
  EXPECT_TRUE(simulator.enable(std::nullopt));
  simulator.Achieve(12);
  // The board number is checked in the simulator too: 123456 has six digits and passes, 3812932
  // has seven and fails. Neither call creates the document.
  EXPECT_TRUE(simulator.HighScore(123456, 10, "10"));
  EXPECT_FALSE(simulator.HighScore(3812932, 10, "10"));
  EXPECT_EQ(out.find("Open Feint"), std::string::npos);
  EXPECT_FALSE(files.readDocument(LeaderboardsFile::fileName));
}

TEST_F(GameNetworkTest, BoardsAreSixCharacterNumbersOrKnownNames) {
  GameNetwork device = network(false);
  // Names resolve through this table, so the score sent to "distance" is stored under "654321".
  device.leaderboards = {{"distance", 654321}};
  struct Case {
    engine::TableKey board;
    bool submitted;
    const char* message;
  };
  // 3812932 is one digit too long and 12345 one too short, while "bugs" fails because leaderboards
  // has no entry for it.
  for (const Case& c : {Case{3812932, false, "Invalid leaderboard number"},
                        Case{12345, false, "Invalid leaderboard number"},
                        Case{"bugs", false, "Cannot find that leaderboard"}, Case{123456, true, ""},
                        Case{"distance", true, ""}}) {
    out.clear();
    EXPECT_EQ(device.HighScore(c.board, 42, "42 ft"), c.submitted) << c.board.toText();
    EXPECT_THAT(out, HasSubstr(c.message));
  }
  EXPECT_EQ(boards()["123456"][0]["score"], 42);
  EXPECT_EQ(boards()["654321"][0]["displayText"], "42 ft");

  out.clear();
  device.Achieve(12345);
  EXPECT_THAT(out, HasSubstr("Invalid achievement number"));
  device.Achieve("firstSwat");
  EXPECT_THAT(out, HasSubstr("Cannot find that achievement"));
}

TEST_F(GameNetworkTest, AScoreFileThatCannotBeReadIsNeverWrittenOverInThatRun) {
  files.writeDocument(LeaderboardsFile::fileName, R"({"123456": [{"score": 9}]})");
  files.makeUnreadable(std::string(LeaderboardsFile::fileName));
  stand_in.submitScore("123456", 40, "40 ft");
  stand_in.submitScore("123456", 50, "50 ft");
  // documents() shows the stored text past the simulated read failure. The size of 1 below also
  // proves that no .damaged copy was made.
  EXPECT_EQ(files.documents().at(std::string(LeaderboardsFile::fileName)),
            R"({"123456": [{"score": 9}]})");
  EXPECT_EQ(files.documents().size(), 1u);
  const std::string said = "leaderboards.json cannot be read";
  ASSERT_THAT(out, HasSubstr(said));
  // The first and last positions agree only when the message occurs once, although two scores were
  // submitted.
  EXPECT_EQ(out.find(said), out.rfind(said)) << "said once";
}

TEST_F(GameNetworkTest, ADamagedScoreFileIsKeptBeforeAFreshOneIsStarted) {
  for (const std::string& damaged :
       {std::string("{\"123456\": ["), std::string("[1, 2]"), std::string("not json"),
        "{\"123456\": " + std::string(100, '[') + std::string(100, ']') + "}"}) {
    SCOPED_TRACE(damaged);
    // The document is replaced on each pass, so the .damaged copy has to be overwritten with the
    // newest text.
    files.writeDocument(LeaderboardsFile::fileName, damaged);
    stand_in.submitScore("123456", 40, "40 ft");
    EXPECT_EQ(files.readDocument("leaderboards.json.damaged"), damaged);
    EXPECT_EQ(boards()["123456"][0]["score"], 40);
    EXPECT_THAT(out, HasSubstr("kept as it was in leaderboards.json.damaged"));
  }
  // The object is level 1 and its opening text fills 11 columns, so the first bracket is level 2
  // at column 12. The 64th bracket is level 65 at column 75, the first one past the limit.
  EXPECT_THAT(out, HasSubstr("leaderboards.json cannot be used: line 1, column 75: nests deeper "
                             "than 64."));
  files.writeDocument(LeaderboardsFile::fileName, "{");
  // The failing write is the one that would make the copy. Without a copy the damaged original
  // must stay, or its content would be lost.
  files.failNextWrite();
  stand_in.submitScore("123456", 50, "50 ft");
  EXPECT_EQ(files.readDocument(LeaderboardsFile::fileName), "{") << "no copy, so not replaced";
}

TEST_F(GameNetworkTest, TheDashboardListsTheStoredScoresAboveEverythingUntilATap) {
  GameNetwork simulator = network(true);
  EXPECT_FALSE(simulator.launchDashboard());
  GameNetwork device = network(false);
  EXPECT_FALSE(device.launchDashboard()) << "not started";
  ASSERT_TRUE(device.enable(GameNetworkInfo{}));

  ASSERT_TRUE(device.launchDashboard());
  ASSERT_TRUE(stand_in.dashboard().group());
  auto texts = [this] {
    std::vector<std::string> shown;
    const auto& group = *stand_in.dashboard().group();
    for (std::size_t i = 0; i < group.numChildren(); ++i)
      if (auto text = std::dynamic_pointer_cast<engine::Text>(group.child(i)))
        shown.push_back(text->text());
    return shown;
  };
  EXPECT_THAT(texts(), ::testing::ElementsAre("Leaderboards", "No scores yet."));

  device.HighScore(123456, 40, "40 ft");
  device.HighScore(123456, 1250, "1,250 ft");
  device.HighScore(654321, 7, "");
  // This rect is made while the first dashboard is still up, so the second launch has to come up
  // in front of it to keep touches away.
  auto beneath = lib_->display.newRect({.width = 320, .height = 480});
  int touchesBeneath = 0;
  auto listener = beneath->addTouchListener([&](const engine::TouchEvent&) {
    ++touchesBeneath;
    return true;
  });
  // Boards with a configured name show it and others show "Board" and the number. An empty display
  // text falls back to the score, here 7.
  ASSERT_TRUE(device.launchDashboard());
  EXPECT_THAT(texts(), ::testing::ElementsAre("Leaderboards", "Distance", "  1,250 ft", "  40 ft",
                                              "Board 654321", "  7"));

  // The touch down leaves the dashboard open and the release closes it, so the whole tap is
  // swallowed and the rect beneath gets no half of it.
  engine_->touch().enqueue({.phase = engine::TouchPhase::began, .x = 100, .y = 100});
  engine_->stepFrame();
  ASSERT_TRUE(stand_in.dashboard().group());
  engine_->touch().enqueue({.phase = engine::TouchPhase::ended, .x = 100, .y = 100});
  engine_->stepFrame();
  EXPECT_FALSE(stand_in.dashboard().group());
  EXPECT_EQ(touchesBeneath, 0);
  engine_->touch().enqueue({.phase = engine::TouchPhase::began, .x = 100, .y = 100});
  engine_->stepFrame();
  EXPECT_EQ(touchesBeneath, 1);
}

}  // namespace
}  // namespace game
