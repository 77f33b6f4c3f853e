// delegate: the purchase delegate, which hands a store purchase to the flow
// of the running platform and completes it.
//
// The route follows the platform: the simulator flow when the run
// environment is the simulator, else the iOS flow on iOS, else the Android
// flow on Android; on any other platform nothing happens. The grant is
// applied just before the flow takes the coins, so the save that the coin
// change sets off already holds the item. Completion, once the flow has taken
// the coins: the five item counts
// are copied into their persisted variables and the data file is saved (so a
// bought item reaches the file with its payment), "Purchase: " and the id
// less its last two characters in capitals is logged, and the caller's
// callback runs. One purchase runs at a time: a purchase asked for while an
// alert of another is up is ignored. Everything given must outlive it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "QuarnelLib/NativeAlert.h"
#include "QuarnelLib/Platform.h"
#include "QuarnelLib/Registry.h"
#include "QuarnelLib/Services.h"
#include "model/store.h"
#include "store/PurchaseFlow.h"
#include "util/GameLedger.h"

namespace game {

class PurchaseDelegate {
 public:
  using Callback = std::function<void()>;

  struct Options {
    bool simulator = false;
    const Platform& platform;
    GameLedger& ledger;
    Registry& registry;
    Services& services;
    NativeAlert& alert;
  };

  explicit PurchaseDelegate(const Options& options);
  PurchaseDelegate(const PurchaseDelegate&) = delete;
  PurchaseDelegate& operator=(const PurchaseDelegate&) = delete;

  /// Returns at once; the callback runs only after the item was granted, saved and logged.
  void purchase(std::string_view id, Callback callback = {});
  /// Whether a purchase's alert is up.
  [[nodiscard]] bool busy() const { return busy_; }

  [[nodiscard]] const StoreCatalogue& catalogue() const { return catalogue_; }

  /// "Purchase: MEDKIT1" for "medKit1ID".
  [[nodiscard]] static std::string analyticsEvent(std::string_view id);

 private:
  [[nodiscard]] PurchaseFlow::Options flowOptions(FlowRules rules) const;
  [[nodiscard]] PurchaseFlow* route();
  void grant(const std::string& id);
  void complete(const std::string& id, const Callback& callback);

  Options options_;
  const StoreCatalogue catalogue_;
  PurchaseFlow simulatorFlow_;
  PurchaseFlow iosFlow_;
  PurchaseFlow androidFlow_;
  bool busy_ = false;
};

}  // namespace game
