// resultsScreen: the GAME OVER screen after a death: the run's distance, its
// coins beside a coin, the best distance, the menu, store and replay buttons,
// and the celebration of a new best.
//
// prepare() at a death replaces the results of the run before with an empty
// group over a dark backdrop that is still unseen and swallows touches;
// build() then fades the backdrop in and lays out the screen, storing a
// longer distance as the registry's "bestScore". A distance equal to the
// best is celebrated: two stars pop in, the best line swells and settles, a
// powerup sound plays, and a bonus coin for every whole 1000 ft flies into
// the coin count, adding 100 coins to the ledger as it lands. The buttons
// answer nothing by themselves: the pause menu arms them with its routes.
// stopCelebration() cancels what of it is still to come and removes the
// coins in flight. Every object it removes it also forgets; what is up when
// it goes is removed. The foundation must outlive it.
#pragma once

#include <memory>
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

class ResultsScreen {
 public:
  ResultsScreen(const Foundation& foundation, std::shared_ptr<SheetHandle> sheet);
  ResultsScreen(const ResultsScreen&) = delete;
  ResultsScreen& operator=(const ResultsScreen&) = delete;

  void prepare();
  /// The backdrop no longer swallows touches.
  void passTouches();
  /// Lays out the results of the run whose counters read as given ("00042 ft", "007"); false,
  /// doing nothing, when nothing was prepared.
  bool build(const std::string& distanceText, const std::string& coinsText);
  /// Fades the results out over 250 ms.
  void fadeOut();
  void remove();
  /// Moves the results' group to y over the time given (ms).
  void move(double y, double time);
  void stopCelebration();

  /// Null before prepare() and once removed.
  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }
  /// Menu, store and replay.
  [[nodiscard]] const std::vector<std::shared_ptr<engine::DisplayObject>>& buttons() const {
    return buttons_;
  }
  /// The run coins and best-distance texts (the white faces).
  [[nodiscard]] const std::shared_ptr<engine::Text>& coinCount() const { return count_; }
  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& coinIcon() const {
    return countCoin_;
  }
  [[nodiscard]] const std::shared_ptr<engine::Text>& distance() const { return distance_; }
  [[nodiscard]] const std::shared_ptr<engine::Text>& best() const { return best_; }
  [[nodiscard]] std::size_t bonusCoinsFlying() const { return bonusCoins_.size(); }

 private:
  void celebrate(double distance);
  void landBonusCoin(int i);
  void centreCountGroup();
  [[nodiscard]] std::string font(const char* global) const;
  [[nodiscard]] bool android() const { return foundation_.lib.platform.android; }

  Foundation foundation_;
  const ScreenMetrics& screen_;
  std::shared_ptr<SheetHandle> sheet_;
  std::shared_ptr<engine::Group> group_;
  std::shared_ptr<engine::Rect> backdrop_;
  engine::Subscription backdropSwallow_;
  std::vector<std::shared_ptr<engine::DisplayObject>> buttons_;
  std::shared_ptr<engine::Group> countGroup_;
  std::vector<std::shared_ptr<engine::Text>> countTexts_;
  std::shared_ptr<engine::Text> count_;
  std::shared_ptr<engine::DisplayObject> countCoin_;
  std::shared_ptr<engine::Text> distance_;
  std::shared_ptr<engine::Group> bestGroup_;
  std::shared_ptr<engine::Text> best_;
  double runCoins_ = 0;
  std::vector<engine::Tweens::Handle> celebrationTweens_;
  std::vector<std::shared_ptr<engine::DisplayObject>> bonusCoins_;
  std::vector<DelayedCalls::Handle> celebrationCalls_;
  engine::Subscription undo_{engine::Subscription::ending([this] {
    stopCelebration();
    remove();
  })};
};

}  // namespace game
