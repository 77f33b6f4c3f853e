/*
 * Feeds two score boards to a game-network service, choosing names and start-up path by platform.
 * The system-event listener calls start() at launch and on each resume, and showLeaderboard()
 * calls it again on iOS while no login is reported. The login flag is shared with the Game Center
 * callback, which is its one writer after construction.
 */
#include "leaderboards.h"

#include <memory>
#include <string>

namespace game {

namespace {

struct BoardNames {
  std::string_view category;    ///< iOS
  std::string_view identifier;  ///< the other builds
  std::string_view unit;
};

// Any board other than distance falls through to the bugs row.
constexpr BoardNames names(Leaderboards::Board board) {
  if (board == Leaderboards::Board::distance) return {"mosquitoDistance", "3812932", "ft"};
  return {"mosquitoBugsSquished", "4126896", "Bugs"};
}

}  // namespace

Leaderboards::Leaderboards(const Options& options)
    : service_(options.service),
      platform_(options.platform),
      settings_(options.settings),
      listener_(options.systemEvents.listeners().add([this](const engine::SystemEvent& event) {
        if (event.type == "applicationStart" || event.type == "applicationResume") start();
      })) {}

void Leaderboards::start() {
  if (platform_.ios) {
    // The service may outlive this module: its report reaches the flag only while the
    // module lives.
    service_.startGameCenter([alive = std::weak_ptr<bool>(loggedIn_)](bool loggedIn) {
      // Each report overwrites the flag, so a later failed login clears an earlier good one.
      if (auto flag = alive.lock()) *flag = loggedIn;
    });
    return;
  }
  service_.init({.productKey = settings_.leaderboardProductKey,
                 .productSecret = settings_.leaderboardProductSecret,
                 .displayName = std::string(displayName),
                 .appId = std::string(appId)});
}

void Leaderboards::setHighScore(Board board, double value) {
  const BoardNames boardNames = names(board);
  if (platform_.ios) {
    // iOS sends the bare number with no display text; elsewhere a distance of 1200 goes with "1200
    // ft".
    service_.submitScore(boardNames.category, value, "");
    return;
  }
  service_.submitScore(boardNames.identifier, value,
                       engine::formatNumber(value) + " " + std::string(boardNames.unit));
}

void Leaderboards::showLeaderboard() {
  if (platform_.ios && !*loggedIn_) {
    start();
    return;
  }
  service_.launchDashboard();
}

}  // namespace game
