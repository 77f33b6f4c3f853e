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
// The voice player, the coin pop-ups, the pickups, the bug bomb and the purchase delegate
// register nothing on the bus when they are made, so their places leave the order as it is.
// The title scene, which registers nothing while it is built, comes last: its build makes
// the title menu and the panels over every module above.
GameModules::GameModules(const Foundation& foundation)
    : foundation_(foundation),
      timeline_({.lib = foundation.lib, .ledger = foundation.ledger, .bus = foundation.bus}),
      sfx_({.lib = foundation.lib, .bus = foundation.bus}),
      score_(foundation),
      coinPopups_(foundation),
      pickups_(foundation, playVoice()),
      bugBomb_(foundation, timeline_, playVoice()),
      purchases_({.simulator = foundation.lib.simulator,
                  .platform = foundation.lib.platform,
                  .ledger = foundation.ledger,
                  .registry = foundation.lib.registry,
                  .services = foundation.lib.services,
                  .alert = foundation.lib.alerts}),
      store_(foundation, purchases_),
      healthMeter_(foundation),
      bugManager_({.foundation = foundation,
                   .timeline = timeline_,
                   .popCoin = [this](double x, double y,
                                     std::string_view kind) { coinPopups_.make(x, y, kind); },
                   .playVoice = playVoice(),
                   .distance = [this] { return score_.distance(); }}),
      pauseMenu_(foundation),
      hud_(foundation),
      titleScene_(titleSceneOptions(foundation, timeline_, sfx_, store_)) {
  TitleMenu& title = titleScene_.menu();
  pauseMenu_.setLinks(
      {.titleTouch =
           [&title](const std::string& name) { title.touch(name, engine::TouchPhase::ended); },
       .goHome = [&title] { title.goHome(); },
       .cleanBugs = [this] { bugManager_.clean(); },
       .distanceText = [this] { return score_.distance().value_or(""); },
       .coinsText =
           [this] { return score_.display() ? score_.display()->coins() : std::string(); }});
  hud_.setHealthMeter(
      [this] { return std::shared_ptr<engine::DisplayObject>(healthMeter_.meter()); });
  hud_.setScoreDisplay([this] {
    return score_.display() ? std::shared_ptr<engine::DisplayObject>(score_.display()->group)
                            : nullptr;
  });
  hud_.setItemEffects({.startBugBombCloud = [this] { bugBomb_.make(); }});
}

PlayVoice GameModules::playVoice() {
  return [this](std::string_view category, std::optional<double> hold, bool force) {
    sfx_.play(category, hold, force);
  };
}

}  // namespace game
