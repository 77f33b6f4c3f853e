#include "app/GameModules.h"

namespace game {

// The modules are wired in two phases. First each is made, in the game's load
// order below, taking references to the modules it calls; a reference to one
// made later is only kept, never used, until both phases are over. Then
// listen() registers their standing listeners, in the order in which the
// listeners of one event hear it:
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
// register nothing on the bus; the man registers his bus listeners at each run start, and
// the seated man his "talk" when he is seated, which no other module hears. On the ledger's
// "inventory" the view factory comes first, so the store, the man and the seated man see the
// new looks. The title scene, made last, builds the title menu and the panels over every
// module above and seats the man, before any other module listens.
GameModules::GameModules(const Foundation& foundation, CoinMultiplier& coinMultiplier)
    : foundation_(foundation),
      timeline_(foundation),
      sfx_(foundation),
      score_(foundation),
      coinPopups_(foundation),
      pickups_(foundation, playVoice()),
      bugBomb_(foundation, timeline_, playVoice()),
      rules_(foundation, sfx_, coinMultiplier, man_),
      purchases_({.simulator = foundation.lib.simulator,
                  .platform = foundation.lib.platform,
                  .ledger = foundation.ledger,
                  .registry = foundation.lib.registry,
                  .services = foundation.lib.services,
                  .alert = foundation.lib.alerts}),
      store_(foundation, purchases_),
      scenery_(foundation, sfx_),
      healthMeter_(foundation),
      bugManager_(
          {.foundation = foundation,
           .timeline = timeline_,
           .popCoin = [this](double x, double y, BugKind kind) { coinPopups_.make(x, y, kind); },
           .playVoice = playVoice(),
           .distance = [this] { return score_.distance(); }}),
      pauseMenu_(foundation),
      hud_(foundation, healthMeter_, score_),
      seatedMan_(foundation, timeline_),
      man_(foundation, timeline_, sfx_),
      titleScene_(titleSceneOptions()) {
  bindLinks(coinMultiplier);
  listen();
}

void GameModules::listen() {
  timeline_.listen();
  score_.listen();
  rules_.listen();
  store_.listen();
  scenery_.listen();
  healthMeter_.listen();
  bugManager_.listen();
  pauseMenu_.listen();
  hud_.listen();
  man_.listen();
  seatedMan_.listen();
}

TitleScene::Options GameModules::titleSceneOptions() {
  const engine::Settings& settings = foundation_.lib.engine.settings();
  return {
      .foundation = foundation_,
      .moreGames = {.lib = foundation_.lib,
                    .host = settings.moreGamesHost,
                    .storeHosts = settings.moreGamesLinkHosts,
                    .nook = foundation_.lib.buildFlags.nook,
                    .amazon = foundation_.lib.buildFlags.amazon},
      .store = {.group = store_.group(), .scroll = [this] { return store_.enableScroll(); }},
      .links = {
          .logoView = [this] { return timeline_.getView(AnimationGroup::title, "timeline_logo"); },
          .startSeatedTalking =
              [this] {
                sfx_.prepare("sitting");
                sfx_.startTalking("sitting", 10, 10);
              },
          .seatedMan = [this] { return seatedMan_.init(); },
          .scenery = [this](const auto& items) { scenery_.set(items); }},
      .menuLinks = {.showLeaderboard = [this] { foundation_.leaderboards.showLeaderboard(); },
                    .stopTalking = [this] { sfx_.stopTalking(); },
                    .prepareGame = [this] { sfx_.prepareGame(); },
                    .cleanTitleAnimations = [this] { timeline_.clean(AnimationGroup::title); },
                    .resetScenery = [this] { scenery_.reset(); },
                    .initDude = [this] { return man_.init(); }},
  };
}

PlayVoice GameModules::playVoice() {
  return [this](std::string_view category, std::optional<double> hold, bool force) {
    sfx_.play(category, hold, force);
  };
}

void GameModules::bindLinks(CoinMultiplier& coinMultiplier) {
  rules_.setDistanceText([this] { return score_.distance().value_or(""); });
  rules_.setPickupDrop(
      [this](std::string_view kind, double x, double y) { pickups_.make(x, y, kind); });
  store_.setUpdateMultiplier([&coinMultiplier] { coinMultiplier.updateMultiplier(); });
  TitleMenu& title = titleScene_.menu();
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
       .titleTouch =
           [&title](const std::string& name) { title.touch(name, engine::TouchPhase::ended); },
       .goHome = [&title] { title.goHome(); },
       .cleanBugs = [this] { bugManager_.clean(); },
       .resetScenery = [this] { scenery_.reset(); },
       .distanceText = [this] { return score_.distance().value_or(""); },
       .coinsText =
           [this] { return score_.display() ? score_.display()->coins() : std::string(); }});
  hud_.setItemEffects(
      {.setHealth = [this](double value, bool relative) { rules_.setHealth(value, relative); },
       .startBugBombCloud = [this] { bugBomb_.make(); }});
}

}  // namespace game
