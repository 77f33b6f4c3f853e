/*
 * Runs a coin multiplier against the play fixture's ledger and checks the coin totals, the saved
 * data file and the display event. A test sets the bought flags in the registry and then calls
 * load(), because the factor is taken at construction and a flag set later counts only after
 * updateMultiplier(). Changes to the ledger then drive the multiplier through events, and the
 * results are read back from the ledger, the registry or data.txt.
 */
#include "controller/coinMultiplier.h"

#include <gmock/gmock.h>

#include <optional>

#include "EntryModule.h"
#include "PlayFixture.h"
#include "RecordingAlert.h"
#include "events/EventNames.h"
#include "store/delegate.h"

namespace game {
namespace {

using ::testing::HasSubstr;

class CoinMultiplierTest : public PlayFixture {
 protected:
  CoinMultiplierTest() {
    lib_->registry.Defaults(EntryModule::persistedDefaults());
    ledger_.init();
  }

  // emplace() destroys a multiplier that is already held before it builds the new one, so two
  // never listen at once.
  CoinMultiplier& load() {
    multiplier_.emplace(foundation_);
    return *multiplier_;
  }
  void own(const char* item) {
    lib_->registry.setVar({.key = item, .value = true, .replace = true});
  }
  double coins() const { return ledger_.getInventory("coins").number(); }
  // A missing file reads as empty text, so a save that did not happen fails the substring check
  // instead of throwing.
  std::string dataFile() const { return files_->readDocument("data.txt").value_or(""); }

  int displays_ = 0;
  engine::Subscription displayCounter_ =
      bus_.addEventListener("updateCurrencyDisplay", [this](const Event&) { ++displays_; });
  // Empty until load(), which lets a test set flags and seed counts before anything listens for
  // coins.
  std::optional<CoinMultiplier> multiplier_;
};

TEST_F(CoinMultiplierTest, TheBoughtFlagsSetTheFactorThatEveryGainIsMultipliedBy) {
  struct Case {
    bool duplicator, quadralator;
    double factor;
  };
  for (const Case c :
       {Case{false, false, 1}, Case{true, false, 2}, Case{false, true, 4}, Case{true, true, 8}}) {
    // The previous case's multiplier has to go first, or it would still be listening while the
    // next case seeds its coins.
    multiplier_.reset();
    lib_->registry.setVar({.key = "duplicator", .value = c.duplicator, .replace = true});
    lib_->registry.setVar({.key = "quadralator", .value = c.quadralator, .replace = true});
    // The third argument sets the count instead of adding to it: the second case starts from 50
    // again, not from the 150 the first one left.
    ledger_.addToInventory("coins", 50, true);
    load();
    EXPECT_EQ(multiplier_->getMultiplier(), c.factor);
    EXPECT_EQ(lib_->registry.getVar("multiplier"), engine::Value(c.factor));
    ledger_.addToInventory("coins", 100);
    // With both flags the factors combine as 2 * 4 = 8, so a gain of 100 ends at 50 + 800 = 850.
    EXPECT_EQ(coins(), 50 + 100 * c.factor) << "factor " << c.factor;
  }
}

TEST_F(CoinMultiplierTest, CountsSeededBeforeItLoadsAreNeverMultiplied) {
  own("duplicator");
  ledger_.addToInventory("coins", 1000, true);
  load();
  EXPECT_EQ(coins(), 1000);
  ledger_.addToInventory("coins", 10);
  EXPECT_EQ(coins(), 1020);
}

TEST_F(CoinMultiplierTest, EveryCoinChangeCopiesTheCountsSavesAndAnnounces) {
  load();
  ledger_.addToInventory("bugBomb", 2);
  EXPECT_EQ(displays_, 0) << "other items are not coin changes";
  ledger_.addToInventory("coins", 30);
  EXPECT_EQ(displays_, 2) << "a multiplied gain saves and announces twice, even at x1";
  EXPECT_THAT(dataFile(), HasSubstr("coins=30~"));
  EXPECT_THAT(dataFile(), HasSubstr("bugBomb=2~"));
  ledger_.removeFromInventory("coins", 10);
  EXPECT_EQ(displays_, 3);
  EXPECT_THAT(dataFile(), HasSubstr("coins=20~"));
}

TEST_F(CoinMultiplierTest, SpendingAndGainsWhileIgnoringAreNotMultiplied) {
  own("quadralator");
  load();
  ledger_.addToInventory("coins", 10);
  ASSERT_EQ(coins(), 40);
  ledger_.removeFromInventory("coins", 5);
  EXPECT_EQ(coins(), 35);
  multiplier_->setIgnore(CoinMultiplier::Ignore::all);
  ledger_.addToInventory("coins", 100);
  multiplier_->setIgnore(CoinMultiplier::Ignore::none);
  // The ignored gain arrives as it is, 35 + 100; the next coin is worth 4 again, giving 139.
  EXPECT_EQ(coins(), 135);
  ledger_.addToInventory("coins", 1);
  EXPECT_EQ(coins(), 139);
}

TEST_F(CoinMultiplierTest, APurchasedMultiplierCountsOnlyOnceTheStoreUpdatesIt) {
  load();
  own("duplicator");
  ledger_.addToInventory("coins", 10);
  EXPECT_EQ(coins(), 10);
  multiplier_->updateMultiplier();
  ledger_.addToInventory("coins", 10);
  EXPECT_EQ(coins(), 30);
}

TEST_F(CoinMultiplierTest, TheSaveThatAPurchasesPaymentSetsOffHoldsTheBoughtItem) {
  // A kill right after the payment's save must find the item paid for in the file.
  load();
  ledger_.addToInventory("coins", 1000);
  RecordingAlert alert;
  PurchaseDelegate purchases({.platform = lib_->platform,
                              .ledger = ledger_,
                              .registry = lib_->registry,
                              .services = lib_->services,
                              .alert = alert});
  std::string savedAtPayment;
  const engine::Subscription payment =
      ledger_.addEventListener(ledger::inventory, [&](const Event& event) {
        // The file is read inside the coin event itself. Reading it after the purchase would also
        // pass if the item were saved only by a later write.
        if (event.get("target") == engine::Value("coins")) savedAtPayment = dataFile();
      });
  purchases.purchase("medKit1ID");
  alert.press("Buy");

  EXPECT_THAT(savedAtPayment, HasSubstr("coins=0~"));
  EXPECT_THAT(savedAtPayment, HasSubstr("medkit=1~"));
}

}  // namespace
}  // namespace game
