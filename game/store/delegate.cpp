/*
 * Picks one of three purchase flows for the running platform and supplies the steps that turn a
 * paid id into its reward. A busy flag spans the time from the request until the flow reports that
 * it has finished, so requests made meanwhile are dropped.
 */
#include "store/delegate.h"

#include <utility>

#include "EntryModule.h"
#include "QuarnelLib/TextExtensions.h"

namespace game {

// The flows keep references to catalogue_, so they depend on this object staying in place.
PurchaseDelegate::PurchaseDelegate(const Options& options)
    : options_(options),
      catalogue_(makeStoreCatalogue()),
      simulatorFlow_(flowOptions(PurchaseFlow::simulator)),
      iosFlow_(flowOptions(PurchaseFlow::ios)),
      androidFlow_(flowOptions(PurchaseFlow::android)) {}

PurchaseFlow::Options PurchaseDelegate::flowOptions(FlowRules rules) const {
  return {
      .rules = rules, .catalogue = catalogue_, .ledger = options_.ledger, .alert = options_.alert};
}

std::string PurchaseDelegate::analyticsEvent(std::string_view id) {
  // Drops the last two characters: "abc_1" gives "Purchase: ABC". The size test keeps the unsigned
  // subtraction from wrapping on shorter ids.
  return "Purchase: " + uppercased(id.substr(0, id.size() >= 2 ? id.size() - 2 : 0));
}

PurchaseFlow* PurchaseDelegate::route() {
  if (options_.simulator) return &simulatorFlow_;
  if (options_.platform.ios) return &iosFlow_;
  if (options_.platform.android) return &androidFlow_;
  return nullptr;
}

void PurchaseDelegate::purchase(std::string_view id, Callback callback) {
  if (busy_) return;
  PurchaseFlow* flow = route();
  if (!flow) return;
  busy_ = true;
  // The id is copied into both steps because they run after the caller's view may be gone. The
  // callback runs before busy_ clears, so a purchase started inside it is ignored.
  const bool started =
      flow->purchase(id,
                     {.grant = [this, id = std::string(id)] { grant(id); },
                      .done = [this, id = std::string(id),
                               callback = std::move(callback)] { complete(id, callback); }},
                     [this] { busy_ = false; });
  // A flow that returns false never runs finished, so the flag is cleared here.
  if (!started) busy_ = false;
}

void PurchaseDelegate::grant(const std::string& id) {
  const auto found = catalogue_.results.find(id);
  if (found == catalogue_.results.end()) return;
  const Grant& g = found->second;
  if (g.toInventory)
    options_.ledger.addToInventory(g.key, g.amount.toNumber(), g.replace);
  else
    options_.registry.setVar({.key = g.key, .value = g.amount, .replace = g.replace});
}

void PurchaseDelegate::complete(const std::string& id, const Callback& callback) {
  persistItemCounts(options_.registry, options_.ledger);
  options_.registry.Save();
  options_.services.Log(analyticsEvent(id));
  if (callback) callback();
}

}  // namespace game
