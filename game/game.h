// game: the rules of a run — what a swat earns, what a bee does, when a
// pickup drops, which voice line a bite draws, what is recorded and paid out
// when the man dies, how sound and the frame loop stop and start with the
// pause overlay, which music follows a change between title and play, and
// how a run is torn down.
//
// Made when the title scene loads: it initialises the ledger and attaches the
// frame loop; listen() registers "begin" and "transition". Every "begin" attaches
// the frame loop again and registers the play handlers ("pause", "resume",
// "swat", "bite", "dead", "clean"), once until the "clean" of the game
// removes them. A swat or a bite whose type names no bug kind is ignored,
// with a line on the console. A death banks only what the run has earned since the last
// banking, so a revive never pays the same coins twice; the leaderboards
// still receive the run's whole distance and score.
//
// The distance counter and the pickup drop are functions bound by the
// setters and skipped while unbound. The library, ledger, bus, frame loop,
// voice player, coin multiplier, leaderboards and the man must outlive the
// rules.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation.h"
#include "QuarnelLib/QuarnelLib.h"
#include "controller/coinMultiplier.h"
#include "engine/Subscription.h"
#include "events/Manager.h"
#include "leaderboards.h"
#include "model/BugKind.h"
#include "sfx.h"
#include "util/GameLedger.h"
#include "util/Loop.h"

namespace game {

class Dude;

class Game {
 public:
  static constexpr double pickupAfter = 150;  ///< squashed bugs
  static constexpr double stingDamage = 25;
  /// Milliseconds between the first and the second leaderboard score of a death.
  static constexpr double secondBoardDelay = 1000;

  /// The distance counter's text ("00123 ft"); empty without a counter.
  using DistanceText = std::function<std::string()>;
  /// Drops a "bugBomb" or a "medkit" at a screen point.
  using PickupDrop = std::function<void(std::string_view kind, double x, double y)>;

  Game(const Foundation& foundation, Sfx& voice, CoinMultiplier& coinMultiplier, Dude& man);

  /// Registers "begin" and "transition", after the score display's.
  void listen();
  void setDistanceText(DistanceText distanceText) { distanceText_ = std::move(distanceText); }
  void setPickupDrop(PickupDrop pickupDrop) { pickupDrop_ = std::move(pickupDrop); }

  /// Run start and replay: the frame loop attached and the play handlers registered.
  void init();
  void addEventListeners();
  void removeEventListeners();
  [[nodiscard]] bool listening() const { return !playHandlers_.empty(); }
  /// The deaths whose second leaderboard score is still to be sent.
  [[nodiscard]] std::size_t pendingCalls() const { return pendingCalls_.size(); }

  /// Adds the value to the ledger's "health" when relative, else replaces it; caps it at 100
  /// and sends "health" with task "updateHealth", even when nothing changed.
  void setHealth(double value, bool relative);
  /// Sends "resume".
  void resume();

  /// The coins a swat of that kind earns before the multiplier.
  [[nodiscard]] static double swatCoins(BugKind kind);
  /// The number before the blank of a distance text; 0 when there is none.
  [[nodiscard]] static double distanceOf(std::string_view text);

 private:
  void swat(const Event& event);
  void sting();
  void bite(const Event& event);
  void dead();
  void transition(const Event& event);
  void clean(const Event& event);
  void pause();
  void resumeSound();

  QuarnelLib& lib_;
  GameLedger& ledger_;
  Manager& bus_;
  Loop& frameLoop_;
  Sfx& voice_;
  CoinMultiplier& coinMultiplier_;
  Leaderboards& leaderboards_;
  Dude& man_;
  DistanceText distanceText_;
  PickupDrop pickupDrop_;
  double bankedThisRun_ = 0;
  engine::Subscriptions setUpHandlers_;
  engine::Subscriptions playHandlers_;
  /// The second board's score of each death, until it is sent.
  std::map<std::uint64_t, engine::Subscription> pendingCalls_;
  std::uint64_t nextPendingCall_ = 0;
};

}  // namespace game
