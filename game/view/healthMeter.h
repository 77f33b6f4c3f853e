// healthMeter: turns bites into lost health, shows the health as a bar at the
// bottom of the screen, poisons the man after a malaria bite and declares
// his death.
//
// Made where the title scene loads its modules; listen() registers "begin",
// which builds a new meter (tearing down one left over first) and registers, in
// this order, "reset", "bite", "health" and "clean". A bite costs 0.2
// (mosquito), 0.7 (tough mosquito) or 0.5 (malaria) health, 0.7 times that
// with the shirt, written to the ledger's "health" and reported as "health".
// The first report under 0.5 drops the "health" listener, empties the bar,
// fades the meter out and sends "dead", once per life; "reset" (a revive)
// fills the bar and listens again. A malaria bite tints the bar green and
// starts the poison: from the second frame after the last malaria bite, one
// mosquito bite a frame while the tint ramps back to red over 100 frames.
// "clean" with target "game" tears the meter down. A bite whose type names no
// bug kind is ignored, with a line on the console.
//
// The bar: barX() keeps the position of the bar in its masked group as the
// meter's model (centerX + half the frame at a build, 2 x health - 100 after a
// report, -100 at death, 102 at a revive). What is drawn is a red share of the
// frame's 200-unit inside, 2 units per point of health: full at a build and a
// revive, empty at death. The module takes its own handle of the background
// sheet when it is made. The foundation must outlive the module.
#pragma once

#include <memory>
#include <optional>

#include "Foundation.h"
#include "engine/Group.h"
#include "engine/Shapes.h"
#include "engine/Subscription.h"
#include "model/BugKind.h"

namespace game {

/// Health lost by one bite of the kind, with or without the shirt; 0 for kinds that never bite.
[[nodiscard]] double biteDamage(BugKind kind, bool shirt);

class HealthMeter {
 public:
  static constexpr double kFrameWidth = 209;   ///< content units
  static constexpr double kInsideWidth = 200;  ///< content units: 2 per point of health

  explicit HealthMeter(const Foundation& foundation);
  /// Registers "begin", after the scenery conveyor's.
  void listen();
  ~HealthMeter();
  HealthMeter(const HealthMeter&) = delete;
  HealthMeter& operator=(const HealthMeter&) = delete;

  /// The meter group; null before the first run and after a clean of the game.
  [[nodiscard]] const std::shared_ptr<engine::Group>& meter() const { return meter_; }
  /// The bar's position in its masked group, the meter's model of the health shown.
  [[nodiscard]] double barX() const { return barX_; }
  /// The bar group, drawn with its red share's right edge at x.
  [[nodiscard]] const std::shared_ptr<engine::Group>& bar() const { return bar_; }
  [[nodiscard]] const std::shared_ptr<engine::Rect>& redPart() const { return red_; }
  [[nodiscard]] bool poisonRunning() const { return poison_.active(); }

 private:
  void build();
  void teardown();
  void onBite(const Event& event);
  void onHealth(const Event& event);
  void onReset();
  void listenForHealth();
  void startPoison();
  void poisonTick();
  void endPoison();
  /// Puts the model at x and draws the red share for the health.
  void showBar(double x, double health);

  const Foundation foundation_;
  std::shared_ptr<SheetHandle> sheet_;
  std::shared_ptr<engine::Group> meter_;
  std::shared_ptr<engine::Group> bar_;
  std::shared_ptr<engine::Rect> red_;
  double barX_ = 0;
  bool poisonSkip_ = false;
  int redLevel_ = 14;
  int greenLevel_ = 249;
  engine::Subscription poison_;
  engine::Subscription healthListener_;
  engine::Subscriptions runListeners_;
  engine::Subscription begin_;
};

}  // namespace game
