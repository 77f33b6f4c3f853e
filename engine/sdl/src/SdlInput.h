// SdlInput: the platform's input each frame, from SDL's event queue.
//
// The left mouse button is touch 0 (press, drag, release); touch-screen
// fingers are touches 1 and up, each keeping its number until it lifts. SDL
// is told not to turn touches into mouse events or back, and any it makes
// anyway are dropped. Positions go through the window's letterbox into
// content units. Keys become key events (Escape and Backspace are "back",
// others their lower-case SDL name; repeats are dropped); F12 asks for a
// screenshot instead. Minimising the window queues "applicationSuspend",
// restoring it "applicationResume", closing it "applicationExit", after
// which exitRequested() is true. Every event taken, whatever it is, is first
// told to `eventTaken`: input and window events (a resize, an uncovered
// window) may change the picture. The targets must outlive the input.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>

#include "Letterbox.h"
#include "engine/InputSource.h"
#include "engine/Keys.h"
#include "engine/SystemEvents.h"
#include "engine/TouchInput.h"

namespace engine::sdl {

struct SdlInputTargets {
  Keys& keys;
  SystemEvents& systemEvents;
  TouchInput& touches;
  std::function<Letterbox()> windowLetterbox;  ///< in window coordinates, the mouse's
  std::function<void()> screenshot = [] {};
  std::function<void()> eventTaken = [] {};
};

class SdlInput final : public InputSource {
 public:
  explicit SdlInput(SdlInputTargets targets) : targets_(std::move(targets)) {}

  void poll() override;
  void handle(const SDL_Event& event);
  [[nodiscard]] bool exitRequested() const { return exitRequested_; }

 private:
  void touch(TouchPhase phase, int id, Point window);
  void finger(TouchPhase phase, const SDL_TouchFingerEvent& event);
  void key(const SDL_KeyboardEvent& event);
  void window(const SDL_WindowEvent& event);

  SdlInputTargets targets_;
  bool mouseDown_ = false;
  bool suspended_ = false;
  bool exitRequested_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::sdl
