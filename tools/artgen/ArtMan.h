// The man in play, seen from the side and facing right: every body part as its own picture with
// its registration point on the joint it turns about. A look picks pale, sickly skin for the
// lying pose and the T-shirt in place of the tank top.
#pragma once

#include "Picture.h"

namespace artgen {

struct ManLook {
  bool pale = false;
  bool shirt = false;
};

enum class CanKind { beer, boost };

Picture manLeg(ManLook look);
Picture manShorts();
Picture manBelly(ManLook look);
Picture manChest(ManLook look);
Picture manHead(ManLook look);
Picture manVisor();
Picture manEyeSide();
Picture manEyeForward();
Picture manPupil(double radius);
Picture manMoustache(ManLook look, double lift = 0);
Picture manMouthOpen(ManLook look);
/// The pale arm's wrist from its registration point, the shoulder: the pale arm is bent at the
/// elbow so that, turned to 311.81 degrees as the lying man's arm is, its forearm lies level.
inline constexpr Point kPaleArmWrist{16.67, 50.87};
Picture manArm(ManLook look);
Picture manFist(ManLook look);
Picture manMitt(ManLook look);
Picture manCanArm(ManLook look, CanKind can);
/// The hand round its can alone, for the lying pose, where the arm is hidden behind him.
Picture manCanHand(ManLook look, CanKind can);
Picture manShadow();
Picture rarUduGlove(double size);
Picture drinkCan(CanKind can, double height);

}  // namespace artgen
