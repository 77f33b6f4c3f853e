// GameModules: the game modules that the title scene loads, made in one
// constructor in the order their bus listeners must be heard, and last the
// title scene itself, which builds the back yard, the title menu and its
// panels over them.
//
// Made once, when the splash hands over, after the coin multiplier;
// destroyed in reverse order before the foundation. A module that needs one
// made later gets it by a setter right after that one is made. See
// GameModules.cpp for the order.
#pragma once

#include "Foundation.h"
#include "screen_main.h"
#include "sfx.h"
#include "store/delegate.h"
#include "timeline.h"
#include "view/hud.h"
#include "view/pauseMenu.h"
#include "view/store.h"

namespace game {

class GameModules {
 public:
  explicit GameModules(const Foundation& foundation);
  GameModules(const GameModules&) = delete;
  GameModules& operator=(const GameModules&) = delete;

  [[nodiscard]] Timeline& timeline() { return timeline_; }
  [[nodiscard]] Sfx& sfx() { return sfx_; }
  [[nodiscard]] PurchaseDelegate& purchases() { return purchases_; }
  [[nodiscard]] StoreScreen& store() { return store_; }
  [[nodiscard]] PauseMenu& pauseMenu() { return pauseMenu_; }
  [[nodiscard]] Hud& hud() { return hud_; }
  [[nodiscard]] TitleScene& titleScene() { return titleScene_; }

 private:
  const Foundation& foundation_;
  // One member per module, in the order of the constructor.
  Timeline timeline_;
  Sfx sfx_;
  PurchaseDelegate purchases_;
  StoreScreen store_;
  PauseMenu pauseMenu_;
  Hud hud_;
  TitleScene titleScene_;
};

}  // namespace game
