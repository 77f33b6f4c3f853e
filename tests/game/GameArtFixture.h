// GameArtFixture: the play fixture with the persisted defaults, a sheet
// picker and a recording native alert, and helpers to touch the display.
#pragma once

#include "EntryModule.h"
#include "PlayFixture.h"
#include "RecordingAlert.h"
#include "sheetPicker.h"

namespace game {

class GameArtFixture : public PlayFixture {
 protected:
  GameArtFixture() {
    lib_->registry.Defaults(EntryModule::persistedDefaults());
    lib_->services.Enable("analytics", engine::Secret("key"));
    ledger_.init();
  }

  /// One touch phase at a content point, delivered in the next frame.
  void touchAt(engine::TouchPhase phase, double x, double y, int id = 0) {
    engine_->touch().enqueue({.phase = phase, .id = id, .x = x, .y = y});
    engine_->stepFrame();
  }
  /// A tap on the centre of an object: began and ended.
  void tap(const engine::DisplayObject& object) {
    const engine::Bounds b = object.contentBounds();
    const double x = (b.xMin + b.xMax) / 2;
    const double y = (b.yMin + b.yMax) / 2;
    touchAt(engine::TouchPhase::began, x, y);
    touchAt(engine::TouchPhase::ended, x, y);
  }

  /// The data file as a fresh start would read it.
  engine::Table dataFile() {
    Registry restarted(*files_, lib_->printer);
    return restarted.Load("data.txt").value_or(engine::Table{});
  }

  const ScreenMetrics& screen() const { return lib_->screen; }

  RecordingAlert alert_;
  SheetPicker sheets_{{.display = lib_->display,
                       .sheets = lib_->animation.sheets(),
                       .resourceFolder = ZUMBREL_RES_DIR,
                       .screen = lib_->screen}};
};

}  // namespace game
