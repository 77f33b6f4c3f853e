// App: the composition root. It owns the engine (made from the game's config)
// and every game module, made in the game's load order and destroyed in
// reverse, before the engine.
//
// Load order: the library, the ledger, the bus, the frame loop, the camera,
// the sheet picker, the touch blocker and the leaderboards (together the
// Foundation every module receives), then the entry module, whose system
// listener answers the four system events. The entry module's start runs two
// steps App provides: loading the coin multiplier once the item counts are
// seeded, then the splash, with the prefetch of the title's art beside it. The
// game modules of the title scene are made by loadTitleModules(), when the
// title scene first loads: all of them in the load order, then their listeners
// in the bus order (see GameModules). Nothing else holds a module: each is
// reached through App. Once the library is made, the engine's log goes to the
// library's printer, which writes it to the console.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "EntryModule.h"
#include "Foundation.h"
#include "QuarnelLib/Printer.h"
#include "QuarnelLib/QuarnelLib.h"
#include "QuarnelLib/SystemBrowser.h"
#include "VistraCamera/Camera.h"
#include "app/GameModules.h"
#include "app/TitleArtPrefetch.h"
#include "controller/coinMultiplier.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "events/Manager.h"
#include "leaderboards.h"
#include "screen_splash.h"
#include "sheetPicker.h"
#include "touchBlocker.h"
#include "util/GameLedger.h"
#include "util/Loop.h"

namespace game {

struct AppOptions {
  std::unique_ptr<engine::HttpClient> http{};  ///< empty: the libcurl client
  std::optional<std::uint32_t> randomSeed{};   ///< empty: seeded from the system's entropy
  Printer::Console console{};                  ///< empty: standard output
};

class App {
 public:
  explicit App(engine::Settings settings, engine::Backends backends = {}, AppOptions options = {});
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Sends "applicationStart" at once.
  void start();
  engine::FrameEvent stepFrame() { return engine_.stepFrame(); }
  /// Starts, runs the given number of frames (fewer once `closeRequested` answers true), then
  /// sends "applicationExit"; returns exitCode().
  int runFrames(int frames, const std::function<bool()>& closeRequested = {});
  /// 1 when the latest save of the data file failed, else 0.
  [[nodiscard]] int exitCode() const { return lib_.registry.lastSaveSucceeded() ? 0 : 1; }

  /// Makes the title scene's game modules, once; later calls do nothing.
  void loadTitleModules();

  engine::Engine& engine() { return engine_; }
  QuarnelLib& lib() { return lib_; }
  GameLedger& ledger() { return ledger_; }
  Manager& bus() { return bus_; }
  [[nodiscard]] const Foundation& foundation() const { return foundation_; }
  /// Null until the start has loaded it.
  [[nodiscard]] CoinMultiplier* coinMultiplier() {
    return coinMultiplier_ ? &*coinMultiplier_ : nullptr;
  }
  /// Null until loadTitleModules().
  [[nodiscard]] GameModules* modules() { return modules_ ? &*modules_ : nullptr; }

 private:
  void loadCoinMultiplier();
  void loadSplash();

  engine::Engine engine_;
  std::unique_ptr<engine::HttpClient> http_;
  Printer browserPrinter_;
  SystemBrowser browser_;
  QuarnelLib lib_;
  engine::Subscription logToPrinter_;
  GameLedger ledger_;
  Manager bus_;
  Loop loop_;
  Camera camera_;
  SheetPicker sheets_;
  TouchBlocker blocker_;
  Leaderboards leaderboards_;
  Foundation foundation_;
  EntryModule entry_;
  std::optional<CoinMultiplier> coinMultiplier_;
  std::optional<TitleArtPrefetch> titleArt_;
  std::optional<SplashScreen> splash_;
  std::optional<GameModules> modules_;
};

}  // namespace game
