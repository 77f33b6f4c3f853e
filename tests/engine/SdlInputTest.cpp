// Synthetic SDL events, pushed on SDL's own queue, through the SDL input into
// the engine's touch, key and system-event queues.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdlInput.h"
#include "engine/Keys.h"
#include "engine/Stage.h"
#include "engine/SystemEvents.h"
#include "engine/TouchInput.h"

namespace engine::sdl {
namespace {

// Wires an SdlInput to real touch, key and system-event queues, with one listener on each that
// records what is delivered. A test builds raw SDL events with the static makers, hands them to
// frameWith() and reads the recorded vectors, which keep growing over a test's frames.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // SDL's queue belongs to the whole process. Events left there before the test would be polled
    // in as well and upset exact counts such as eventsTaken_.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    held_.add(touches_.addScreenListener([this](const TouchEvent& e) {
      heard_.push_back(e);
      return false;
    }));
    held_.add(keys_.add([this](const KeyEvent& e) {
      keysHeard_.push_back(e);
      return true;
    }));
    held_.add(systemEvents_.listeners().add(
        [this](const SystemEvent& e) { systemHeard_.push_back(e.type); }));
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  /// Pushes the events, polls them in and delivers the engine's queues.
  void frameWith(std::vector<SDL_Event> events) {
    // A fatal assertion leaves only this helper, not the test that called it. SDL_PushEvent()
    // copies the event and returns 1 once it is queued, 0 if a filter dropped it.
    for (SDL_Event& event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    // Polling comes first because it fills the three queues; the listeners hear of the events when
    // deliverQueued() runs.
    input_.poll();
    touches_.deliverQueued();
    keys_.deliverQueued();
    systemEvents_.deliverQueued();
  }

  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.button.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // The mask of held buttons stays zero, so only a press seen earlier can tell the input that this
  // is a drag.
  static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // Takes x and y as fractions of the window, 0 to 1, as SDL reports fingers, where the mouse
  // makers take pixels.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.key.type = type;
    e.key.repeat = repeat;
    e.key.keysym.sym = code;
    return e;
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  // The order of the members matters: touches_ needs the stage, and input_ refers to the queues,
  // so they are built before it and destroyed after it.
  std::shared_ptr<Stage> stage_ = std::make_shared<Stage>();
  TouchInput touches_{*stage_};
  Keys keys_;
  SystemEvents systemEvents_;
  int screenshots_ = 0;
  int eventsTaken_ = 0;
  // A 1000 x 720 window: the content is 480 x 720 pixels with 260-pixel bars at the sides.
  SdlInput input_{{.keys = keys_,
                   .systemEvents = systemEvents_,
                   .touches = touches_,
                   .windowLetterbox = [] { return Letterbox::fit(1000, 720); },
                   .screenshot = [this] { ++screenshots_; },
                   .eventTaken = [this] { ++eventsTaken_; }}};
  std::vector<TouchEvent> heard_;
  std::vector<KeyEvent> keysHeard_;
  std::vector<std::string> systemHeard_;
  // Declared last so that it is destroyed first, while the queues and the vectors its listeners
  // write to still exist.
  Subscriptions held_;
};

TEST_F(SdlInputTest, TheMouseIsTouchZeroInContentCoordinates) {
  frameWith({mouseMotion(300, 300), mouseButton(SDL_MOUSEBUTTONDOWN, 290, 150),
             mouseMotion(410, 300), mouseButton(SDL_MOUSEBUTTONUP, 740, 720),
             mouseMotion(500, 500)});
  ASSERT_EQ(heard_.size(), 3U);  // motion without a button held is no touch
  EXPECT_EQ(heard_[0].phase, TouchPhase::began);
  EXPECT_EQ(heard_[1].phase, TouchPhase::moved);
  EXPECT_EQ(heard_[2].phase, TouchPhase::ended);
  for (const TouchEvent& e : heard_) EXPECT_EQ(e.id, 0);
  // Window pixels lose the 260-pixel bar and are divided by 1.5 pixels per unit: (290 - 260) / 1.5
  // = 20 across and 150 / 1.5 = 100 down. The release at (740, 720) is the content's far corner,
  // 320 by 480.
  EXPECT_DOUBLE_EQ(heard_[0].x, 20);
  EXPECT_DOUBLE_EQ(heard_[0].y, 100);
  EXPECT_DOUBLE_EQ(heard_[1].x, 100);
  EXPECT_DOUBLE_EQ(heard_[2].x, 320);
  EXPECT_DOUBLE_EQ(heard_[2].y, 480);
}

