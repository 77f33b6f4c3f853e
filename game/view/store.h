// store: the store screen, one display group below the ground of the title
// scene that the title menu raises into view and lowers again.
//
// Built once: the background, the row groups of the three tabs (ITEMS,
// CLOTHING, COINS), the balance line, the tabs and the up arrow. Only the
// active tab's rows are opaque, and transparent rows take no touches; a buy
// button of an available row starts a purchase through the delegate, and its
// after-purchase step dims it when the item is gone and recomputes the coin
// multiplier. While the store is open the title menu holds enableScroll() on
// the group, which scrolls it: a drag follows the finger, past the bottom
// limit with a rubber band that springs back, and a release flicks it. A
// drag is only what lies between a "began" the list received and that
// touch's end. The up arrow sends "exitStore" on the bus. Everything given
// must outlive the screen; it removes its listeners when it goes.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation.h"
#include "QuarnelLib/QuarnelLib.h"
#include "engine/Group.h"
#include "engine/Text.h"
#include "events/Manager.h"
#include "sheetPicker.h"
#include "store/delegate.h"
#include "util/GameLedger.h"

namespace game {

struct StoreLayout {
  static constexpr double offset = 20;
  static constexpr double ignore = 115;
  static constexpr double rowHeight = 115;
  static constexpr int maxRows = 10;
  static constexpr double height = maxRows * 120 + ignore - offset;
  /// The scroll height counts 120 per row, though rows stand 115 apart.
  [[nodiscard]] static constexpr double getHeightForNumRows(int rows) {
    return rows * 120 + ignore - offset;
  }
};

class StoreScreen {
 public:
  StoreScreen(const Foundation& foundation, PurchaseDelegate& delegate);
  /// Registers the ledger "inventory" and bus "updateCurrencyDisplay" listeners.
  void listen();
  StoreScreen(const StoreScreen&) = delete;
  StoreScreen& operator=(const StoreScreen&) = delete;

  /// The store group: rests at y 0, opened at screenTop - screenHeight.
  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }
  /// The scrolling handler the title menu adds to the group while the store is open.
  /// Scrolls the store with the touches on its group until the subscription ends.
  [[nodiscard]] engine::Subscription enableScroll() {
    return group_->addTouchListener(
        [this](const engine::TouchEvent& event) { return touch(event); });
  }
  bool touch(const engine::TouchEvent& event);

  void setUpdateMultiplier(std::function<void()> update) { updateMultiplier_ = std::move(update); }

  /// The tab names in their order, "items", "clothing", "coins".
  void activateTab(const std::string& name);
  [[nodiscard]] const std::string& activeTab() const { return activeTab_; }
  [[nodiscard]] int activeRowCount() const { return activeRows_; }
  [[nodiscard]] const std::shared_ptr<engine::Text>& balanceText() const { return balance_; }
  /// The buy button of a catalogue id, or null.
  [[nodiscard]] std::shared_ptr<engine::DisplayObject> buyButton(const std::string& id) const;
  [[nodiscard]] std::shared_ptr<engine::DisplayObject> tab(const std::string& name) const;
  [[nodiscard]] std::shared_ptr<engine::Group> rowGroup(const std::string& name) const;
  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& upArrow() const { return upArrow_; }

  void updateCurrencyDisplay();

 private:
  struct RowContent {
    const char* icon;
    const char* id;
    const char* title;
    const char* description;
    std::function<bool()> available;
  };
  struct Row {
    std::shared_ptr<engine::DisplayObject> buy;
    std::function<bool()> available;
  };
  struct Tab {
    std::string name;
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<engine::Text> text;
    std::shared_ptr<engine::Group> rows;
    int numRows = 0;
  };
  struct Drag {
    bool active = false;
    double startY = 0;
    double startTouchY = 0;
    double previousY = 0;
    double lastY = 0;
    std::optional<double> springTarget{};
    double springTime = 0;
  };

  void buildBackground();
  void buildRows(const std::string& tab, const std::vector<RowContent>& rows);
  std::shared_ptr<engine::Group> buildRow(const RowContent& content);
  void fitRowsToScreen();
  [[nodiscard]] std::shared_ptr<Paragraph> buildDescription(const char* text, double size) const;
  [[nodiscard]] double descriptionSize(
      std::initializer_list<const std::vector<RowContent>*> tabs) const;
  void hideBuy(const Row& row) const;
  void buildHeader();
  void buildTab(const std::string& name, double x, double y);
  void beginDrag(const engine::TouchEvent& event);
  void moveDrag(const engine::TouchEvent& event);
  void endDrag();
  engine::Tweens::Handle moveTo(double y, double time) const;
  [[nodiscard]] std::shared_ptr<engine::DisplayObject> grab(
      const std::string& prefix, const std::shared_ptr<engine::Group>& parent) const;
  [[nodiscard]] std::string font(const char* global) const;
  [[nodiscard]] bool android() const { return foundation_.lib.platform.android; }

  Foundation foundation_;
  PurchaseDelegate& delegate_;
  /// Recomputes the coin multiplier from the persisted flags after a purchase.
  std::function<void()> updateMultiplier_;
  const ScreenMetrics& screen_;
  std::shared_ptr<SheetHandle> sheet_;
  std::shared_ptr<engine::Group> group_;
  std::vector<std::shared_ptr<engine::DisplayObject>> stripes_;
  double descriptionSize_ = 17;
  std::vector<Tab> tabs_;
  std::map<std::string, Row, std::less<>> rows_;
  std::string activeTab_;
  int activeRows_ = 0;
  std::shared_ptr<engine::Text> balance_;
  std::shared_ptr<engine::DisplayObject> upArrow_;

  std::optional<double> top_;
  double bottom_ = 0;
  double range_ = 0;
  bool sawTouch_ = false;
  Drag drag_;
  engine::Tweens::Handle flick_;

  engine::Subscription onDisplay_;
  engine::Subscriptions listeners_;
};

}  // namespace game
