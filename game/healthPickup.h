// healthPickup: a still med kit placed on the stage, its bottom centre 20
// units above the point given.
//
// It neither falls nor listens for touches; the sprite stays where it was put
// and belongs to the stage. No module of the game makes one. The sheet must
// outlive the module.
#pragma once

#include <memory>

#include "engine/SheetSprite.h"
#include "sheetPicker.h"

namespace game {

class HealthPickup {
 public:
  explicit HealthPickup(SheetHandle& sheet) : sheet_(sheet) {}

  /// Places a med kit ("medkit.png" of the background sheet) for (x, y); returns nothing.
  void operator()(double x, double y) const;

 private:
  SheetHandle& sheet_;
};

}  // namespace game
