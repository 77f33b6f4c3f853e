// BugData: the flight and toughness numbers of each bug kind.
//
// A kind is "mosquito", "bee", "malaria" or "toughMosquito"; any other text
// gets the mosquito's numbers. get() hands out a fresh record every call, so
// each bug keeps and may change its own copy. Holds no state.
#pragma once

#include <string_view>

namespace game {

struct BugKindRecord {
  double minSpeed = 0;     ///< hundredths of the remaining distance covered per frame
  double maxSpeed = 0;     ///< the same, upper bound
  double wobbleSize = 0;   ///< bound of the vertical wobble step, content units
  double wobbleSpeed = 0;  ///< change of the wobble step per frame, content units
  int totalHits = 1;       ///< touches that kill the bug
};

namespace BugData {

[[nodiscard]] BugKindRecord get(std::string_view kind);

}  // namespace BugData

}  // namespace game
