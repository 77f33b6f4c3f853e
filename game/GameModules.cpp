#include "GameModules.h"

namespace game {

namespace {

TitleScene::Options titleSceneOptions(const Foundation& foundation, Timeline& timeline, Sfx& sfx,
                                      StoreScreen& store) {
  const engine::Settings& settings = foundation.lib.engine.settings();
  return {
      .foundation = foundation,
      .moreGames = {.lib = foundation.lib,
                    .host = settings.moreGamesHost,
                    .storeHosts = settings.moreGamesLinkHosts},
      .store = {.group = store.group(), .scroll = [&store] { return store.enableScroll(); }},
      .links = {
          .logoView =
              [&timeline] { return timeline.getView(AnimationGroup::title, "timeline_logo"); },
          .startSeatedTalking =
              [&sfx] {
                sfx.prepare("sitting");
                sfx.startTalking("sitting", 10, 10);
              }},
      .menuLinks = {.stopTalking = [&sfx] { sfx.stopTalking(); },
                    .prepareGame = [&sfx] { sfx.prepareGame(); },
                    .cleanTitleAnimations = [&timeline] { timeline.clean(AnimationGroup::title); }},
  };
}

}  // namespace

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
// The voice player registers nothing; it comes with the game rules. The title scene,
// which registers nothing while it is built, comes last: its build makes the title
// menu and the panels over every module above.
GameModules::GameModules(const Foundation& foundation)
    : foundation_(foundation),
      timeline_({.lib = foundation.lib, .ledger = foundation.ledger, .bus = foundation.bus}),
      sfx_({.lib = foundation.lib, .bus = foundation.bus}),
      purchases_({.simulator = foundation.lib.simulator,
                  .platform = foundation.lib.platform,
                  .ledger = foundation.ledger,
                  .registry = foundation.lib.registry,
                  .services = foundation.lib.services,
                  .alert = foundation.lib.alerts}),
      store_(foundation, purchases_),
      pauseMenu_(foundation),
      hud_(foundation),
      titleScene_(titleSceneOptions(foundation, timeline_, sfx_, store_)) {
  TitleMenu& title = titleScene_.menu();
  pauseMenu_.setLinks(
      {.titleTouch =
           [&title](const std::string& name) { title.touch(name, engine::TouchPhase::ended); },
       .goHome = [&title] { title.goHome(); }});
}

}  // namespace game
