#include "App.h"

#include <cstdint>

namespace game {

App::App(engine::Settings settings, engine::Backends backends,
         std::unique_ptr<engine::HttpClient> http)
    : engine_(std::move(settings), std::move(backends)),
      http_(http ? std::move(http) : std::make_unique<engine::CurlHttpClient>()),
      lib_({.engine = engine_,
            .http = *http_,
            .randomSeed = static_cast<std::uint32_t>(engine_.clock().now())}),
      entry_({.lib = lib_, .ledger = ledger_}) {}

int App::runFrames(int frames) {
  engine_.systemEvents().send("applicationStart");
  for (int i = 0; i < frames; ++i) engine_.stepFrame();
  engine_.systemEvents().send("applicationExit");
  return 0;
}

}  // namespace game
