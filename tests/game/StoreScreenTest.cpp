/*
 * Checks the store screen: its tabs and rows, scrolling, purchases and the way out. Taps go
 * through the display to buttons, tabs and the arrow, while drags are handed straight to the
 * store's touch handler. A purchase runs from a buy button to the recording alert, where the test
 * presses an answer, and then shows in the ledger, the data file and the button's alpha. Scroll
 * tests first call open, which raises the group to its top position and enables scrolling.
 */
#include "view/store.h"

#include <gtest/gtest.h>

#include <optional>

#include "GameArtFixture.h"

namespace game {
namespace {

using engine::TouchPhase;
using engine::Value;

class StoreScreenTest : public GameArtFixture {
 protected:
  StoreScreenTest() {
    // Built in the constructor body, after every member initializer has run, so the inventory
    // listener in lookOfTheMan_ is registered before the store starts to listen.
    store_.emplace(foundation_, delegate_);
    store_->listen();
    store_->setUpdateMultiplier([this] { ++multiplierUpdates_; });
  }

  /// Opens the store as the title menu leaves it: raised and scrollable.
  void open() {
    // One screen height above its built place; with the values used below this is y = -480, the
    // top limit of scrolling.
    store_->group()->y = screen().screenTop - screen().screenHeight;
    scroll_ = store_->enableScroll();
  }
  // Skips hit testing, so no button or tab can take the touch; x is fixed because the drags are
  // vertical.
  void drag(TouchPhase phase, double y) { store_->touch({.phase = phase, .x = 160, .y = y}); }
  double groupY() const { return store_->group()->y; }

