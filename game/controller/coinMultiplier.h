// coinMultiplier: applies the bought coin multipliers to every coin gain and
// keeps the data file in step with the item counts.
//
// Made at application start, after the ledger's counts have been seeded, so
// the seeding is never multiplied. Every ledger "inventory" event for "coins"
// is handled: a gain (value "added") while not ignoring is multiplied by
// writing the balance back, which sends a nested event of its own; then the
// count is cached, the five counted items are copied into their persisted
// variables, the data file is saved and "updateCurrencyDisplay" goes on the
// bus. The gain is always the difference to the cached count, so every change
// of "coins" must go through the ledger. The registry, the ledger and the bus
// must outlive the module.
#pragma once

#include "Foundation.h"
#include "QuarnelLib/Registry.h"
#include "engine/Subscription.h"
#include "events/Manager.h"
#include "util/GameLedger.h"

namespace game {

class CoinMultiplier {
 public:
  enum class Ignore { all, none };

  explicit CoinMultiplier(const Foundation& foundation);
  CoinMultiplier(const CoinMultiplier&) = delete;
  CoinMultiplier& operator=(const CoinMultiplier&) = delete;

  /// all: gains are added as they are until none.
  void setIgnore(Ignore mode) { ignore_ = mode == Ignore::all; }
  /// 1, doubled for "duplicator", times 4 for "quadralator", stored in "multiplier".
  void updateMultiplier();
  /// The stored "multiplier" (1 when it is not a number).
  [[nodiscard]] double getMultiplier() const;

 private:
  void onInventory(const Event& event);
  [[nodiscard]] double coins() const;

  Registry& registry_;
  GameLedger& ledger_;
  Manager& bus_;
  double cached_ = 0;
  bool ignore_ = false;
  engine::Subscription listener_;
};

}  // namespace game
