// Foundation: the pieces of the game that every game module may use, made by
// App at start-up, before any game module, and living until App goes.
//
// A module takes one Foundation in its constructor and keeps only what it
// uses. The order of the fields is the order App makes them in; each may use
// those before it.
#pragma once

#include "QuarnelLib/QuarnelLib.h"
#include "VistraCamera/Camera.h"
#include "events/Manager.h"
#include "leaderboards.h"
#include "sheetPicker.h"
#include "touchBlocker.h"
#include "util/GameLedger.h"
#include "util/Loop.h"

namespace game {

struct Foundation {
  QuarnelLib& lib;
  GameLedger& ledger;
  Manager& bus;
  Loop& loop;
  Camera& camera;
  SheetPicker& sheets;
  TouchBlocker& blocker;
  /// Made after the touch blocker and before the entry module, so that its system listener
  /// is heard first.
  Leaderboards& leaderboards;
};

}  // namespace game
