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

/// The game makes the man of three views and scales each to 0.8 about the centre of its own
/// bounds in the first frame of the walk, so an arm view lands a fifth of the way from where it
/// was keyed towards the body's centre. The arm timelines are keyed on the body and then moved
/// the opposite way, by these shifts, so the arms meet the shoulder and the can sits on the belly.
struct ManRigShifts {
  /// The walking views' centres before the shift, in the timelines' space.
  engine::Point leftArmCentre{36.79, -126.76}, bodyCentre{2.57, -104.10},
      rightArmCentre{-11.93, -106.33};
  double partScale = 0.8;

  [[nodiscard]] constexpr engine::Point leftArm() const { return toBody(leftArmCentre); }
  [[nodiscard]] constexpr engine::Point rightArm() const { return toBody(rightArmCentre); }

 private:
  [[nodiscard]] constexpr engine::Point toBody(engine::Point centre) const {
    return {(1 - partScale) * (bodyCentre.x - centre.x),
            (1 - partScale) * (bodyCentre.y - centre.y)};
  }
};
inline constexpr ManRigShifts kManRigShifts{};
std::vector<NamedTimeline> bugTimelines();
std::vector<NamedTimeline> titleTimelines();

/// All of them: the man's, the bugs' and the title's.
std::vector<NamedTimeline> gameTimelines();

/// A timeline of `frameCount` frames from its layers.
engine::TimelineData makeTimeline(int frameCount, std::vector<engine::TimelineLayer> layers);

}  // namespace artgen
