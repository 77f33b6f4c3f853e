// BackgroundElements: the scenery conveyor. Houses and big props pass one at
// a time on the camera's 0.8 depth layer, each entering at the right edge of
// the screen once the one before has wholly left on the left; and each run
// gets a best-distance sign at the spot where the man equals his best
// distance, which starts a "powerup" line when he walks past it.
//
// set() takes the items once (each placed by its bottom-left corner; the
// conveyor sets x only) and puts the first, the home item, on the 0.8 layer.
// listen() registers "begin": every "begin" on the bus puts up a new sign and adds the conveyor's
// frame function to the frame loop; reset() takes it off, brings the home item back to the left at
// once and onto the 0.8 layer 500 ms later, when the camera has come home. The sign stays until the
// next "begin" replaces it. Before set() the sign alone runs, and reset() only stops it. The
// library, the bus, the frame loop, the camera and the voice player must
// outlive the conveyor.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Foundation.h"
#include "QuarnelLib/QuarnelLib.h"
#include "VistraCamera/Camera.h"
#include "engine/Subscription.h"
#include "events/Manager.h"
#include "sfx.h"
#include "util/Loop.h"

namespace game {

class BackgroundElements {
 public:
  static constexpr double depth = 0.8;
  static constexpr double unitsPerFoot = 20;
  /// Milliseconds between reset() and the home item's return to the 0.8 layer.
  static constexpr double homeDelay = 500;

  BackgroundElements(const Foundation& foundation, Sfx& voice);
  /// Registers "begin", after the store screen's listeners.
  void listen();

  void set(std::vector<std::shared_ptr<engine::DisplayObject>> items);
  void reset();

  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& current() const { return current_; }
  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& home() const { return home_; }
  /// Null before the first run.
  [[nodiscard]] const std::shared_ptr<engine::Group>& sign() const { return sign_; }
  [[nodiscard]] bool running() const { return conveyor_.active(); }

 private:
  void begin();
  std::shared_ptr<engine::Group> makeSign(double best);
  void step();
  /// Takes the front item to the end of the rotation and makes it the current one.
  void turn();
  void park(const std::shared_ptr<engine::DisplayObject>& item);

  QuarnelLib& lib_;
  Loop& frameLoop_;
  Camera& camera_;
  Manager& bus_;
  Sfx& voice_;
  std::deque<std::shared_ptr<engine::DisplayObject>> rotation_;
  std::shared_ptr<engine::Group> holding_;
  std::shared_ptr<engine::DisplayObject> current_;
  std::shared_ptr<engine::DisplayObject> home_;
  std::shared_ptr<engine::Group> sign_;
  bool passed_ = true;
  engine::Subscription conveyor_;
  engine::Subscription homeReturn_;
  engine::Subscription beginListener_;
};

}  // namespace game
