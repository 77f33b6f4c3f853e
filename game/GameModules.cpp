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
// The voice player registers nothing and comes first, as most of them speak through it; the
// man registers his listeners at each run start, so he comes last.
GameModules::GameModules(const Foundation& foundation, CoinMultiplier& coinMultiplier)
    : foundation_(foundation),
      voice_(foundation),
      timeline_(foundation),
      rules_(foundation, voice_, coinMultiplier),
      scenery_(foundation, voice_),
      seatedMan_(foundation, timeline_),
      man_(foundation, timeline_, voice_) {
  timeline_.setSeatedMan(&seatedMan_);
  timeline_.setMan(&man_);
  rules_.setMan(&man_);
}

}  // namespace game
