/*
 * Keeps the score, lives, per-run variables and inventory, and reports changes through send().
 * Each changing method stores first and sends afterwards, so a listener that reads the ledger back
 * finds the new state. Only reset() is silent.
 */
#include "util/GameLedger.h"

#include <algorithm>
#include <utility>

#include "events/EventNames.h"
#include "model.h"

namespace game {

GameLedger::GameLedger() : variables_(model()) {}

void GameLedger::reset() {
  score_ = 0;
  lives_ = 0;
  variables_ = model();
}

void GameLedger::send(std::string_view name, engine::Value target, engine::Value value) const {
  listeners_.dispatchEvent(
      {.name = std::string(name),
       .fields = {{"target", std::move(target)}, {"value", std::move(value)}}});
}

void GameLedger::score(double amount, bool set) {
  score_ = set ? amount : score_ + amount;
  send(ledger::score, nullptr, score_);
}

void GameLedger::addLife(double n) {
  lives_ += n;
  send(ledger::life, nullptr, lives_);
}

// With one life left, the default call sends "life" with 0 and then "lose". The count is read
// again after "life", so a listener that adds a life there prevents "lose".
void GameLedger::loseLife(double n) {
  lives_ -= n;
  send(ledger::life, nullptr, lives_);
  if (lives_ <= 0) send(ledger::lose, nullptr, nullptr);
}

// Adding 3 to a variable holding the text "5" stores the number 8; if the held value does not read
// as a number, it is left alone. The event carries the stored result, not the argument.
void GameLedger::setVar(const std::string& key, const engine::Value& value, bool set) {
  if (set || value.isText()) {
    variables_.set(key, value);
  } else if (value.isNumber()) {
    const engine::Value& current = variables_.get(key);
    if (current.isNil()) {
      variables_.set(key, value);
    } else if (auto base = current.toNumber()) {
      variables_.set(key, *base + value.number());
    }
  }
  send(key, nullptr, variables_.get(key));
}

void GameLedger::addToInventory(const std::string& key, std::optional<double> amount, bool set) {
  const engine::Value& item = inventory_.get(key);
  if (!item.isSet()) {
    inventory_.set(key, amount ? engine::Value(*amount) : engine::Value(true));
  } else if (set) {
    inventory_.set(key, amount ? engine::Value(*amount) : engine::Value());
  } else if (item.isNumber() && amount) {
    inventory_.set(key, item.number() + *amount);
  }
  send(ledger::inventory, key, "added");
}

void GameLedger::removeFromInventory(const std::string& key, std::optional<double> amount) {
  const engine::Value& item = inventory_.get(key);
  if (item.isBoolean() && item.boolean()) {
    inventory_.set(key, false);
  } else if (item.isNumber()) {
    // Taking 5 from a count of 2 leaves 0, not -3.
    inventory_.set(key, amount ? std::max(0.0, item.number() - *amount) : 0.0);
  }
  send(ledger::inventory, key, "removed");
}

engine::Value GameLedger::getInventory(std::string_view key) const {
  const engine::Value& item = inventory_.get(key);
  return item.isSet() ? item : engine::Value(0);
}

}  // namespace game
