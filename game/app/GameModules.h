// GameModules: the game modules that the title scene loads, wired in two
// phases by one constructor: every module is made in the game's load order,
// each taking references to the modules it calls (also to one made after it,
// which it keeps and does not use while it is made); then each registers its
// standing bus and ledger listeners, in the order they must be heard.
//
// Made once, when the title scene first loads, after the coin multiplier;
// destroyed in reverse order before the foundation. Where a module's test
// puts a fake in a neighbour's place, the module takes a function bundle
// instead, bound right after the modules are made. See GameModules.cpp for
// both orders.
#pragma once

#include "Foundation.h"
#include "controller/BackgroundElements.h"
#include "controller/BugManager.h"
#include "controller/coinMultiplier.h"
#include "dude.h"
#include "game.h"
#include "pickup.h"
#include "screen_main.h"
#include "sfx.h"
#include "sittingDude.h"
#include "store/delegate.h"
#include "timeline.h"
#include "view/BugBomb.h"
#include "view/coinPopup.h"
#include "view/healthMeter.h"
#include "view/hud.h"
#include "view/pauseMenu.h"
#include "view/score.h"
#include "view/store.h"

namespace game {

class GameModules {
 public:
  GameModules(const Foundation& foundation, CoinMultiplier& coinMultiplier);
  GameModules(const GameModules&) = delete;
  GameModules& operator=(const GameModules&) = delete;

  [[nodiscard]] Timeline& timeline() { return timeline_; }
  [[nodiscard]] Sfx& sfx() { return sfx_; }
  [[nodiscard]] Score& score() { return score_; }
  [[nodiscard]] CoinPopups& coinPopups() { return coinPopups_; }
  [[nodiscard]] Pickups& pickups() { return pickups_; }
  [[nodiscard]] BugBomb& bugBomb() { return bugBomb_; }
  [[nodiscard]] Game& rules() { return rules_; }
  [[nodiscard]] PurchaseDelegate& purchases() { return purchases_; }
  [[nodiscard]] StoreScreen& store() { return store_; }
  [[nodiscard]] BackgroundElements& scenery() { return scenery_; }
  [[nodiscard]] HealthMeter& healthMeter() { return healthMeter_; }
  [[nodiscard]] BugManager& bugManager() { return bugManager_; }
  [[nodiscard]] PauseMenu& pauseMenu() { return pauseMenu_; }
  [[nodiscard]] Hud& hud() { return hud_; }
  [[nodiscard]] SittingDude& seatedMan() { return seatedMan_; }
  [[nodiscard]] Dude& man() { return man_; }
  [[nodiscard]] TitleScene& titleScene() { return titleScene_; }

 private:
  /// Asks the voice player for a line; the modules of play take it as this function.
  PlayVoice playVoice();
  /// The functions a module takes where its test puts a fake neighbour.
  void bindLinks(CoinMultiplier& coinMultiplier);
  /// The second phase: every module's standing listeners, in the bus order.
  void listen();
  [[nodiscard]] TitleScene::Options titleSceneOptions();

  const Foundation& foundation_;
  // One member per module, in the order of the constructor.
  Timeline timeline_;
  Sfx sfx_;
  Score score_;
  CoinPopups coinPopups_;
  Pickups pickups_;
  BugBomb bugBomb_;
  Game rules_;
  PurchaseDelegate purchases_;
  StoreScreen store_;
  BackgroundElements scenery_;
  HealthMeter healthMeter_;
  BugManager bugManager_;
  PauseMenu pauseMenu_;
  Hud hud_;
  SittingDude seatedMan_;
  Dude man_;
  TitleScene titleScene_;
};

}  // namespace game
