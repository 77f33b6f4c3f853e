// App: owns the engine and every game module, created in the game's load order.
//
// The stage and its touch input live here beside the Engine. A frame is the
// Engine's frame, then the queued touches are delivered, then the stage is
// drawn when there is a renderer. A renderer, when given, must outlive the App.
#pragma once

#include <memory>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "engine/TouchInput.h"

namespace game {

class App {
 public:
  explicit App(engine::Settings settings, engine::Backends backends = {},
               engine::Renderer* renderer = nullptr);

  /// Sends "applicationStart" at once, then runs the given number of frames; returns the exit code.
  int runFrames(int frames);
  void start();
  engine::FrameEvent stepFrame();

  engine::Engine& engine() { return engine_; }
  engine::Stage& stage() { return *stage_; }
  engine::TouchInput& touches() { return touches_; }

 private:
  engine::Engine engine_;
  engine::Renderer* renderer_;
  std::shared_ptr<engine::Stage> stage_ = std::make_shared<engine::Stage>();
  engine::TouchInput touches_{*stage_};
  engine::DrawListBuilder drawList_;
};

}  // namespace game
