/*
 * Takes the sprite from the sheet it was built with, then anchors and places it.
 */
#include "healthPickup.h"

namespace game {

void HealthPickup::operator()(double x, double y) const {
  const auto sprite = sheet_.grabSprite("medkit.png", true);
  sprite->setReferencePoint(engine::ReferencePoint::bottomCenter);
  sprite->x = x;
  sprite->y = y - 20;
}

}  // namespace game
