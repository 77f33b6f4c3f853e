// coinPopup: the coin that flies from a killed bug to the coin counter in the
// top-left corner.
//
// CoinPopups, the module, takes its own handle of the background sheet when
// it is made and cuts its coins from it. A coin starts where the bug died, scaled 0.6 for a
// mosquito and 0.8 for a malaria bug (other kinds keep the sheet picker's scale), and flies in 700
// ms (in-out-quad) to (screenLeft + 40, screenTop + 45), fading to alpha 0; then it removes itself.
// The flight holds from a "pause" to the next "resume". Any "clean" removes it at once. Removal is
// safe to repeat and may come from inside the coin's own tween or listener: the module keeps each
// coin alive until its removal has run to its end. The foundation must outlive the module.
#pragma once

#include <memory>
#include <vector>

#include "Foundation.h"
#include "engine/Subscription.h"
#include "model/BugKind.h"

namespace game {

class CoinPopups;

class CoinPopup : public std::enable_shared_from_this<CoinPopup> {
 public:
  CoinPopup(CoinPopups& owner, std::shared_ptr<GrabbedSprite> sprite);

  /// Cancels the flight, stops listening and removes the coin; later calls do nothing.
  void clean();
  [[nodiscard]] const std::shared_ptr<GrabbedSprite>& sprite() const { return sprite_; }

 private:
  friend class CoinPopups;
  void fly(double x, double y, BugKind kind);

  CoinPopups& owner_;
  std::shared_ptr<GrabbedSprite> sprite_;
  engine::Tweens::Handle flight_;
  engine::Subscriptions listening_;  ///< "clean", "pause" and "resume" on the bus
  bool removed_ = false;
};

class CoinPopups {
 public:
  static constexpr double kFlightTime = 700;  ///< milliseconds

  explicit CoinPopups(const Foundation& foundation);
  ~CoinPopups();
  CoinPopups(const CoinPopups&) = delete;
  CoinPopups& operator=(const CoinPopups&) = delete;

  /// Makes a coin at (x, y) for a bug of that kind and sends it flying.
  std::shared_ptr<CoinPopup> make(double x, double y, BugKind kind);
  /// The coins still flying.
  [[nodiscard]] const std::vector<std::shared_ptr<CoinPopup>>& coins() const { return coins_; }

 private:
  friend class CoinPopup;
  void forget(const CoinPopup& coin);

  QuarnelLib& lib_;
  Manager& bus_;
  std::shared_ptr<SheetHandle> sheet_;
  std::vector<std::shared_ptr<CoinPopup>> coins_;
};

}  // namespace game
