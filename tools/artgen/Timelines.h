// Every timeline module of the game, by name.
#pragma once

#include <engine/TimelineData.h>

#include <string>
#include <vector>

namespace artgen {

struct NamedTimeline {
  std::string name;
  engine::TimelineData data;
};

std::vector<NamedTimeline> manTimelines();
std::vector<NamedTimeline> bugTimelines();
std::vector<NamedTimeline> titleTimelines();

/// All of them: the man's, the bugs' and the title's.
std::vector<NamedTimeline> gameTimelines();

/// A timeline of `frameCount` frames from its layers.
engine::TimelineData makeTimeline(int frameCount, std::vector<engine::TimelineLayer> layers);

}  // namespace artgen
