// leaderboards: the two boards of a run on the platform's game-network
// service: board 1 the distance in feet, board 2 the bugs squished.
//
// It starts the service on every "applicationStart" and "applicationResume":
// on iOS through Game Center, whose report sets the logged-in flag; on the
// other builds with the four start settings (the product key and secret come
// from the settings and go only to the service). Its system listener is
// registered when it is made, so it must be made before the entry module to
// run first. The system events, the service and the settings must outlive
// it.
#pragma once

#include <memory>
#include <string_view>

#include "QuarnelLib/GameNetwork.h"
#include "QuarnelLib/Platform.h"
#include "engine/Settings.h"
#include "engine/SystemEvents.h"

namespace game {

class Leaderboards {
 public:
  enum class Board { distance = 1, bugsSquished = 2 };

  static constexpr std::string_view displayName = "Zumbrel";
  static constexpr std::string_view appId = "809345";

  struct Options {
    engine::SystemEvents& systemEvents;
    GameNetworkService& service;
    const Platform& platform;
    const engine::Settings& settings;
  };

  explicit Leaderboards(const Options& options);
  Leaderboards(const Leaderboards&) = delete;
  Leaderboards& operator=(const Leaderboards&) = delete;

  /// Off iOS the display text is the value in plain decimal form, a blank and the unit.
  void setHighScore(Board board, double value);
  /// On iOS before a logged-in report, starts the service again and shows nothing.
  void showLeaderboard();

  [[nodiscard]] bool loggedIn() const { return *loggedIn_; }

 private:
  void start();

  GameNetworkService& service_;
  const Platform& platform_;
  const engine::Settings& settings_;
  std::shared_ptr<bool> loggedIn_ = std::make_shared<bool>(false);
  engine::Subscription listener_;
};

}  // namespace game
