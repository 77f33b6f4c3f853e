// store: the store catalogue, everything the store sells for coins.
//
// One read-only record, made once by its owner (the purchase delegate) and
// shared by the purchase flows: per catalogue id the title shown in the
// confirmation alert, the coin price per platform column and what a purchase
// grants. Both price columns hold the same price for every item.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Value.h"

namespace game {

/// One platform column of a price: the price under the currency name.
using PriceEntry = std::map<std::string, double, std::less<>>;

struct PriceColumns {
  std::optional<PriceEntry> ios{};
  std::optional<PriceEntry> android{};
};

/// What a purchase grants: to the ledger's inventory (addToInventory) or to a persisted
/// variable (setVar), with the key, the amount or value and the replace flag.
struct Grant {
  std::string key;
  engine::Value amount;
  bool replace = false;
  bool toInventory = true;
};

struct StoreConfig {
  std::string currencyName;  ///< the inventory key of the currency
};

struct StoreCatalogue {
  StoreConfig config;
  std::map<std::string, std::string, std::less<>> titles;
  std::map<std::string, PriceColumns, std::less<>> prices;
  std::map<std::string, Grant, std::less<>> results;

  /// The currency name with its first letter in capitals, as alerts show it.
  [[nodiscard]] std::string currencyWord() const;
};

[[nodiscard]] StoreCatalogue makeStoreCatalogue();

}  // namespace game
