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
#include "timeline.h"

namespace game {

class GameModules {
 public:
  explicit GameModules(const Foundation& foundation);
  GameModules(const GameModules&) = delete;
  GameModules& operator=(const GameModules&) = delete;

  [[nodiscard]] Timeline& timeline() { return timeline_; }
  [[nodiscard]] Sfx& sfx() { return sfx_; }
  [[nodiscard]] TitleScene& titleScene() { return titleScene_; }

 private:
  const Foundation& foundation_;
  // One member per module, in the order of the constructor.
  Timeline timeline_;
  Sfx sfx_;
  TitleScene titleScene_;
};

}  // namespace game
