// PurchaseFlow: one platform's coin purchase, from the price check to the
// debit.
//
// The three flows (simulator, iOS, Android) differ only in their rules: which
// price column they read, the order of the alert's buttons and whether a
// short balance is reported. A flow reads the price, shows "Insufficient
// Funds" when the coins do not cover it, or turns the activity indicator on
// and asks for confirmation; when the alert closes the indicator goes off
// and, on Buy, the balance is checked once more, grant runs, the price is
// taken from the ledger's coins and done runs. The item goes in before the
// price comes off, so a save that the debit sets off holds both. The catalogue, ledger and alert
// must outlive the flow; it keeps no state between purchases.
#pragma once

#include <functional>
#include <string_view>

#include "QuarnelLib/NativeAlert.h"
#include "model/store.h"
#include "util/GameLedger.h"

namespace game {

struct FlowRules {
  /// The column read first; the other one is read when it is missing and fallBack is set.
  bool readsIos = true;
  bool fallBack = false;
  bool buyFirst = true;  ///< "Buy", "Cancel"; otherwise "Cancel", "Buy"
};

class PurchaseFlow {
 public:
  using Step = std::function<void()>;

  static constexpr FlowRules simulator{.readsIos = true, .fallBack = true, .buyFirst = true};
  static constexpr FlowRules ios{.readsIos = true, .fallBack = false, .buyFirst = false};
  static constexpr FlowRules android{.readsIos = false, .fallBack = false, .buyFirst = true};

  struct Options {
    FlowRules rules;
    const StoreCatalogue& catalogue;
    GameLedger& ledger;
    NativeAlert& alert;
  };

  explicit PurchaseFlow(const Options& options) : options_(options) {}

  /// The steps of a confirmed purchase: grant just before the price is taken, done after.
  struct Steps {
    Step grant;
    Step done;
  };

  /// False when the id has no price in this flow's columns; nothing is shown then.
  /// Otherwise an alert is up, and finished runs when it closes, whatever the outcome,
  /// after done when the coins were taken.
  bool purchase(std::string_view id, Steps steps, Step finished = {});

 private:
  [[nodiscard]] const PriceEntry* priceEntry(std::string_view id) const;
  [[nodiscard]] double balance() const;
  void reportShortBalance(const std::function<void()>& finished) const;

  Options options_;
};

}  // namespace game
