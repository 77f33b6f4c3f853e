// The seated man of the title, seen from the front in his lawn chair: his parts with their
// registration points on their joints, the four mouth shapes of his talking head and of his
// moustache, and the chair.
#pragma once

#include "Picture.h"

namespace artgen {

Picture chair();
Picture seatedLeg();
Picture seatedShorts(bool left);
Picture seatedBelly(bool shirt);
Picture seatedChest(bool shirt);
Picture seatedTankBelly();
Picture seatedTankChest();
Picture seatedUpperArm();
Picture seatedRestingHand();
Picture seatedRaisedArm();
/// `mouth` from 0 (closed, image A) to 3 (wide open, image D).
Picture seatedHead(int mouth);
Picture seatedEye();
Picture seatedEyeClosed();
/// `mouth` as for the head: the moustache rides up as the mouth opens.
Picture seatedMoustache(int mouth);
Picture seatedVisor();

}  // namespace artgen
