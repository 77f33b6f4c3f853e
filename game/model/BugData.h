// BugData: the flight and toughness numbers of each bug kind.
//
// get() hands out a fresh record every call, so each bug keeps and may change
// its own copy. Holds no state.
#pragma once

#include "model/BugKind.h"

namespace game {

struct BugKindRecord {
  double minSpeed = 0;     ///< hundredths of the remaining distance covered per frame
  double maxSpeed = 0;     ///< the same, upper bound
  double wobbleSize = 0;   ///< bound of the vertical wobble step, content units
  double wobbleSpeed = 0;  ///< change of the wobble step per frame, content units
  int totalHits = 1;       ///< touches that kill the bug
};

namespace BugData {

[[nodiscard]] BugKindRecord get(BugKind kind);

}  // namespace BugData

}  // namespace game
