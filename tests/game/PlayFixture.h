// PlayFixture: the library over the generated art and voices, with the ledger,
// the bus and the frame loop that the play modules share.
#pragma once

#include "LibraryFixture.h"
#include "events/Manager.h"
#include "util/GameLedger.h"
#include "util/Loop.h"

namespace game {

inline engine::Settings generatedResources() {
  engine::Settings settings;
  settings.resourceFolder = ZUMBREL_RES_DIR;
  return settings;
}

class PlayFixture : public LibraryFixture {
 protected:
  PlayFixture() : LibraryFixture(generatedResources()) {}

  void send(Event event) { bus_.dispatchEvent(event); }

  GameLedger ledger_;
  Manager bus_;
  Loop loop_{engine_->ticks()};
};

}  // namespace game
