// hud: the HUD controller. It makes the two item buttons at the start of
// every run and fades the buttons, the health meter and the counters out and
// in around death, the pause overlay and the revive.
//
// Registers, when made and in this order: "transition", "begin", "dead",
// "pause", "resume", "reset"; it must be made after the pause overlay, whose
// listeners of "dead" and "reset" run first. A drag copy still in the
// player's hand when the run dies, pauses, ends or restarts is dropped
// unused. The health meter and the counters are reached through accessors
// bound after construction; either may hold nothing. Everything given must
// outlive the controller.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Foundation.h"
#include "QuarnelLib/QuarnelLib.h"
#include "events/Manager.h"
#include "sheetPicker.h"
#include "util/GameLedger.h"
#include "util/Loop.h"
#include "view/HudButton.h"

namespace game {

/// The run's display groups the HUD fades with its buttons; null when there is none.
using GroupAccessor = std::function<std::shared_ptr<engine::DisplayObject>()>;

class Hud {
 public:
  explicit Hud(const Foundation& foundation);
  Hud(const Hud&) = delete;
  Hud& operator=(const Hud&) = delete;

  void setHealthMeter(GroupAccessor meter) { healthMeter_ = std::move(meter); }
  void setScoreDisplay(GroupAccessor display) { scoreDisplay_ = std::move(display); }
  void setItemEffects(ItemEffects effects) { effects_ = std::move(effects); }

  [[nodiscard]] HudButton* bugBombButton() { return bugBomb_ ? &*bugBomb_ : nullptr; }
  [[nodiscard]] HudButton* medkitButton() { return medkit_ ? &*medkit_ : nullptr; }

 private:
  void onTransition(const Event& event);
  void onBegin();
  void onDead();
  void onPause();
  void onResume();
  void onReset();
  void removeButtons();
  void fadeRunGroups(bool in);
  template <typename F>
  void eachButton(F&& f);

  Foundation foundation_;
  std::shared_ptr<SheetHandle> sheet_;
  ItemEffects effects_;
  GroupAccessor healthMeter_;
  GroupAccessor scoreDisplay_;
  std::optional<HudButton> bugBomb_;
  std::optional<HudButton> medkit_;
  engine::Subscriptions listeners_;
  engine::Subscription undo_{engine::Subscription::ending([this] { removeButtons(); })};
};

}  // namespace game
