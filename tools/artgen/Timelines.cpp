/*
 * Joins the lists of named timelines into one, the man's first, and sets the shared rate of 30
 * frames a second, so a step of 33.3 ms.
 */
#include "Timelines.h"

namespace artgen {

engine::TimelineData makeTimeline(int frameCount, std::vector<engine::TimelineLayer> layers) {
  return {
      .frameRate = 30, .step = 1000.0 / 30, .frameCount = frameCount, .layers = std::move(layers)};
}

std::vector<NamedTimeline> gameTimelines() {
  std::vector<NamedTimeline> all = manTimelines();
  for (auto* part : {bugTimelines, titleTimelines}) {
    for (NamedTimeline& timeline : part()) all.push_back(std::move(timeline));
  }
  return all;
}

}  // namespace artgen
