/*
 * Sends system events and scores through Leaderboards and compares the calls that reach a
 * recording service, in order. The platform decides the route: off iOS the service is initialised
 * from the settings, while on iOS Game Center is started and its login answer gates the dashboard.
 * The expected lists are exact, so an extra or missing call fails the test.
 */
#include "leaderboards.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using ::testing::ElementsAre;

class RecordingNetwork final : public GameNetworkService {
 public:
  void init(const GameNetworkInfo& info) override {
    calls.push_back("init " + info.displayName + " " + info.appId + " key " +
                    info.productKey.reveal());
  }
  void startGameCenter(std::function<void(bool)> onStarted) override {
    calls.emplace_back("gamecenter");
    // Answers before returning, so the login result is already known when the caller goes on.
    onStarted(playerLoggedIn);
  }
  // Nothing is recorded here, so an unlock would not show in the expected lists.
  void unlockAchievement(std::string_view) override {}
  void submitScore(std::string_view board, double score, std::string_view text) override {
    calls.push_back("score " + std::string(board) + " " + engine::formatNumber(score) + " [" +
                    std::string(text) + "]");
  }
  void launchDashboard() override { calls.emplace_back("dashboard"); }

  bool playerLoggedIn = false;
  std::vector<std::string> calls;
};

class LeaderboardsTest : public ::testing::Test {
 protected:
  Leaderboards& make(std::string_view platformName) {
    platform_ = Platform::fromName(platformName);
    // The key must be in the settings before boards_ is built from them.
    settings_.leaderboardProductKey = engine::Secret("key19");
    boards_.emplace(Leaderboards::Options{.systemEvents = events_,
                                          .service = network_,
                                          .platform = platform_,
                                          .settings = settings_});
    return *boards_;
  }

  engine::SystemEvents events_;
  RecordingNetwork network_;
  Platform platform_;
  engine::Settings settings_;
  // Declared last so that it is destroyed before the events, service and settings it was given.
  std::optional<Leaderboards> boards_;
};

TEST_F(LeaderboardsTest, OffIOSTheServiceStartsAtEveryStartAndResumeWithItsSettings) {
  make("android");
  events_.send("applicationStart");
  events_.send("applicationSuspend");
  events_.send("applicationResume");
  EXPECT_THAT(network_.calls,
              ElementsAre("init Zumbrel 809345 key key19", "init Zumbrel 809345 key key19"));
}

TEST_F(LeaderboardsTest, OffIOSScoresGoToTheBoardIdentifiersWithTheirUnits) {
  auto& boards = make("android");
  boards.setHighScore(Leaderboards::Board::distance, 123);
  boards.setHighScore(Leaderboards::Board::bugsSquished, 99.5);
  boards.showLeaderboard();
  EXPECT_THAT(network_.calls, ElementsAre("score 3812932 123 [123 ft]",
                                          "score 4126896 99.5 [99.5 Bugs]", "dashboard"));
}

TEST_F(LeaderboardsTest, OnIOSTheBoardsShowOnlyOnceGameCenterReportsALogin) {
  auto& boards = make("iphone os");
  events_.send("applicationStart");
  EXPECT_FALSE(boards.loggedIn());
  boards.showLeaderboard();
  // Start-up and the first show each tried Game Center without a login. With the login now true,
  // the next show makes the third try and the one after it opens the dashboard.
  network_.playerLoggedIn = true;
  boards.showLeaderboard();
  boards.showLeaderboard();
  boards.setHighScore(Leaderboards::Board::bugsSquished, 12);
  EXPECT_THAT(network_.calls, ElementsAre("gamecenter", "gamecenter", "gamecenter", "dashboard",
                                          "score mosquitoBugsSquished 12 []"));
}

}  // namespace
}  // namespace game
