#include "App.h"

namespace game {

App::App(engine::Settings settings, engine::Backends backends)
    : engine_(std::move(settings), std::move(backends)) {}

int App::runFrames(int frames) {
  engine_.systemEvents().send("applicationStart");
  for (int i = 0; i < frames; ++i) engine_.stepFrame();
  return 0;
}

}  // namespace game
