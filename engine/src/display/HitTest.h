// The objects under a content point that can take a touch, topmost first,
// each group after the children of it that were hit.
#pragma once

#include <memory>
#include <vector>

#include "engine/Group.h"

namespace engine {

void collectTouchTargets(const Group& group, Point content,
                         std::vector<std::shared_ptr<DisplayObject>>& out);

}  // namespace engine
