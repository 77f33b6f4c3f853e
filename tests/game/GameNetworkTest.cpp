#include "QuarnelLib/GameNetwork.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/Files.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class GameNetworkTest : public ::testing::Test {
 protected:
  GameNetwork network(bool simulator) { return GameNetwork(stand_in, printer, simulator); }
  nlohmann::json boards() const {
    return nlohmann::json::parse(files.readDocument(LeaderboardsFile::fileName).value_or("{}"));
  }

  engine::MemoryFiles files;
  LeaderboardsFile stand_in{files};
  std::string out;
  Printer printer{{.simulator = true, .console = [this](std::string_view t) { out += t; }}};
};

TEST_F(GameNetworkTest, EnableNamesEachMissingFieldButNeverASecret) {
  GameNetwork device = network(false);
  EXPECT_FALSE(device.enable(std::nullopt));
  EXPECT_THAT(out, HasSubstr("Please provide me with Open Feint info"));
  out.clear();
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
  EXPECT_TRUE(simulator.HighScore(123456, 10, "10"));
  EXPECT_FALSE(simulator.HighScore(3812932, 10, "10"));
  EXPECT_EQ(out.find("Open Feint"), std::string::npos);
  EXPECT_FALSE(files.readDocument(LeaderboardsFile::fileName));
}

TEST_F(GameNetworkTest, BoardsAreSixCharacterNumbersOrKnownNames) {
  GameNetwork device = network(false);
  device.leaderboards = {{"distance", 654321}};
  struct Case {
    engine::Key board;
    bool submitted;
    const char* message;
  };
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

}  // namespace
}  // namespace game
