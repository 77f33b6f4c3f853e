// commaGroup: the thousands grouping of every number the pause overlay, the
// results screen and the store screen show.
#pragma once

#include <string>

#include "engine/Value.h"

namespace game {

/// The value as a number (0 when it is not one) in plain decimal form, its leading run of
/// digits grouped by commas: 1000 gives "1,000", -1000 "-1,000", 1234.5 "1,234.5".
[[nodiscard]] std::string commaGroup(const engine::Value& value);

}  // namespace game
