/*
 * Runs purchases from the request, through a recorded alert, to the ledger, the registry, the data
 * file and the analytics log. A test funds the ledger, asks the delegate to buy, and presses a
 * button by its label; that press runs the delegate's callback at once, so the results can be read
 * on the next line. The last test covers the comma grouping of numbers on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "EntryModule.h"
#include "LibraryFixture.h"
#include "RecordingAlert.h"
#include "store/delegate.h"
#include "util/GameLedger.h"
#include "view/commaGroup.h"

namespace game {
namespace {

using engine::Value;

class PurchaseTest : public LibraryFixture {
 protected:
  // The persisted keys are registered before anything is bought, because the registry mirrors a
  // value into its saved data only for keys which that data already holds.
  PurchaseTest() {
    lib_->registry.Defaults(EntryModule::persistedDefaults());
    lib_->services.Enable("analytics", engine::Secret("key"));
    ledger_.init();
  }

  // Builds a new delegate in place of the last one, so a reference returned earlier is dead after
  // the next call. The platform is first copied into a member, which lets a caller pass a
  // temporary.
  PurchaseDelegate& delegate(const Platform& platform, bool simulator = false) {
    platform_ = platform;
    delegate_.emplace(PurchaseDelegate::Options{.simulator = simulator,
                                                .platform = platform_,
                                                .ledger = ledger_,
                                                .registry = lib_->registry,
                                                .services = lib_->services,
                                                .alert = alert_});
    return *delegate_;
  }

  /// The data file as a fresh start would read it.
  engine::Table dataFile() {
    // A second registry over the same files sees what was saved and not what is merely in memory.
    // With no file to load, the result is an empty table, whose values are unset.
    Registry restarted(*files_, lib_->printer);
    return restarted.Load("data.txt").value_or(engine::Table{});
  }

  [[nodiscard]] double coins() const { return ledger_.getInventory("coins").number(); }

  GameLedger ledger_;
  RecordingAlert alert_;
  Platform platform_;
  // Declared after the ledger, alert and platform it is given, so it is destroyed before them.
  std::optional<PurchaseDelegate> delegate_;
  int callbacks_ = 0;
};

const Platform android = Platform::fromName("android");
const Platform ios = Platform::fromName("iphone os");

TEST_F(PurchaseTest, BuyOnAndroidDebitsGrantsSavesLogsAndCallsBack) {
  ledger_.addToInventory("coins", 1000);
  delegate(android).purchase("medKit1ID", [this] { ++callbacks_; });

  ASSERT_EQ(alert_.shown.size(), 1u);
  EXPECT_EQ(alert_.shown[0].title, "Confirm Purchase");
  EXPECT_EQ(alert_.shown[0].message,
            "Are you sure you want to buy MED KIT (SINGLE USE) for 1000 Coins?");
  EXPECT_EQ(alert_.shown[0].buttons, (std::vector<std::string>{"Buy", "Cancel"}));
  alert_.press("Buy");

  EXPECT_EQ(coins(), 0);  // a balance exactly equal to the price buys
  EXPECT_EQ(ledger_.getInventory("medkit"), Value(1));
  // The indicator goes on once and off once for a completed purchase.
  EXPECT_EQ(alert_.indicator, (std::vector<bool>{true, false}));
  EXPECT_EQ(callbacks_, 1);
  // The bought med kit reaches the file with its payment, without a further save.
  EXPECT_EQ(dataFile().get("medkit"), Value(1));
  EXPECT_EQ(dataFile().get("coins"), Value(0));
  EXPECT_EQ(files_->readDocument("analytics.log"), "Purchase: MEDKIT1\n");
}

TEST_F(PurchaseTest, IosPutsBuySecondAndAlertShowsTheCatalogueTitleWithoutCommas) {
  ledger_.addToInventory("coins", 30000);
  delegate(ios).purchase("defibrillator3ID");
  // With this order press("Buy") reports index 2, where Android's order gives 1, so the delegate
  // has to read the index by platform.
  EXPECT_EQ(alert_.shown[0].buttons, (std::vector<std::string>{"Cancel", "Buy"}));
  EXPECT_EQ(alert_.shown[0].message,
            "Are you sure you want to buy DEFIBRILLATOR (3 Pack) for 25000 Coins?");
  alert_.press("Buy");
  EXPECT_EQ(coins(), 5000);
  EXPECT_EQ(dataFile().get("defibrillators"), Value(3));
}

TEST_F(PurchaseTest, CancelOrClosingTakesNothing) {
  ledger_.addToInventory("coins", 5000);
  PurchaseDelegate& store = delegate(android);
  // The boost costs 10000, so with 5000 coins these two rounds get the insufficient funds alert.
  // Neither label matches its OK button, and press() therefore closes it as cancelled with index
  // 0.
  for (const char* way : {"Cancel", "elsewhere"}) {
    store.purchase("boostID", [this] { ++callbacks_; });
    alert_.press(way);
  }
  // The balance is now exactly 10000, which brings up the confirmation with a real Cancel button.
  ledger_.addToInventory("coins", 5000);
  store.purchase("boostID", [this] { ++callbacks_; });
  alert_.press("Cancel");
  EXPECT_EQ(coins(), 10000);
  EXPECT_EQ(ledger_.getInventory("boost"), Value(0));
  EXPECT_EQ(callbacks_, 0);
  // back() needs an entry to read. The insufficient funds alert adds none, so this one comes from
  // the cancelled confirmation.
  EXPECT_EQ(alert_.indicator.back(), false);
}

TEST_F(PurchaseTest, ShortBalanceShowsInsufficientFundsOnEveryRoute) {
  struct Case {
    Platform platform;
    bool simulator;
  };
  // The ledger holds no coins, and the three rows cover the Android, iOS and simulator routes with
  // a new delegate for each.
  for (const Case& c : {Case{android, false}, Case{ios, false}, Case{android, true}}) {
    alert_.shown.clear();
    delegate(c.platform, c.simulator).purchase("quadralatorID", [this] { ++callbacks_; });
    ASSERT_EQ(alert_.shown.size(), 1u);
    EXPECT_EQ(alert_.shown[0].title, "Insufficient Funds");
    EXPECT_EQ(alert_.shown[0].message, "You do not have enough Coins to buy this item.");
    EXPECT_EQ(alert_.shown[0].buttons, (std::vector<std::string>{"OK"}));
    alert_.press("OK");
  }
  // The indicator is left alone when the balance is too low, so there is no entry at all, not even
  // a false one.
  EXPECT_TRUE(alert_.indicator.empty());
  EXPECT_EQ(callbacks_, 0);
  EXPECT_FALSE(dataFile().get("quadralator").isSet());
}

TEST_F(PurchaseTest, SimulatorRouteWinsAndBuysWithTheFirstButton) {
  ledger_.addToInventory("coins", 30000);
  delegate(ios, true).purchase("duplicatorID");
  // The simulator flag outranks the platform: iOS would put Cancel first.
  EXPECT_EQ(alert_.shown[0].buttons, (std::vector<std::string>{"Buy", "Cancel"}));
  EXPECT_EQ(alert_.shown[0].message,
            "Are you sure you want to buy COIN DUPLICATOR for 30000 Coins?");
  alert_.press("Buy");
  // The duplicator is a yes-or-no value read from the registry, not a count.
  EXPECT_EQ(lib_->registry.getVar("duplicator"), Value(true));
  EXPECT_EQ(dataFile().get("duplicator"), Value(true));
  EXPECT_EQ(coins(), 0);
}

TEST_F(PurchaseTest, SecondBuyWhileTheAlertIsUpDebitsOnce) {
  // 2000 coins would pay for both taps, so a balance of 1000 afterwards shows that the second
  // request was dropped and not merely unaffordable.
  ledger_.addToInventory("coins", 2000);
  PurchaseDelegate& store = delegate(android);
  store.purchase("bugBomb1ID", [this] { ++callbacks_; });
  store.purchase("bugBomb1ID", [this] { ++callbacks_; });  // a double tap
  ASSERT_EQ(alert_.shown.size(), 1u);
  alert_.press("Buy");
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(ledger_.getInventory("bugBomb"), Value(1));
  EXPECT_EQ(dataFile().get("bugBomb"), Value(1));
  EXPECT_EQ(callbacks_, 1);
}

TEST_F(PurchaseTest, BalanceSpentWhileTheAlertIsUpIsCheckedAgainAtBuy) {
  ledger_.addToInventory("coins", 1000);
  delegate(android).purchase("medKit1ID", [this] { ++callbacks_; });
  ledger_.removeFromInventory("coins", 500);
  // The Buy callback shows the second alert while press() is still running. That works because
  // press() calls a copy of the recorded alert, which growth of the list cannot disturb.
  alert_.press("Buy");
  EXPECT_EQ(alert_.shown.back().title, "Insufficient Funds");
  EXPECT_EQ(coins(), 500);
  EXPECT_EQ(ledger_.getInventory("medkit"), Value(0));
  EXPECT_EQ(callbacks_, 0);
}

TEST_F(PurchaseTest, UnknownIdOrPlatformDoesNothing) {
  // The balance is ample, so lack of coins cannot be the reason that no alert appears.
  ledger_.addToInventory("coins", 99999);
  delegate(android).purchase("noSuchID", [this] { ++callbacks_; });
  delegate(Platform::fromName("win")).purchase("medKit1ID", [this] { ++callbacks_; });
  EXPECT_TRUE(alert_.shown.empty());
  // Reads the delegate made for the second platform, since that call replaced the first one.
  EXPECT_FALSE(delegate_->busy());
}

TEST_F(PurchaseTest, CatalogueGrantsEveryItem) {
  struct Case {
    const char* id;
    const char* key;
    Value value;
    const char* event;
  };
  const Case cases[] = {
      {"medKit5ID", "medkit", 5, "MEDKIT5"},
      {"bugBomb5ID", "bugBomb", 5, "BUGBOMB5"},
      {"defibrillator1ID", "defibrillators", 1, "DEFIBRILLATOR1"},
      {"rarUduID", "rarudu", 3, "RARUDU"},
      {"shirtID", "shirt", true, "SHIRT"},
      {"boostID", "boost", 1, "BOOST"},
  };
  ledger_.addToInventory("coins", 1e6);
  // One delegate serves all the purchases in turn, so each must be finished before the next
  // request is accepted.
  PurchaseDelegate& store = delegate(android);
  for (const Case& c : cases) {
    store.purchase(c.id);
    alert_.press("Buy");
    EXPECT_EQ(ledger_.getInventory(c.key), c.value) << c.id;
    EXPECT_EQ(PurchaseDelegate::analyticsEvent(c.id), std::string("Purchase: ") + c.event);
  }
  // The prices follow the order of the table and add up to 67000, which leaves 933000.
  EXPECT_EQ(coins(), 1e6 - 3000 - 4000 - 10000 - 10000 - 30000 - 10000);
  store.purchase("quadralatorID");
  alert_.press("Buy");
  EXPECT_EQ(lib_->registry.getVar("quadralator"), Value(true));
}

TEST(CommaGroupTest, GroupsTheLeadingDigits) {
  // Numeric text is grouped like a number, and a sign or fraction is kept outside the grouping.
  // Text without a number, nil and true all give "0".
  const std::pair<Value, const char*> cases[] = {
      {0, "0"},          {999, "999"},        {1000, "1,000"},
      {25000, "25,000"}, {100000, "100,000"}, {1234567, "1,234,567"},
      {-1000, "-1,000"}, {1234.5, "1,234.5"}, {"12500", "12,500"},
      {"abc", "0"},      {Value(), "0"},      {true, "0"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(commaGroup(value), expected) << value;
}

}  // namespace
}  // namespace game
