// DepthLayer: one parallax layer of the camera, a display group moved by an
// offset each camera step.
//
// depth is the parallax factor (1 for the main layer, which moves exactly
// with the tracked actor); axisLock keeps one coordinate where it is: a layer
// locked on "x" follows vertically only, one locked on "y" horizontally only.
#pragma once

#include "engine/Group.h"

namespace game {

enum class AxisLock { none, x, y };

class DepthLayer final : public engine::Group {
 public:
  DepthLayer(double layerDepth, AxisLock lock) : depth(layerDepth), axisLock(lock) {}

  const double depth;
  const AxisLock axisLock;
};

}  // namespace game
