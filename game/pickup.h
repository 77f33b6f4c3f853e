// pickup: the med kit or bug bomb that drops where a bug was swatted, falls
// to the ground, joins the scrolling world and can be collected by a touch.
//
// A pickup starts 40 units below the swat and falls 12 units a frame in the
// frame loop until it reaches screenBottom - 40. There it joins the camera's
// 0.8 layer and is armed: a touch in any phase (not swallowed) adds one item
// of its kind to the ledger's inventory, plays a "powerup" line and removes
// it; untouched, it goes 3000 ms of play after landing (the time holds from
// a "pause" to the next "resume"). Any "clean" removes it at once. Removal is safe to repeat and
// may come from inside the pickup's own frame function, touch, timer or listener: the module keeps
// each pickup alive until its removal has run to its end, and a cancelled timer never calls into
// it. Pickups, the module, takes its own handle of the background sheet when it is made. The
// foundation must outlive the module.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation.h"
#include "engine/Subscription.h"
#include "sfx.h"

namespace game {

class Pickups;

class Pickup : public std::enable_shared_from_this<Pickup> {
 public:
  static constexpr double kFallStep = 12;    ///< content units per frame
  static constexpr double kLifetime = 3000;  ///< milliseconds after landing

  Pickup(Pickups& owner, std::shared_ptr<GrabbedSprite> sprite, std::string item);

  /// Removes the pickup; later calls do nothing.
  void clean();

  [[nodiscard]] const std::shared_ptr<GrabbedSprite>& sprite() const { return sprite_; }
  /// The inventory key a collection adds to: "medkit" or "bugBomb".
  [[nodiscard]] const std::string& item() const { return item_; }
  [[nodiscard]] bool landed() const { return static_cast<bool>(timer_); }

 private:
  friend class Pickups;
  void drop(double x, double y);
  void fall();
  void land();
  bool collect();

  Pickups& owner_;
  std::shared_ptr<GrabbedSprite> sprite_;
  std::string item_;
  DelayedCalls::Handle timer_;
  engine::Subscription fall_;
  engine::Subscription touch_;
  engine::Subscriptions listening_;  ///< "clean", "pause" and "resume" on the bus
  bool removed_ = false;
};

class Pickups {
 public:
  Pickups(const Foundation& foundation, PlayVoice playVoice);
  ~Pickups();
  Pickups(const Pickups&) = delete;
  Pickups& operator=(const Pickups&) = delete;

  /// Drops a pickup at the point of a swat: a med kit for "medkit", else a bug bomb.
  std::shared_ptr<Pickup> make(double x, double y, std::string_view kind);
  [[nodiscard]] const std::vector<std::shared_ptr<Pickup>>& pickups() const { return pickups_; }

 private:
  friend class Pickup;
  void forget(const Pickup& pickup);

  const Foundation foundation_;
  PlayVoice playVoice_;
  std::shared_ptr<SheetHandle> sheet_;
  std::vector<std::shared_ptr<Pickup>> pickups_;
};

}  // namespace game
