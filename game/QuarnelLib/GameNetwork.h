// GameNetwork: the library's game-network handler, with Achieve and HighScore.
//
// enable() starts the service with the four values of GameNetworkInfo,
// naming each missing one; in the simulator it starts nothing and prints
// nothing. Boards and achievements are given by a number of exactly six
// characters, or by a name looked up in leaderboards and achievements.
// Achieve does nothing in the simulator; HighScore checks its board there but
// submits nothing. The product key and secret go only to the service.
// launchDashboard() opens the service's own screen once enable() has started
// it outside the simulator, and does nothing (false) otherwise.
//
// The desktop stand-in, LeaderboardsFile, keeps every submitted score in
// "leaderboards.json" in the documents folder: an object of board numbers,
// each a list of {"score", "displayText"} in the order submitted. It keeps
// neither the key nor the secret. A file that is there but cannot be read is
// never written over in that run (said once on the console); one that does
// not hold such an object (also one nested deeper than the JSON reader takes)
// is kept as "leaderboards.json.damaged", with the reason said, before the
// next score starts a fresh one. Its dashboard lists every board with its
// scores, highest first, in a ScoreListOverlay. Its Game Center start reports
// a logged-in player at once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "QuarnelLib/Display.h"
#include "QuarnelLib/Printer.h"
#include "QuarnelLib/ScoreListOverlay.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "engine/Value.h"

namespace game {

struct GameNetworkInfo {
  engine::Secret productKey{};
  engine::Secret productSecret{};
  std::string displayName{};
  std::string appId{};
};

class GameNetworkService {
 public:
  virtual ~GameNetworkService() = default;

  virtual void init(const GameNetworkInfo& info) = 0;
  /// Starts the iOS service; the callback reports whether the local player is logged in.
  virtual void startGameCenter(std::function<void(bool loggedIn)> onStarted) = 0;
  virtual void unlockAchievement(std::string_view achievement) = 0;
  virtual void submitScore(std::string_view board, double score, std::string_view displayText) = 0;
  virtual void launchDashboard() = 0;
};

class LeaderboardsFile final : public GameNetworkService {
 public:
  static constexpr std::string_view fileName = "leaderboards.json";

  /// The titles name the game's boards on the dashboard; other boards show their identifier.
  LeaderboardsFile(engine::Files& files, const Printer& printer, Display& display,
                   const ScreenMetrics& screen, engine::NameTable titles = {})
      : files_(files), printer_(printer), dashboard_(display, screen), titles_(std::move(titles)) {}

  void init(const GameNetworkInfo&) override {}
  void startGameCenter(std::function<void(bool)> onStarted) override { onStarted(true); }
  void unlockAchievement(std::string_view) override {}
  void submitScore(std::string_view board, double score, std::string_view displayText) override;
  void launchDashboard() override;

  [[nodiscard]] const ScoreListOverlay& dashboard() const { return dashboard_; }

 private:
  struct StoredBoards {
    nlohmann::json boards = nlohmann::json::object();  ///< empty when missing or damaged
    std::optional<std::string> damagedBytes{};         ///< the file as read, when damaged
    std::string damage{};                              ///< what is wrong with it, when damaged
  };
  /// What the file holds now; nullopt when it cannot be read (said once, then for the run).
  [[nodiscard]] std::optional<StoredBoards> stored();

  engine::Files& files_;
  const Printer& printer_;
  ScoreListOverlay dashboard_;
  engine::NameTable titles_;
  bool unreadable_ = false;  ///< seen unreadable in this run: never written
};

class GameNetwork {
 public:
  GameNetwork(GameNetworkService& service, const Printer& printer, bool simulator);

  /// Without info: "Please provide me with Open Feint info" and false (outside the simulator).
  bool enable(const std::optional<GameNetworkInfo>& info);

  void Achieve(const engine::TableKey& achievement);
  /// False, with a message, for a malformed number or an unknown name.
  bool HighScore(const engine::TableKey& board, double score, std::string_view displayText);
  bool launchDashboard();

  /// Names to numbers.
  std::map<std::string, double, std::less<>> achievements;
  std::map<std::string, double, std::less<>> leaderboards;

 private:
  [[nodiscard]] std::optional<std::string> resolve(
      const engine::TableKey& id, const std::map<std::string, double, std::less<>>& names,
      std::string_view invalidNumber, std::string_view unknownName) const;

  GameNetworkService& service_;
  const Printer& printer_;
  bool simulator_;
  bool started_ = false;
};

}  // namespace game
