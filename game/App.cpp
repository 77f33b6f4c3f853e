#include "App.h"

namespace game {

App::App(engine::Settings settings, engine::Backends backends, engine::Renderer* renderer)
    : engine_(std::move(settings), std::move(backends)), renderer_(renderer) {}

void App::start() {
  engine_.systemEvents().send("applicationStart");
}

engine::FrameEvent App::stepFrame() {
  const engine::FrameEvent event = engine_.stepFrame();
  touches_.deliverQueued();
  if (renderer_ != nullptr) renderer_->render(drawList_.build(*stage_));
  return event;
}

int App::runFrames(int frames) {
  start();
  for (int i = 0; i < frames; ++i) stepFrame();
  return 0;
}

}  // namespace game
