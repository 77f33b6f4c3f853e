/*
 * Turns a raised coin balance into a multiplied one: each ledger event for coins is measured
 * against the cached count, and the multiplier stored in the registry decides what is written
 * back.
 */
#include "controller/coinMultiplier.h"

#include <string>

#include "EntryModule.h"
#include "events/EventNames.h"
#include "util/ValueNumber.h"

namespace game {

CoinMultiplier::CoinMultiplier(const Foundation& foundation)
    : registry_(foundation.lib.registry),
      ledger_(foundation.ledger),
      bus_(foundation.bus),
      listener_(ledger_.addEventListener(ledger::inventory,
                                         [this](const Event& event) { onInventory(event); })) {
  cached_ = coins();
  updateMultiplier();
}

void CoinMultiplier::updateMultiplier() {
  double multiplier = 1;
  // Owning both gives 8.
  if (registry_.getVar("duplicator").isSet()) multiplier *= 2;
  if (registry_.getVar("quadralator").isSet()) multiplier *= 4;
  registry_.setVar({.key = "multiplier", .value = multiplier, .replace = true});
}

double CoinMultiplier::getMultiplier() const {
  return registry_.getVar("multiplier").toNumber().value_or(1);
}

double CoinMultiplier::coins() const {
  return numberOf(ledger_.getInventory("coins"));
}

void CoinMultiplier::onInventory(const Event& event) {
  if (event.get("target") != engine::Value("coins")) return;
  if (event.get("value") == engine::Value("added") && !ignore_) {
    const double gain = coins() - cached_;
    // With 100 cached, 110 in the ledger and multiplier 2, 120 is written. The event of that write
    // arrives with ignore_ set, so it is cached without being multiplied again.
    ignore_ = true;
    ledger_.addToInventory("coins", cached_ + gain * getMultiplier(), true);
    ignore_ = false;
  }
  cached_ = coins();
  persistItemCounts(registry_, ledger_);
  registry_.Save();
  bus_.dispatchEvent({.name = std::string(bus::updateCurrencyDisplay)});
}

}  // namespace game
