// EventNames: the name of every event the game sends on its bus and of the
// ledger's own events, so a misspelt name fails to compile instead of
// reaching no listener.
//
// Sender, fields and listeners of each bus event are in the banner of the
// module that sends it; the ledger's events are in GameLedger's banner. Neither
// list checks names. The ledger also sends an event named after each per-run
// variable it sets; those are the variables' keys, not listed here.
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

namespace game::ledger {

inline constexpr std::string_view score = "score";
inline constexpr std::string_view life = "life";
inline constexpr std::string_view lose = "lose";
inline constexpr std::string_view inventory = "inventory";  ///< target: the item key, value

}  // namespace game::ledger
