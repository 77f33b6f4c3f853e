#include "GameModules.h"

namespace game {

// Each module registers its bus listeners as it is made, so this order is the
// order in which the listeners of one event hear it:
//   1. animation view factory   "clean"
//   2. score display            "begin", "clean"
//   3. game rules               "begin", "transition"
//   4. store screen             "updateCurrencyDisplay"
//   5. scenery conveyor         "begin"
//   6. touch blocker            "blocker" (made with the foundation; it alone hears it)
//   7. health meter             "begin"
//   8. bug manager              "begin", "reset", "pause", "resume", then "dead"
//   9. pause overlay            "transition", "reset", "dead"
//  10. HUD controller           "transition", "begin", "dead", "pause", "resume", "reset"
//  11. seated man               "talk"
GameModules::GameModules(const Foundation& foundation) : foundation_(foundation) {}

}  // namespace game
