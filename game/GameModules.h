// GameModules: the game modules that the title scene loads, made in one
// constructor in the order their bus listeners must be heard.
//
// Made once, when the title scene first loads, after the coin multiplier;
// destroyed in reverse order before the foundation. A module that needs one
// made later gets it by a setter right after that one is made. See
// GameModules.cpp for the order.
#pragma once

#include "Foundation.h"
#include "controller/BackgroundElements.h"
#include "controller/coinMultiplier.h"
#include "dude.h"
#include "game.h"
#include "sfx.h"
#include "sittingDude.h"
#include "timeline.h"

namespace game {

class GameModules {
 public:
  GameModules(const Foundation& foundation, CoinMultiplier& coinMultiplier);
  GameModules(const GameModules&) = delete;
  GameModules& operator=(const GameModules&) = delete;

  Sfx& voice() { return voice_; }
  Timeline& timeline() { return timeline_; }
  Game& rules() { return rules_; }
  BackgroundElements& scenery() { return scenery_; }
  SittingDude& seatedMan() { return seatedMan_; }
  Dude& man() { return man_; }

 private:
  const Foundation& foundation_;
  // One member per module, in the order of the constructor.
  Sfx voice_;
  Timeline timeline_;
  Game rules_;
  BackgroundElements scenery_;
  SittingDude seatedMan_;
  Dude man_;
};

}  // namespace game
