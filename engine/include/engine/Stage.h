// Stage: the root group of the display, covering the content area that the
// Engine's configuration sets (Engine::config()).
//
// Everything drawn or touched lies inside the stage. The stage cannot be
// removed or inserted into a group. The frame renders it after delivering
// input (see TouchInput and DrawListBuilder).
#pragma once

#include "engine/Group.h"

namespace engine {

class Stage final : public Group {
 private:
  [[nodiscard]] bool isStage() const override { return true; }
};

}  // namespace engine
