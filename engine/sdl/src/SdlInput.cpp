/*
 * Empties SDL's event queue and turns each event into touches, key events or system events for the
 * targets. Mouse and finger events meet in touch(), which maps window positions to content.
 * mouseDown_, fingers_ and suspended_ carry state from one event to the next, so that an end is
 * passed on only after its beginning.
 */
#include "SdlInput.h"

#include <cctype>
#include <string>

namespace engine::sdl {

namespace {

std::string keyName(SDL_Keycode key) {
  // SDLK_AC_BACK is the key code of Android's back button.
  if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) return "back";
  std::string name = SDL_GetKeyName(key);
  // SDL's names are UTF-8 and char may be signed; tolower is undefined for negative values other
  // than EOF, hence the cast.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// With 1 and 3 in use this gives 2; with none in use, 1.
int lowestFreeFingerId(const std::map<SDL_FingerID, int>& fingers) {
  for (int id = 1;; ++id) {
    bool taken = false;
    for (const auto& [finger, used] : fingers) taken = taken || used == id;
    if (!taken) return id;
  }
}

}  // namespace

void SdlInput::poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event);
}

void SdlInput::handle(const SDL_Event& event) {
  targets_.eventTaken();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A mouse event made from a finger would count the same touch twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      touch(TouchPhase::began, 0,
            {static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
      break;
    case SDL_MOUSEMOTION:
      // Motion without the button held is hovering, not a drag.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      touch(TouchPhase::moved, 0,
            {static_cast<double>(event.motion.x), static_cast<double>(event.motion.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !mouseDown_)
        break;
      mouseDown_ = false;
      touch(TouchPhase::ended, 0,
            {static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
      break;
    case SDL_FINGERDOWN:
      finger(TouchPhase::began, event.tfinger);
      break;
    case SDL_FINGERMOTION:
      finger(TouchPhase::moved, event.tfinger);
      break;
    case SDL_FINGERUP:
      finger(TouchPhase::ended, event.tfinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(event.key);
      break;
    case SDL_WINDOWEVENT:
      window(event.window);
      break;
    case SDL_QUIT:
      // A second request to quit queues nothing more.
      if (!exitRequested_) targets_.systemEvents.queue("applicationExit");
      exitRequested_ = true;
      break;
    default:
      break;
  }
}

void SdlInput::touch(TouchPhase phase, int id, Point window) {
  const Point content = targets_.windowLetterbox().toContent(window);
  targets_.touches.enqueue({.phase = phase, .id = id, .x = content.x, .y = content.y});
}

void SdlInput::finger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  auto found = fingers_.find(event.fingerId);
  if (found == fingers_.end()) {
    // A finger whose press was not seen has no number, so its motion and lift are dropped.
    if (phase != TouchPhase::began) return;
    found = fingers_.emplace(event.fingerId, lowestFreeFingerId(fingers_)).first;
  }
  const int id = found->second;
  // The number is already copied, and is free again for the next finger.
  if (phase == TouchPhase::ended) fingers_.erase(found);
  // Finger positions are fractions of the window; the letterbox is centred, so its
  // margins and content size give the window's size back.
  const Letterbox box = targets_.windowLetterbox();
  // Margins of 100 around 600 give 800, so a fraction of 0.5 lands at 400.
  const double windowWidth = 2 * box.x + box.width;
  const double windowHeight = 2 * box.y + box.height;
  touch(phase, id, {event.x * windowWidth, event.y * windowHeight});
}

void SdlInput::key(const SDL_KeyboardEvent& event) {
  // Tested before F12, so holding that key asks for one screenshot.
  if (event.repeat != 0) return;
  if (event.keysym.sym == SDLK_F12) {
    if (event.type == SDL_KEYDOWN) targets_.screenshot();
    return;
  }
  targets_.keys.queue({.keyName = keyName(event.keysym.sym),
                       .phase = event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up});
}

void SdlInput::window(const SDL_WindowEvent& event) {
  // SDL also reports a restore after a maximised window shrinks back, so a resume needs a suspend
  // before it.
  if (event.event == SDL_WINDOWEVENT_MINIMIZED && !suspended_) {
    suspended_ = true;
    targets_.systemEvents.queue("applicationSuspend");
  } else if (event.event == SDL_WINDOWEVENT_RESTORED && suspended_) {
    suspended_ = false;
    targets_.systemEvents.queue("applicationResume");
  }
}

}  // namespace engine::sdl
