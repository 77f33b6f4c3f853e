/*
 * Runs a purchase as a chain of alert callbacks. purchase() finds the price through priceEntry(),
 * compares it with the balance and returns as soon as an alert has been requested; the rest
 * happens in the closing handler. Both balance checks report a shortage through
 * reportShortBalance(), which then takes over the duty of running finished.
 */
#include "store/PurchaseFlow.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "util/ValueNumber.h"

namespace game {

namespace {

/// A price as a plain whole number, without grouping: 25000, not 25,000.
std::string plainNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", value);
  return buffer;
}

}  // namespace

const PriceEntry* PurchaseFlow::priceEntry(std::string_view id) const {
  const auto found = options_.catalogue.prices.find(id);
  if (found == options_.catalogue.prices.end()) return nullptr;
  const PriceColumns& columns = found->second;
  // The rules decide which column counts as first. For an id priced only under android, the
  // simulator rules fall back to that entry, while the ios rules give null. The pointer returned
  // refers into the catalogue, not to a copy.
  const auto& first = options_.rules.readsIos ? columns.ios : columns.android;
  const auto& second = options_.rules.readsIos ? columns.android : columns.ios;
  if (first) return &*first;
  if (options_.rules.fallBack && second) return &*second;
  return nullptr;
}

double PurchaseFlow::balance() const {
  return numberOf(options_.ledger.getInventory(options_.catalogue.config.currencyName));
}

void PurchaseFlow::reportShortBalance(const std::function<void()>& finished) const {
  options_.alert.showAlert(
      "Insufficient Funds",
      "You do not have enough " + options_.catalogue.currencyWord() + " to buy this item.", {"OK"},
      [finished](const AlertEvent&) {
        if (finished) finished();
      });
}

bool PurchaseFlow::purchase(std::string_view id, Steps steps, Step finished) {
  const PriceEntry* entry = priceEntry(id);
  if (!entry) return false;
  const auto amount = entry->find(options_.catalogue.config.currencyName);
  if (amount == entry->end()) return false;
  const double price = amount->second;
  // A balance equal to the price is enough: 500 coins buy an item at 500, 499 do not. The result
  // is still true here, because an alert is up and finished will run when it closes.
  if (balance() < price) {
    reportShortBalance(finished);
    return true;
  }

  const auto title = options_.catalogue.titles.find(id);
  const std::string itemName =
      title == options_.catalogue.titles.end() ? "this item" : title->second;
  const std::string message = "Are you sure you want to buy " + itemName + " for " +
                              plainNumber(price) + " " + options_.catalogue.currencyWord() + "?";
  const std::vector<std::string> buttons = options_.rules.buyFirst
                                               ? std::vector<std::string>{"Buy", "Cancel"}
                                               : std::vector<std::string>{"Cancel", "Buy"};
  // Button indexes count from 1, so Buy is 2 when Cancel stands first. This must change together
  // with the list above.
  const int buyIndex = options_.rules.buyFirst ? 1 : 2;

  options_.alert.setActivityIndicator(true);
  // The handler outlives this call, so it holds the price by value and keeps neither the id view
  // nor the entry pointer. The amount taken is therefore the one shown in the message.
  options_.alert.showAlert("Confirm Purchase", message, buttons,
                           [this, price, buyIndex, steps = std::move(steps),
                            finished = std::move(finished)](const AlertEvent& event) {
                             options_.alert.setActivityIndicator(false);
                             if (event.action == "clicked" && event.index == buyIndex) {
                               // The balance may have changed while the alert was up.
                               if (balance() < price) {
                                 // Passes finished on to the second alert. Without the return it
                                 // would run here as well, before that alert had closed.
                                 reportShortBalance(finished);
                                 return;
                               }
                               if (steps.grant) steps.grant();
                               options_.ledger.removeFromInventory(
                                   options_.catalogue.config.currencyName, price);
                               if (steps.done) steps.done();
                             }
                             // Reached on Cancel or any other way of closing, and after a
                             // completed purchase.
                             if (finished) finished();
                           });
  return true;
}

}  // namespace game
