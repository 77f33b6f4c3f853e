/*
 * Checks the ledger's rules for inventory, score, lives and per-run variables, looking at both the
 * value left behind and the events sent. listen() turns what it hears into lines of text in calls,
 * so one ElementsAre covers the number, order and content of the events. Tests that care about a
 * single change call listen() after their setup, or the setup's own events would be in the list.
 * The inventory rules are a table that runs as one test per row.
 */
#include "util/GameLedger.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Value;
using ::testing::ElementsAre;
using Calls = std::vector<std::string>;

// Joins the name, target and value with spaces and skips nil fields. An inventory event for "item"
// with value "added" becomes "inventory item added", while a bare "lose" stays "lose".
std::string describe(const Event& event) {
  std::string text = event.name;
  if (!event.get("target").isNil()) text += " " + event.get("target").toText();
  if (!event.get("value").isNil()) text += " " + event.get("value").toText();
  return text;
}

class GameLedgerTest : public ::testing::Test {
 protected:
  void listen(const std::string& name) {
    held.add(ledger.addEventListener(
        name, [this](const Event& event) { calls.push_back(describe(event)); }));
  }

  // held is declared last and so destroyed first, while the ledger and the list its handlers write
  // to still exist.
  GameLedger ledger;
  Calls calls;
  engine::Subscriptions held;
};

struct InventoryCase {
  const char* what;
  Value before;  // nil: missing
  bool add;
  std::optional<double> amount;
  bool set;
  Value after;  // nil: missing

  // Makes a failing row print its name instead of the raw bytes of the struct.
  friend void PrintTo(const InventoryCase& c, std::ostream* out) { *out << c.what; }
};

class InventoryRules : public GameLedgerTest,
                       public ::testing::WithParamInterface<InventoryCase> {};

TEST_P(InventoryRules, ChangeTheItemAndAlwaysReport) {
  const InventoryCase& c = GetParam();
  if (c.before.isNumber()) ledger.addToInventory("item", c.before.number(), true);
  // A false entry is reached in two steps: adding without an amount stores true, and removing then
  // turns it into false.
  if (c.before.isBoolean()) {
    ledger.addToInventory("item");
    if (!c.before.boolean()) ledger.removeFromInventory("item");
  }
  // Listening starts after the setup, so exactly one event is expected below.
  listen("inventory");
  if (c.add) {
    ledger.addToInventory("item", c.amount, c.set);
  } else {
    ledger.removeFromInventory("item", c.amount);
  }
  // Reads the whole table, because getInventory("item") gives 0 for both missing and false and
  // would hide the difference between them.
  EXPECT_EQ(ledger.getInventory().get("item"), c.after);
  // The event is expected even when nothing changed, as in removeMissingStaysMissing.
  EXPECT_THAT(calls, ElementsAre(c.add ? "inventory item added" : "inventory item removed"));
}

// Removing 3 from 2 gives 0, not -1, and removing without an amount takes a 2 to 0 as well. A true
// flag ignores an added 5, but a false one turns into the added 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, InventoryRules,
    ::testing::Values(
        InventoryCase{"setReplaces", 120, true, 500, true, 500},
        InventoryCase{"addAdds", 120, true, 500, false, 620},
        InventoryCase{"addToMissing", Value(), true, 3, false, 3},
        InventoryCase{"flagOnEmpty", Value(), true, std::nullopt, false, true},
        InventoryCase{"flagStaysTrue", true, true, 5, false, true},
        InventoryCase{"falseBecomesAmount", false, true, 2, false, 2},
        InventoryCase{"countWithoutAmountUnchanged", 4, true, std::nullopt, false, 4},
        InventoryCase{"removeClampsAtZero", 2, false, 3, false, 0},
        InventoryCase{"removeSubtracts", 5, false, 3, false, 2},
        InventoryCase{"removeWithoutAmount", 2, false, std::nullopt, false, 0},
        InventoryCase{"removeMissingStaysMissing", Value(), false, 1, false, Value()},
        InventoryCase{"removeFlagMakesFalse", true, false, std::nullopt, false, false},
        InventoryCase{"removeFalseStaysFalse", false, false, std::nullopt, false, false}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(GameLedgerTest, GetInventoryGivesZeroForMissingOrFalse) {
  ledger.addToInventory("shirt");
  EXPECT_EQ(ledger.getInventory("shirt"), Value(true));
  ledger.removeFromInventory("shirt");
  EXPECT_EQ(ledger.getInventory("shirt"), Value(0));
  EXPECT_EQ(ledger.getInventory("medkit"), Value(0));
}

TEST_F(GameLedgerTest, ANestedInventorySendReachesEveryListenerFirst) {
  // The coin multiplier replaces the coin count from inside its own listener.
  auto multiplier = ledger.addEventListener("inventory", [&](const Event& event) {
    calls.push_back("multiplier hears " + describe(event));
    // The check for 10 ends the recursion: the nested event finds 20 and sends nothing further.
    if (event.get("target") == Value("coins") && ledger.getInventory("coins") == Value(10))
      ledger.addToInventory("coins", 20, true);
  });
  listen("inventory");
  ledger.addToInventory("coins", 10);
  // The nested event runs to its end before the outer one moves on. The second listener therefore
  // hears both events after the multiplier has, and by then the count is 20 both times.
  EXPECT_THAT(calls, ElementsAre("multiplier hears inventory coins added",
                                 "multiplier hears inventory coins added", "inventory coins added",
                                 "inventory coins added"));
  EXPECT_EQ(ledger.getInventory("coins"), Value(20));
}

TEST_F(GameLedgerTest, ScoreAndLives) {
  listen("score");
  listen("life");
  listen("lose");
  ledger.score();
  ledger.score(30);
  ledger.score(0, true);
  ledger.addLife();
  ledger.loseLife(2);
  // The score goes 0 + 1 = 1, then 1 + 30 = 31, and the true flag replaces it with 0. Losing two
  // lives from 2 reports the 0 first and "lose" after it.
  EXPECT_THAT(calls, ElementsAre("score 1", "score 31", "score 0", "life 2", "life 0", "lose"));
  EXPECT_EQ(ledger.getLives(), 0);
}

TEST_F(GameLedgerTest, ResetRenewsTheRunButKeepsTheInventory) {
  ledger.addToInventory("coins", 50);
  ledger.score(40);
  // A number is added to the variable, so health stands at 100 - 60 = 40 before the reset.
  ledger.setVar("health", -60);
  ledger.setVar("phase", 3);
  listen("score");
  ledger.reset();
  EXPECT_EQ(ledger.getScore(), 0);
  EXPECT_EQ(ledger.getLives(), 0);
  EXPECT_EQ(ledger.getVar("health"), Value(100));
  EXPECT_EQ(ledger.getVar("phase"), Value(0));
  EXPECT_EQ(ledger.getInventory("coins"), Value(50));
  // The reset puts the score back to 0 without sending a score event.
  EXPECT_TRUE(calls.empty());
}

TEST_F(GameLedgerTest, PerRunVariablesAndTheirEvents) {
  listen("health");
  listen("mood");
  ledger.setVar("health", -0.2);
  ledger.setVar("health", 50, true);
  ledger.setVar("health", true);
  ledger.setVar("mood", "calm");
  ledger.setVar("mood", 1);
  // -0.2 is added to 100, and the true flag makes 50 a replacement. A boolean leaves health at 50,
  // and a number leaves the text "calm", but both attempts are still reported.
  EXPECT_THAT(calls,
              ElementsAre("health 99.8", "health 50", "health 50", "mood calm", "mood calm"));
}

}  // namespace
}  // namespace game
