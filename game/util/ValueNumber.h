// ValueNumber: a registry, ledger or event value read as a number, the way
// the game reads every count, score and health: a number, or a text that
// reads as one, else 0 (so a missing or unset value counts as nothing).
#pragma once

#include "engine/Value.h"

namespace game {

[[nodiscard]] inline double numberOf(const engine::Value& value) {
  return value.toNumber().value_or(0);
}

}  // namespace game
