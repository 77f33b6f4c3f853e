// PlayVoice: asks the voice player for a line of a sound category.
//
// The hold keeps the player from other lines for that many milliseconds after
// the line ends (none: no hold); a forced line cuts the one sounding. Play
// modules take the request as this function, bound to the voice player when
// the game's modules are made.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace game {

using PlayVoice =
    std::function<void(std::string_view category, std::optional<double> hold, bool force)>;

}  // namespace game