  Platform platform_ = Platform::fromName("android");
  PurchaseDelegate delegate_{{.simulator = false,
                              .platform = platform_,
                              .ledger = ledger_,
                              .registry = lib_->registry,
                              .services = lib_->services,
                              .alert = alert_}};
  std::optional<StoreScreen> store_;
  // Counts calls of the callback given to setUpdateMultiplier.
  int multiplierUpdates_ = 0;
  // Stands in for the man's look, which persists the glove and the shirt as they arrive.
  engine::Subscription scroll_;
  engine::Subscription lookOfTheMan_ =
      ledger_.addEventListener("inventory", [this](const Event& event) {
        if (event.get("value") != Value("added")) return;
        if (event.get("target") == Value("shirt"))
          lib_->registry.setVar({.key = "shirt", .value = true, .replace = true});
        if (event.get("target") == Value("rarudu"))
          lib_->registry.setVar({.key = "rarudu", .value = 3, .replace = true});
      });
};

TEST_F(StoreScreenTest, BuildsWithItemsActiveAndTheBalanceLine) {
  EXPECT_EQ(store_->activeTab(), "items");
  EXPECT_EQ(store_->activeRowCount(), 7);
  EXPECT_EQ(store_->rowGroup("items")->alpha, 1);
  EXPECT_EQ(store_->rowGroup("clothing")->alpha, 0);
  EXPECT_EQ(store_->balanceText()->text(), "Your Coins:  0");
  const double itemsRight = store_->tab("items")->contentBounds().xMax;
  EXPECT_NEAR(store_->tab("clothing")->contentBounds().xMin, itemsRight + 10, 0.01);

  ledger_.addToInventory("coins", 12500);
  // The balance line is refreshed by this event after the coins are added.
  bus_.dispatchEvent({.name = "updateCurrencyDisplay"});
  EXPECT_EQ(store_->balanceText()->text(), "Your Coins:  12,500");
  // The right edge is what stays fixed, so a longer number grows to the left.
  EXPECT_NEAR(store_->balanceText()->contentBounds().xMax,
              screen().screenRight + screen().screenLeft - 60, 0.01);
}

// In the text faces the game is set in: every tab's buy buttons stand in one column inside the
// screen, each description keeps to two lines, and no price runs under its coin.
TEST_F(StoreScreenTest, RowsLineUpAcrossTabsAndKeepTheirTextsApart) {
  const double column = store_->buyButton("medKit1ID")->contentBounds().xMin;
  // Ids from the other tabs are compared with one from the items tab, so a column that shifts
  // between tabs fails.
  for (const char* id :
       {"duplicatorID", "quadralatorID", "rarUduID", "shirtID", "defibrillator3ID"})
    EXPECT_NEAR(store_->buyButton(id)->contentBounds().xMin, column, 0.01) << id;
  for (const char* tab : {"items", "clothing", "coins"}) {
    for (const auto& row : store_->rowGroup(tab)->children()) {
      const auto& parts = static_cast<const engine::Group&>(*row).children();
      ASSERT_EQ(parts.size(), 6U);  // icon, title, description, price, buy button, coin
      EXPECT_GE(row->contentBounds().xMin, screen().screenLeft) << tab;
      EXPECT_LE(row->contentBounds().xMax, screen().screenRight) << tab;
      // The description is itself a group with one child per line of text.
      EXPECT_LE(static_cast<const engine::Group&>(*parts[2]).numChildren(), 2U) << tab;
      EXPECT_LT(parts[3]->contentBounds().xMax, parts[5]->contentBounds().xMin) << tab;
    }
  }
}

TEST_F(StoreScreenTest, TabsSwitchOnTouchAndKeepTheScrollOffset) {
  open();
  store_->group()->y = -600;
  // The tab switches on the began phase; the cancelled phase after it must not switch it back.
  touchAt(TouchPhase::began, store_->tab("clothing")->contentBounds().xMin + 5,
          store_->tab("clothing")->contentBounds().yMin + 5);
  touchAt(TouchPhase::cancelled, 0, 0);
  EXPECT_EQ(store_->activeTab(), "clothing");
  EXPECT_EQ(store_->activeRowCount(), 2);
  EXPECT_EQ(store_->rowGroup("clothing")->alpha, 1);
  EXPECT_EQ(store_->rowGroup("items")->alpha, 0);
  EXPECT_EQ(groupY(), -600);
}

TEST_F(StoreScreenTest, RubberBandPastTheBottomAndSpringBack) {
  open();  // T = -480, B = -935, R = 74.8
  drag(TouchPhase::began, 400);
  struct Case {
    double travel;  // finger travel upwards
    double shown;   // the group's y
  };
  const double R = 74.8;
  // Travel counts from the began point at 400, not from the previous move. Between the limits the
  // list follows the finger: 100 up gives -480 - 100 = -580. Beyond B it resists: a further 5R, or
  // 374 units, moves it just 1.25R, or 93.5. Pulling down past the top gives no stretch and stays
  // at -480.
  for (const Case c :
       {Case{100, -580}, Case{455, -935}, Case{455 + 5 * R, -935 - 1.25 * R}, Case{-200, -480}}) {
    drag(TouchPhase::moved, 400 - c.travel);
    EXPECT_NEAR(groupY(), c.shown, 1e-9) << c.travel;
  }
  // One R past the limit shows as 0.45 * 74.8 = 33.66 units, so the group stands at -968.66.
  drag(TouchPhase::moved, 400 - 455 - R);  // 0.45 R below B: springs back over 0.45 x 400 ms
  const double shown = groupY();
  EXPECT_NEAR(shown, -935 - R * 0.45, 1e-9);
  drag(TouchPhase::ended, 400 - 455 - R);
  // The spring back lasts 0.45 * 400 = 180 ms, so 200 ms is enough to be at rest.
  runFor(200);
  EXPECT_NEAR(groupY(), -935, 1e-9);
}

TEST_F(StoreScreenTest, FlickMovesFourStepsAndStopsAtTheLimits) {
  open();
  struct Case {
    double start;
    double step;
    double end;
  };
  // The drag moves one step and the release adds four more: -480 - 30 - 4 * 30 = -630. From -900
  // the same flick would reach -1050 and is stopped at -935; from -500 a downward one is stopped
  // at -480.
  for (const Case c : {Case{-480, -30, -630}, Case{-900, -30, -935}, Case{-500, 30, -480}}) {
    store_->group()->y = c.start;
    drag(TouchPhase::began, 300);
    drag(TouchPhase::moved, 300 + c.step);
    drag(TouchPhase::ended, 300 + c.step);
    runFor(300);
    EXPECT_NEAR(groupY(), c.end, 1e-9) << c.start << " " << c.step;
  }
}

TEST_F(StoreScreenTest, TwoRowTabsDoNotScroll) {
  open();
  store_->activateTab("coins");
  // 200 units of drag and a faster release would move a longer list; here the group must not leave
  // its top position.
  drag(TouchPhase::began, 300);
  drag(TouchPhase::moved, 100);
  drag(TouchPhase::ended, 50);
  runFor(300);
  EXPECT_EQ(groupY(), -480);
}

TEST_F(StoreScreenTest, ReleaseWithoutABeganOnTheListDoesNotFlick) {
  open();
  drag(TouchPhase::began, 300);
  drag(TouchPhase::moved, 250);
  drag(TouchPhase::ended, 250);
  runFor(300);
  const double rest = groupY();
  // The finger position differs from the last one by 150, so a store that still remembered the
  // finished drag would flick again.
  drag(TouchPhase::ended, 100);
  drag(TouchPhase::cancelled, 100);
  runFor(300);
  EXPECT_EQ(groupY(), rest);
}

TEST_F(StoreScreenTest, BuyingTheShirtDimsItsButtonAndSavesIt) {
  open();
  store_->activateTab("clothing");
  ledger_.addToInventory("coins", 30000);
  tap(*store_->buyButton("shirtID"));
  ASSERT_EQ(alert_.shown.size(), 1u);
  EXPECT_EQ(alert_.shown[0].message, "Are you sure you want to buy T-SHIRT for 30000 Coins?");
  alert_.press("Buy");
  EXPECT_EQ(ledger_.getInventory("shirt"), Value(true));
  EXPECT_EQ(multiplierUpdates_, 1);
  EXPECT_DOUBLE_EQ(store_->buyButton("shirtID")->alpha, 0.2);
  EXPECT_EQ(dataFile().get("coins"), Value(0));
  EXPECT_EQ(dataFile().get("shirt"), Value(true));
  // The coins are topped up again so that a short balance cannot explain the result: the dimmed
  // button must raise no alert and take nothing.
  ledger_.addToInventory("coins", 30000);
  tap(*store_->buyButton("shirtID"));
  EXPECT_EQ(alert_.shown.size(), 1u);
  EXPECT_EQ(ledger_.getInventory("coins"), Value(30000));
}

TEST_F(StoreScreenTest, AfterPurchaseDimsTheGloveUntilItsUsesAreSpent) {
  open();
  store_->activateTab("clothing");
  ledger_.addToInventory("coins", 10000);
  tap(*store_->buyButton("rarUduID"));
  alert_.press("Buy");
  EXPECT_DOUBLE_EQ(store_->buyButton("rarUduID")->alpha, 0.2);
  // Spends the glove's uses in the registry, where the purchase had set them to 3.
  lib_->registry.setVar({.key = "rarudu", .value = 0, .replace = true});
  // The medkit is unrelated to the glove; adding it raises an inventory event, after which the
  // button must reflect the spent uses.
  ledger_.addToInventory("medkit", 1);
  EXPECT_DOUBLE_EQ(store_->buyButton("rarUduID")->alpha, 1);
}

TEST_F(StoreScreenTest, ShortBalanceAlertsAndTakesNothing) {
  open();
  ledger_.addToInventory("coins", 999);
  tap(*store_->buyButton("medKit1ID"));
  ASSERT_EQ(alert_.shown.size(), 1u);
  EXPECT_EQ(alert_.shown[0].title, "Insufficient Funds");
  // Closing the notice must not complete the purchase either: coins and medkits stay as they were.
  alert_.press("OK");
  EXPECT_EQ(ledger_.getInventory("coins"), Value(999));
  EXPECT_EQ(ledger_.getInventory("medkit"), Value(0));
}

TEST_F(StoreScreenTest, UpArrowSendsExitStoreOnRelease) {
  open();
  int exits = 0;
  auto listener = bus_.addEventListener("exitStore", [&exits](const Event&) { ++exits; });
  const engine::Bounds b = store_->upArrow()->contentBounds();
  // Pressing alone must not leave the store; the event goes out on release over the arrow.
  touchAt(TouchPhase::began, b.xMin + 5, b.yMin + 5);
  EXPECT_EQ(exits, 0);
  touchAt(TouchPhase::ended, b.xMin + 5, b.yMin + 5);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(groupY(), -480);  // the arrow swallows the touch: no drag
}

}  // namespace
}  // namespace game
