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
      purchases_({.simulator = foundation.lib.simulator,
                  .platform = foundation.lib.platform,
                  .ledger = foundation.ledger,
                  .registry = foundation.lib.registry,
                  .services = foundation.lib.services,
                  .alert = foundation.lib.alerts}),
      store_(foundation, purchases_),
      scenery_(foundation, voice_),
      pauseMenu_(foundation),
      hud_(foundation),
      seatedMan_(foundation, timeline_),
      man_(foundation, timeline_, voice_) {
  bindLinks(coinMultiplier);
}

void GameModules::bindLinks(CoinMultiplier& coinMultiplier) {
  timeline_.setSeatedMan(&seatedMan_);
  timeline_.setMan(&man_);
  rules_.setMan(&man_);
  store_.setUpdateMultiplier([&coinMultiplier] { coinMultiplier.updateMultiplier(); });
  hud_.setItemEffects(
      {.setHealth = [this](double value, bool relative) { rules_.setHealth(value, relative); }});
  pauseMenu_.setLinks(
      {.man = {.view = [this] { return std::shared_ptr<engine::DisplayObject>(man_.view()); },
               .pauseView = [this] { man_.pauseView(); },
               .playView = [this] { man_.playView(); },
               .changeView = [this](const std::string& name,
                                    bool play) { man_.changeView(name, play); },
               .frameCount = [this] { return man_.frameCount(); },
               .setFrame = [this](int frame) { man_.setFrame(frame); },
               .walk = [this] { man_.walk(); },
               .init = [this] { return std::shared_ptr<engine::DisplayObject>(man_.init()); }},
       .resetScenery = [this] { scenery_.reset(); }});
}

}  // namespace game
