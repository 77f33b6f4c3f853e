// Stage: the root group of the display, covering the 320 x 480 content area.
//
// Everything drawn or touched lies inside the stage. The stage cannot be
// removed or inserted into a group. The frame renders it after delivering
// input (see TouchInput and DrawListBuilder).
#pragma once

#include "engine/Group.h"

namespace engine {

class Stage final : public Group {
 public:
  static constexpr double contentWidth = 320;
  static constexpr double contentHeight = 480;

 private:
  [[nodiscard]] bool isStage() const override { return true; }
};

}  // namespace engine
