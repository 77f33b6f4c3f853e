// GameModules: the game modules that the title scene loads, made in one
// constructor in the order their bus listeners must be heard.
//
// Made once, when the title scene first loads, after the coin multiplier;
// destroyed in reverse order before the foundation. A module that needs one
// made later gets it by a setter right after that one is made. See
// GameModules.cpp for the order.
#pragma once

#include "Foundation.h"

namespace game {

class GameModules {
 public:
  explicit GameModules(const Foundation& foundation);
  GameModules(const GameModules&) = delete;
  GameModules& operator=(const GameModules&) = delete;

 private:
  const Foundation& foundation_;
  // One member per module, in the order of the constructor.
};

}  // namespace game
