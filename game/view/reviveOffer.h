// reviveOffer: the defibrillator offer made when the man dies with one in
// the inventory: the defibrillator over a countdown from 5, YES and NO, the
// run dimmed behind them with the man in front, and the charge sound.
//
// start() shows it; YES and NO answer from 2000 ms on. The countdown shows
// 5 to 0, one number each 1200 ms, and at the seventh firing the offer times
// out: the dimmer fades over 700 ms and the charge sound plays on to its end.
// NO stops the charge sound and fades the dimmer over 250 ms; YES stops the
// sound and leaves the dimmer for the revive to remove. Each way the offer
// starts fading out over 250 ms before the answer goes to the function
// given, once per offer. Every object it removes it also forgets; what is up when it goes
// is removed. The foundation must outlive it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation.h"
#include "QuarnelLib/QuarnelLib.h"
#include "engine/Group.h"
#include "engine/Shapes.h"
#include "engine/Subscription.h"
#include "engine/Text.h"
#include "sheetPicker.h"

namespace game {

class ReviveOffer {
 public:
  struct Options {
    const Foundation& foundation;
    std::shared_ptr<SheetHandle> sheet;
    /// The man's view group, brought in front of the dimmer; null without a man.
    std::function<std::shared_ptr<engine::DisplayObject>()> manView{};
    /// True for YES; false for NO and for the time out.
    std::function<void(bool revive)> answered{};
  };

  explicit ReviveOffer(Options options);
  ReviveOffer(const ReviveOffer&) = delete;
  ReviveOffer& operator=(const ReviveOffer&) = delete;

  void start();
  /// Fades the dimmer out over the time given (ms) and removes it.
  void removeDimmer(double fadeTime);

  /// Null while no offer is up.
  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }
  [[nodiscard]] const std::shared_ptr<engine::Text>& yes() const { return yes_; }
  [[nodiscard]] const std::shared_ptr<engine::Text>& no() const { return no_; }
  [[nodiscard]] const std::shared_ptr<engine::Group>& countdown() const { return countdown_; }

 private:
  void countdownTick(std::int64_t firing);
  void choose(bool revive);
  void end();
  [[nodiscard]] std::string font() const;
  [[nodiscard]] bool android() const { return foundation_.lib.platform.android; }

  Foundation foundation_;
  const ScreenMetrics& screen_;
  std::shared_ptr<SheetHandle> sheet_;
  std::function<std::shared_ptr<engine::DisplayObject>()> manView_;
  std::function<void(bool revive)> answered_;
  std::shared_ptr<engine::Group> group_;
  std::shared_ptr<engine::Group> countdown_;
  std::vector<std::shared_ptr<engine::Text>> countdownTexts_;
  std::shared_ptr<engine::Text> yes_;
  std::shared_ptr<engine::Text> no_;
  std::array<engine::Subscription, 2> choiceTouches_;
  bool open_ = false;
  bool choicesOpen_ = false;
  int countdownNumber_ = 6;
  DelayedCalls::Handle countdownTimer_;
  DelayedCalls::Handle choicesLater_;
  std::shared_ptr<engine::Rect> dimmer_;
  std::optional<int> chargeChannel_;
  bool chargePlaying_ = false;
  engine::Subscription undo_;
};

}  // namespace game
