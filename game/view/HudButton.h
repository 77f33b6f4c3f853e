// HudButton: one item button of the HUD, for the bug bomb or the med kit: an
// icon with a count badge that the player drags away from the button to use
// the item.
//
// A button lives from the "begin" that made it until the next "begin" or the
// return to the title. It is visible and touchable while its count is above
// 0; at 0 it waits invisible (alpha 0, scale 0.2), still subscribed to the
// ledger, so a pickup or a purchase makes it grow in. A touch-down makes a
// drag copy (at most one each 500 ms, never at a count of 0) that takes the
// stage focus, so every touch goes to it until it is released and no second
// copy can be made meanwhile; released more than 30 units from the button,
// the copy uses the item. Its pulse, grow-in and shrink run in the
// frame loop. Everything given must outlive the button; remove() takes its
// display objects, frame functions and listeners away.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QuarnelLib/QuarnelLib.h"
#include "engine/Group.h"
#include "engine/Text.h"
#include "events/Manager.h"
#include "sheetPicker.h"
#include "util/GameLedger.h"
#include "util/Loop.h"

namespace game {

/// What using an item calls in the modules of a run.
struct ItemEffects {
  /// Changes the run's health: relative adds, otherwise replaces; capped at 100.
  std::function<void(double value, bool relative)> setHealth{};
  /// Starts a bug-bomb cloud.
  std::function<void()> startBugBombCloud{};
};

class HudButton {
 public:
  struct Options {
    QuarnelLib& lib;
    GameLedger& ledger;
    Manager& bus;
    Loop& loop;
    SheetHandle& sheet;
    const ItemEffects& effects;
  };

  /// Made for "bugBomb" or "medkit"; listens at once, then waits or fades in.
  HudButton(const Options& options, std::string key);
  HudButton(const HudButton&) = delete;
  HudButton& operator=(const HudButton&) = delete;

  /// Touch handling and the ledger subscription off, each only if on.
  void mute();
  /// Both on, each only if off; the count text is refreshed, and the scale is 1 when the
  /// count is above 0.
  void listen();
  void setTouchHandling(bool on);
  /// Removes every drag copy and releases its focus, using nothing.
  void dropCopies();
  /// Mutes, drops the copies and the frame functions, and removes the group.
  void remove();

  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }
  [[nodiscard]] const std::shared_ptr<engine::Text>& countText() const { return count_; }
  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& arrow() const { return arrow_; }
  [[nodiscard]] bool touchHandling() const { return touchListener_.active(); }
  [[nodiscard]] bool subscribed() const { return inventoryListener_.active(); }
  [[nodiscard]] double count() const;

 private:
  struct Copy {
    std::shared_ptr<engine::DisplayObject> sprite;
    double startX = 0;
    double startY = 0;
    double value = 0;
    engine::Subscription touch{};
  };

  void build();
  bool touch(const engine::TouchEvent& event);
  void makeCopy();
  bool dragCopy(const std::shared_ptr<Copy>& copy, const engine::TouchEvent& event);
  void endCopy(const std::shared_ptr<Copy>& copy);
  void use();
  void inventory(const Event& event);
  void refreshText();
  void run(engine::Subscription& slot, std::function<void()> step);
  void pulseStep();
  void growStep();
  void shrinkStep();
  void startGrowIn();
  void startShrink();

  Options options_;
  const std::string key_;
  std::shared_ptr<engine::Group> group_;
  std::shared_ptr<engine::DisplayObject> arrow_;
  std::shared_ptr<engine::Text> count_;
  double arrowRest_ = 0;
  double arrowRise_ = 0;
  bool growingArrow_ = false;
  bool pulseShrinking_ = false;
  engine::Timers::Handle cooldown_;
  std::vector<std::shared_ptr<Copy>> copies_;
  engine::Subscription pulse_;
  engine::Subscription grow_;
  engine::Subscription shrink_;
  engine::Subscription touchListener_;
  engine::Subscription inventoryListener_;
  engine::Subscription undo_;
};

}  // namespace game
