// model: the fresh per-run record of the game-state ledger.
#pragma once

#include "engine/Value.h"

namespace game {

/// A new record {"phase" 0, "health" 100} at every call.
[[nodiscard]] engine::Table model();

}  // namespace game
