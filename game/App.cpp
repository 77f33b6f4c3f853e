/*
 * Builds the engine and the game modules on top of it, and runs them for a limited number of
 * frames.
 */
#include "App.h"

#include <cstdint>

namespace game {

// The library reads the engine's settings and clock, so engine_ must stay declared before it.
App::App(engine::Settings settings, engine::Backends backends,
         std::unique_ptr<engine::HttpClient> http)
    : engine_(std::move(settings), std::move(backends)),
      http_(http ? std::move(http) : std::make_unique<engine::CurlHttpClient>()),
      browserPrinter_({.simulator = engine_.settings().isSimulator()}),
      browser_(browserPrinter_),
      lib_({.engine = engine_,
            .http = *http_,
            .browser = browser_,
            .randomSeed = static_cast<std::uint32_t>(engine_.clock().now())}),
      entry_({.lib = lib_, .ledger = ledger_}) {}

void App::start() {
  engine_.systemEvents().send("applicationStart");
}

int App::runFrames(int frames, const std::function<bool()>& closeRequested) {
  start();
  for (int i = 0; i < frames && !(closeRequested && closeRequested()); ++i) stepFrame();
  engine_.systemEvents().send("applicationExit");
  // Read after "applicationExit", whose listener saves, so the code reflects that last save.
  return exitCode();
}

}  // namespace game
