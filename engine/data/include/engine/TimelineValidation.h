// TimelineValidation: the relations every timeline of the game keeps, which
// the player relies on — keyframe keys and durations, keyframes that follow
// each other from frame 1 to the last frame, the position rule at each
// keyframe's start, motion that arrives at the next keyframe's values, and
// well-formed ease curves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/TimelineData.h"

namespace engine {

/// One sentence per broken relation, each naming the timeline, the layer (counted from 0)
/// and the keyframe (by its first frame); empty when the timeline keeps them all.
std::vector<std::string> validateTimeline(const TimelineData& timeline, std::string_view name);

}  // namespace engine
