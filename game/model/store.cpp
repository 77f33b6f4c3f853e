/*
 * Builds the catalogue from one table. makeStoreCatalogue() spreads each row over the titles,
 * prices and results maps under the same id, so an id found in one is found in all three.
 */
#include "model/store.h"

#include <initializer_list>

#include "QuarnelLib/TextExtensions.h"

namespace game {

namespace {

struct Row {
  const char* id;
  const char* title;
  double price;
  Grant grant;
};

Grant item(const char* key, double amount) {
  return {.key = key, .amount = amount};
}
// A flag sets its key to true instead of counting up, which is why it replaces. toInventory picks
// where it is kept: the shirt goes to the inventory, the two coin multipliers to a persisted
// variable.
Grant flag(const char* key, bool toInventory) {
  return {.key = key, .amount = true, .replace = true, .toInventory = toInventory};
}

}  // namespace

std::string StoreCatalogue::currencyWord() const {
  return capitalised(config.currencyName);
}

StoreCatalogue makeStoreCatalogue() {
  const std::initializer_list<Row> rows{
      {"medKit1ID", "MED KIT (SINGLE USE)", 1000, item("medkit", 1)},
      {"medKit5ID", "MED KIT (5 PACK)", 3000, item("medkit", 5)},
      {"bugBomb1ID", "BUG BOMB (SINGLE USE)", 1000, item("bugBomb", 1)},
      {"bugBomb5ID", "BUG BOMB (5 PACK)", 4000, item("bugBomb", 5)},
      {"boostID", "VORUZ BOOST", 10000, item("boost", 1)},
      {"defibrillator1ID", "DEFIBRILLATOR (Single Use)", 10000, item("defibrillators", 1)},
      {"defibrillator3ID", "DEFIBRILLATOR (3 Pack)", 25000, item("defibrillators", 3)},
      {"rarUduID", "BEE MIT", 10000, item("rarudu", 3)},
      {"shirtID", "T-SHIRT", 30000, flag("shirt", true)},
      {"duplicatorID", "COIN DUPLICATOR", 30000, flag("duplicator", false)},
      {"quadralatorID", "COIN QUADRALATOR", 50000, flag("quadralator", false)},
  };
  StoreCatalogue catalogue{
      .config = {.currencyName = "coins"}, .titles = {}, .prices = {}, .results = {}};
  for (const Row& row : rows) {
    // Keyed by the configured currency name, so changing currencyName moves every price along with
    // it. emplace() keeps the first of two rows with the same id, so ids must be unique.
    const PriceEntry price{{catalogue.config.currencyName, row.price}};
    catalogue.titles.emplace(row.id, row.title);
    catalogue.prices.emplace(row.id, PriceColumns{.ios = price, .android = price});
    catalogue.results.emplace(row.id, row.grant);
  }
  return catalogue;
}

}  // namespace game
