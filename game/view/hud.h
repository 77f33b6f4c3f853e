// hud: the HUD controller. It makes the two item buttons at the start of
// every run and fades the buttons, the health meter and the counters out and
// in around death, the pause overlay and the revive.
//
// listen() registers, in this order: "transition", "begin", "dead", "pause",
// "resume", "reset"; it must be called after the pause overlay's, whose
// listeners of "dead" and "reset" run first. A drag copy still in the
// player's hand when the run dies, pauses, ends or restarts is dropped
// unused. The health meter and the counters may have no group up; then
// there is nothing of theirs to fade. Everything given must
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
#include "view/healthMeter.h"
#include "view/score.h"

namespace game {

class Hud {
 public:
  /// The meter and the counters are the run's groups it fades with its buttons.
  Hud(const Foundation& foundation, HealthMeter& healthMeter, Score& score);
  Hud(const Hud&) = delete;
  Hud& operator=(const Hud&) = delete;

  /// Registers its bus listeners, after the pause overlay's.
  void listen();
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
  HealthMeter& healthMeter_;
  Score& score_;
  std::shared_ptr<SheetHandle> sheet_;
  ItemEffects effects_;
  std::optional<HudButton> bugBomb_;
  std::optional<HudButton> medkit_;
  engine::Subscriptions listeners_;
  engine::Subscription undo_{engine::Subscription::ending([this] { removeButtons(); })};
};

}  // namespace game