// SDL can report a finger a second time as a mouse, marked SDL_TOUCH_MOUSEID. Letting those
// through would add a touch 0 beside the finger's own touch.
TEST_F(SdlInputTest, MouseEventsMadeFromTouchesAreDropped) {
  frameWith({mouseButton(SDL_MOUSEBUTTONDOWN, 500, 360, SDL_TOUCH_MOUSEID),
             mouseMotion(510, 360, SDL_TOUCH_MOUSEID),
             mouseButton(SDL_MOUSEBUTTONUP, 510, 360, SDL_TOUCH_MOUSEID)});
  EXPECT_TRUE(heard_.empty());
}

// Finger 77 takes number 1 and 88 takes 2. Once 77 lifts, 99 gets 1, while 88 still moves as 2.
TEST_F(SdlInputTest, FingersAreTouchesFromOneThatKeepTheirNumber) {
  frameWith({finger(SDL_FINGERDOWN, 77, 0.5F, 0.5F), finger(SDL_FINGERDOWN, 88, 0.26F, 0.0F),
             finger(SDL_FINGERUP, 77, 0.5F, 0.5F), finger(SDL_FINGERDOWN, 99, 0.74F, 1.0F),
             finger(SDL_FINGERMOTION, 88, 0.26F, 0.5F)});
  ASSERT_EQ(heard_.size(), 5U);
  EXPECT_EQ(heard_[0].id, 1);
  // 0.5 of 1000 pixels is 500, and (500 - 260) / 1.5 = 160.
  EXPECT_DOUBLE_EQ(heard_[0].x, 160);
  EXPECT_DOUBLE_EQ(heard_[0].y, 240);
  EXPECT_EQ(heard_[1].id, 2);
  // 0.26F is not exactly 0.26, so the content's left edge at pixel 260 is met only within a
  // tolerance.
  EXPECT_NEAR(heard_[1].x, 0, 1e-3);
  EXPECT_EQ(heard_[2].phase, TouchPhase::ended);
  EXPECT_EQ(heard_[3].id, 1);  // the lifted finger's number is free again
  EXPECT_NEAR(heard_[3].x, 320, 1e-3);
  EXPECT_DOUBLE_EQ(heard_[3].y, 480);
  EXPECT_EQ(heard_[4].id, 2);
  EXPECT_EQ(heard_[4].phase, TouchPhase::moved);
}

TEST_F(SdlInputTest, EscapeAndBackspaceAreBackAndF12TakesAScreenshot) {
  frameWith({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1),
             key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_BACKSPACE),
             key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_F12), key(SDL_KEYUP, SDLK_F12)});
  // Seven events leave four: the auto-repeated Escape is dropped, and F12 reaches the key
  // listeners neither going down nor coming up.
  ASSERT_EQ(keysHeard_.size(), 4U);
  EXPECT_EQ(keysHeard_[0].keyName, "back");
  EXPECT_EQ(keysHeard_[0].phase, KeyPhase::down);
  EXPECT_EQ(keysHeard_[1].phase, KeyPhase::up);
  EXPECT_EQ(keysHeard_[2].keyName, "back");
  EXPECT_EQ(keysHeard_[3].keyName, "a");
  EXPECT_EQ(screenshots_, 1);
}

TEST_F(SdlInputTest, TheWindowSuspendsResumesAndExits) {
  frameWith({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_MINIMIZED),
             window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)});
  // Only changes of state are told: the first restore has no suspend before it and the second
  // minimise finds the application already suspended, so both are silent.
  EXPECT_EQ(systemHeard_, (std::vector<std::string>{"applicationSuspend", "applicationResume"}));
  EXPECT_FALSE(input_.exitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  frameWith({quit});
  EXPECT_TRUE(input_.exitRequested());
  EXPECT_EQ(systemHeard_.back(), "applicationExit");
}

// Each may change the picture, so the backend draws the next frame after any of them.
TEST_F(SdlInputTest, EveryEventTakenIsToldWhateverItIs) {
  frameWith({mouseMotion(300, 300), mouseButton(SDL_MOUSEBUTTONDOWN, 290, 150),
             finger(SDL_FINGERDOWN, 77, 0.5F, 0.5F), key(SDL_KEYDOWN, SDLK_a),
             window(SDL_WINDOWEVENT_SIZE_CHANGED), window(SDL_WINDOWEVENT_EXPOSED)});
  // The opening motion counts too, though with no button held it makes no touch.
  EXPECT_EQ(eventsTaken_, 6);
}

}  // namespace
}  // namespace engine::sdl
