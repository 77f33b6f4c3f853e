// The bugs, side view facing right: the parts of the two bugs that timelines move (the armoured
// tough mosquito and the green malaria bug), the frames of the quick mosquito's and the striped
// bee's flipbooks, the small and the full mosquito of the title, and the bug-bomb gas cloud.
#pragma once

#include <string>

#include "Picture.h"

namespace artgen {

enum class BugKind { tough, malaria, mosquito, bee };

/// How hurt a bug looks: 1 unhurt, 2 and 3 after hits.
Picture bugBody(BugKind kind, int damage);
/// The body while biting, the abdomen swollen by `swell` (0 to 1).
Picture bugBodyLanded(BugKind kind, double swell);
/// Head with eye and sucker; `biting` points the sucker straight down.
Picture bugHead(BugKind kind, bool biting, bool withSucker = true);
Picture bugSucker(BugKind kind);
Picture bugPupil(BugKind kind);
/// `bend` turns the lower leg; 0 for the front legs, 1 for the back one.
Picture bugLeg(BugKind kind, double bend, double length = 30);
/// `near` is the wing in front of the body.
Picture bugWing(BugKind kind, bool near, double length = 38);
Picture bugWingsBlur(BugKind kind);

/// One frame of a flipbook: the whole bug with its wings at `wing` (0 to 1 of a beat), its body
/// raised by `bob` units and its abdomen swollen by `swell`.
Picture bugFlipbookFrame(BugKind kind, double wing, double bob, double swell, bool biting);

Picture gasCloud();

}  // namespace artgen
