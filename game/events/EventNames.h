// EventNames: the name of every event the game sends on its bus, so a
// misspelt name fails to compile instead of reaching no listener.
//
// Sender, fields and listeners of each event are in the banner of the module
// that sends it; the bus itself checks no names.
#pragma once

#include <string_view>

namespace game::bus {

inline constexpr std::string_view begin = "begin";
inline constexpr std::string_view transition = "transition";  ///< target, phase
inline constexpr std::string_view pause = "pause";
inline constexpr std::string_view resume = "resume";
inline constexpr std::string_view dead = "dead";
inline constexpr std::string_view reset = "reset";
inline constexpr std::string_view clean = "clean";    ///< target "game" or "menu"
inline constexpr std::string_view bite = "bite";      ///< type: the bug kind
inline constexpr std::string_view swat = "swat";      ///< type, target: the bug's view
inline constexpr std::string_view health = "health";  ///< task "updateHealth", health
inline constexpr std::string_view bugBomb = "bugBomb";
inline constexpr std::string_view exitStore = "exitStore";
inline constexpr std::string_view updateCurrencyDisplay = "updateCurrencyDisplay";
inline constexpr std::string_view talk = "talk";        ///< start true, or stop true
inline constexpr std::string_view blocker = "blocker";  ///< phase "show" or "hide"
inline constexpr std::string_view ads = "ads";          ///< phase "show" or "hide"

}  // namespace game::bus
