/*
 * Picks each kind's constants in a switch and returns them by value.
 */
#include "model/BugData.h"

namespace game::BugData {

BugKindRecord get(BugKind kind) {
  switch (kind) {
    case BugKind::bee:
      return {
          .minSpeed = 5.5, .maxSpeed = 6.5, .wobbleSize = 5, .wobbleSpeed = 0.3, .totalHits = 1};
    case BugKind::malaria:
      return {.minSpeed = 4, .maxSpeed = 8, .wobbleSize = 0, .wobbleSpeed = 0, .totalHits = 2};
    case BugKind::toughMosquito:
      return {.minSpeed = 3, .maxSpeed = 5, .wobbleSize = 2, .wobbleSpeed = 0.1, .totalHits = 3};
    case BugKind::mosquito:
      return {.minSpeed = 8, .maxSpeed = 10, .wobbleSize = 1, .wobbleSpeed = 0.1, .totalHits = 1};
  }
  // Reached only by a value outside the four enumerators, which gets the record's defaults: no
  // speed, no wobble, one hit.
  return {};
}

}  // namespace game::BugData
