#include "App.h"

namespace game {

App::App(engine::Settings settings, engine::Backends backends)
    : engine_(std::move(settings), std::move(backends)) {}

void App::start() { engine_.systemEvents().send("applicationStart"); }

int App::runFrames(int frames) {
  start();
  for (int i = 0; i < frames; ++i) stepFrame();
  return 0;
}

}  // namespace game
