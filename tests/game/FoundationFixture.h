// FoundationFixture: the play fixture with the rest of the Foundation the game
// modules take: camera (running), sheet picker, touch blocker and leaderboards
// over the library's stand-in, which keeps leaderboards.json in memory.
#pragma once

#include "Foundation.h"
#include "PlayFixture.h"

namespace game {

class FoundationFixture : public PlayFixture {
 protected:
  FoundationFixture() { camera_.init(); }

  Camera camera_{{.engine = *engine_, .display = lib_->display, .screen = lib_->screen}};
  SheetPicker picker_{{.display = lib_->display,
                       .sheets = lib_->animation.sheets(),
                       .resourceFolder = ZUMBREL_RES_DIR,
                       .screen = lib_->screen}};
  TouchBlocker blocker_{{.display = lib_->display, .screen = lib_->screen, .bus = bus_}};
  Leaderboards boards_{{.systemEvents = engine_->systemEvents(),
                        .service = lib_->gameNetworkService(),
                        .platform = lib_->platform,
                        .settings = engine_->settings()}};
  Foundation foundation_{.lib = *lib_,
                         .ledger = ledger_,
                         .bus = bus_,
                         .loop = loop_,
                         .camera = camera_,
                         .sheets = picker_,
                         .blocker = blocker_,
                         .leaderboards = boards_};
};

}  // namespace game
