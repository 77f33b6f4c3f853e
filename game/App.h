// App: owns the engine and every game module, created in the game's load order.
//
// The library comes first, then the ledger, then the entry module, whose
// system listener answers the four system events. Modules are destroyed in
// reverse order, before the engine.
#pragma once

#include <functional>
#include <memory>

#include "EntryModule.h"
#include "QuarnelLib/Printer.h"
#include "QuarnelLib/QuarnelLib.h"
#include "QuarnelLib/SystemBrowser.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "util/GameLedger.h"

namespace game {

class App {
 public:
  /// Without an HTTP client the App makes the libcurl one.
  explicit App(engine::Settings settings, engine::Backends backends = {},
               std::unique_ptr<engine::HttpClient> http = nullptr);

  /// Sends "applicationStart" at once.
  void start();
  engine::FrameEvent stepFrame() { return engine_.stepFrame(); }
  /// Starts, runs the given number of frames (fewer once `closeRequested` answers true), then
  /// sends "applicationExit"; returns exitCode().
  int runFrames(int frames, const std::function<bool()>& closeRequested = {});
  /// 1 when the latest save of the data file failed, else 0.
  [[nodiscard]] int exitCode() const { return lib_.registry.lastSaveSucceeded() ? 0 : 1; }

  engine::Engine& engine() { return engine_; }
  QuarnelLib& lib() { return lib_; }
  GameLedger& ledger() { return ledger_; }

 private:
  engine::Engine engine_;
  std::unique_ptr<engine::HttpClient> http_;
  Printer browserPrinter_;
  SystemBrowser browser_;
  QuarnelLib lib_;
  GameLedger ledger_;
  EntryModule entry_;
};

}  // namespace game
