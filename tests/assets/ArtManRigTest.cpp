// The arm timelines are shifted for the part scale about the walking views' centres; the centres
// the shift was worked out from must still be those of the views drawn from the generated art.
#include <engine/AnimationPlayer.h>
#include <engine/AnimationView.h>
#include <engine/Engine.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Timelines.h"

namespace artgen {
namespace {

// The centre of a walking view's bounds in its first frame, before the arm shift.
engine::Point walkingCentre(engine::AnimationPlayer& player, const std::string& name,
                            engine::Point shift) {
  auto factory = player.groupFactory({.sheet = "spritesAnimations", .timelines = {name}});
  const engine::Bounds b = factory->newView(name)->contentBounds();
  return {(b.xMin + b.xMax) / 2 - shift.x, (b.yMin + b.yMax) / 2 - shift.y};
}

// A fifth of the centre's error shows as the arm's gap on screen: keep it under half a unit.
TEST(ArtManRig, TheArmShiftsComeFromTheWalkingViewsCentresInEveryLook) {
  engine::Settings settings;
  settings.resourceFolder = ZUMBREL_RES_DIR;
  engine::Engine engine(settings);
  engine::AnimationPlayer player(engine);
  const ManRigShifts& rig = kManRigShifts;
  const struct {
    std::string name;
    engine::Point centre, shift;
  } views[] = {
      {"timeline_guyWalking", rig.bodyCentre, {}},
      {"timeline_guyWalkingShirt", rig.bodyCentre, {}},
      {"timeline_guyWalkingLeftArm", rig.leftArmCentre, rig.leftArm()},
      {"timeline_guyWalkingLeftArmBoost", rig.leftArmCentre, rig.leftArm()},
      {"timeline_guyWalkingRightArm", rig.rightArmCentre, rig.rightArm()},
      {"timeline_guyWalkingRightArmRarUdu", rig.rightArmCentre, rig.rightArm()},
  };
  for (const auto& view : views) {
    const engine::Point centre = walkingCentre(player, view.name, view.shift);
    EXPECT_LT(std::hypot(centre.x - view.centre.x, centre.y - view.centre.y), 2.5)
        << view.name << " is centred at " << centre.x << ", " << centre.y;
  }
}

}  // namespace
}  // namespace artgen
