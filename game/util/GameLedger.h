// GameLedger: the game's state that is not a persisted setting: the run's
// score, a lives counter, the per-run variables and the inventory.
//
// It lives for the whole application. reset() renews the score, the lives
// and the per-run variables (a fresh model() record); the inventory and the
// listeners stay. Every change is reported on the ledger's own listener list,
// which follows the bus's rules (see Manager): "score", "life" and "lose",
// "inventory" with "target" = the item key and "value" "added" or "removed",
// and an event named after each per-run variable set, with "value". The
// inventory events are sent even when nothing changed, and a send from inside
// a listener reaches every current listener before the outer one goes on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Value.h"
#include "events/Manager.h"

namespace game {

class GameLedger {
 public:
  GameLedger();

  void init() { reset(); }
  /// Score 0, lives 0, fresh per-run variables; sends nothing.
  void reset();

  /// Adds the amount, or with set makes the score the amount; then sends "score".
  void score(double amount = 1, bool set = false);
  [[nodiscard]] double getScore() const { return score_; }

  /// Sends "life"; loseLife then sends "lose" when lives are 0 or fewer.
  void addLife(double n = 1);
  void loseLife(double n = 1);
  [[nodiscard]] double getLives() const { return lives_; }

  /// A text, or any value with set, is assigned; a number is added (to 0 when the variable
  /// is not held); any other value changes nothing. Then sends the key's event.
  void setVar(const std::string& key, const engine::Value& value, bool set = false);
  [[nodiscard]] engine::Value getVar(std::string_view key) const { return variables_.get(key); }

  /// A present item becomes the amount with set, stays true when it is a flag, else gains
  /// the amount; a missing or false item becomes the amount, or true without one.
  void addToInventory(const std::string& key, std::optional<double> amount = std::nullopt,
                      bool set = false);
  /// A present flag becomes false; a count loses the amount (never below 0), or becomes 0
  /// without one; a missing or false item stays as it is.
  void removeFromInventory(const std::string& key, std::optional<double> amount = std::nullopt);
  /// The item's value, or 0 when it is missing or false.
  [[nodiscard]] engine::Value getInventory(std::string_view key) const;
  [[nodiscard]] const engine::Table& getInventory() const { return inventory_; }

  /// The listener hears the name's changes until the subscription ends.
  [[nodiscard]] std::map<std::string, std::size_t> listenerCounts() const {
    return listeners_.listenerCounts();
  }
  [[nodiscard]] engine::Subscription addEventListener(std::string_view name,
                                                      Manager::Function listener) {
    return listeners_.addEventListener(name, std::move(listener));
  }

 private:
  void send(std::string_view name, engine::Value target, engine::Value value) const;

  double score_ = 0;
  double lives_ = 1;
  engine::Table variables_;
  engine::Table inventory_;
  Manager listeners_;
};

}  // namespace game
