/*
 * Runs everything the player can choose while play is stopped: the pause overlay, the revive offer
 * after a death and the results. Bus events and the pause button lead into it; the buttons on show
 * are then armed as a list, and a release on one runs its route. Each route must leave the
 * blocker, the armed list and the camera in the state the next screen needs. Work that rebuilds
 * the scene waits until a black cover has faded in, and later steps run from timers, tweens and
 * per-frame callbacks.
 */
#include "view/pauseMenu.h"

#include <utility>

#include "events/EventNames.h"
#include "util/ValueNumber.h"
#include "view/place.h"

namespace game {

namespace {

using engine::Easing;
using engine::ReferencePoint;

constexpr engine::Color white{255, 255, 255, 255};
constexpr engine::Color pressed{255, 173, 90, 255};
constexpr double armDelay = 1000;  // ms before menu buttons answer
constexpr double resultsAfterDeath = 1000;

// A cancelled touch counts as a release, so the stage focus and the text colour are always given
// back; the button's route runs on it too.
bool isRelease(engine::TouchPhase phase) {
  return phase == engine::TouchPhase::ended || phase == engine::TouchPhase::cancelled;
}

// The links to the rest of the game may be unset, and calling an empty std::function throws.
template <typename F>
void call(const F& f) {
  if (f) f();
}

}  // namespace

// The callbacks look into links_ when they run, so links set after construction are still seen.
// The offer's answer has two ways on: true leads to reviveRoute(), false to showResults().
PauseMenu::PauseMenu(const Foundation& foundation)
    : foundation_(foundation),
      screen_(foundation.lib.screen),
      sheet_(foundation.sheets.grabSheet("spritesBg" + foundation.lib.screen.suffix)),
      overlay_({.foundation = foundation, .sheet = sheet_, .pressed = [this] { pause(); }}),
      offer_({.foundation = foundation,
              .sheet = sheet_,
              .manView = [this] { return links_.man.view ? links_.man.view() : nullptr; },
              .answered =
                  [this](bool revive) {
                    if (revive)
                      reviveRoute();
                    else
                      showResults();
                  }}),
      results_(foundation, sheet_),
      undo_(engine::Subscription::ending([this] {
        // The timers' callbacks capture this, so none may fire after the menu is gone.
        for (const auto& call : {buildLater_, arming_, resultsLater_}) DelayedCalls::cancel(call);
        if (downArrow_) downArrow_->removeSelf();
      })) {}

// The overlay is built a second after the transition to "game" completes, or at once on "reset";
// other targets and phases are ignored.
void PauseMenu::listen() {
  busListeners_.add(foundation_.bus.addEventListener(bus::transition, [this](const Event& event) {
    if (event.get("target") != engine::Value("game") ||
        event.get("phase") != engine::Value("complete"))
      return;
    // Cancelling first keeps a single build pending when transitions follow each other quickly.
    DelayedCalls::cancel(buildLater_);
    buildLater_ = foundation_.lib.delayedCalls.performWithDelay(
        {.delay = 1000}, [this](const engine::TimerEvent&) { buildOverlay(); });
  }));
  busListeners_.add(
      foundation_.bus.addEventListener(bus::reset, [this](const Event&) { buildOverlay(); }));
  busListeners_.add(
      foundation_.bus.addEventListener(bus::dead, [this](const Event&) { onDead(); }));
}

// The channel is asked for at each call, because the music may have changed channels since the
// last fade.
void PauseMenu::fadeMusic(double volume) {
  foundation_.lib.engine.audio().fade(foundation_.lib.music.currentBackgroundChannel(),
                                      {.time = musicFadeTime, .volume = volume});
}

void PauseMenu::buildOverlay() {
  overlay_.build();
  overlay_.showButton();
}

void PauseMenu::cleanUp() {
  overlay_.remove();
  results_.remove();
}

void PauseMenu::pause() {
  foundation_.bus.dispatchEvent({.name = std::string(bus::pause)});
  overlay_.show();
  std::vector<Active> buttons;
  // Routes and entries are matched by index, so this order must be that of the overlay's entries,
  // and there may be no more entries than routes.
  const Route routes[] = {Route::resume, Route::mainMenu, Route::options, Route::store};
  const auto& entries = overlay_.entries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    buttons.push_back({.object = entries[i], .route = routes[i]});
  armButtons(std::move(buttons));
  foundation_.blocker.hide();
  overlay_.hideButton();
  call(links_.man.pauseView);
  // resumeRoute() takes up the tracking again.
  foundation_.camera.untrack();
}

// The results are prepared in both cases. With one defibrillator or more the offer takes over and
// its answer decides what follows; with none the results come up after 1000 ms.
void PauseMenu::onDead() {
  fadeMusic(0);
  overlay_.hideButton();
  results_.prepare();
  if (numberOf(foundation_.ledger.getInventory("defibrillators")) >= 1) {
    results_.passTouches();
    offer_.start();
    return;
  }
  DelayedCalls::cancel(resultsLater_);
  resultsLater_ = foundation_.lib.delayedCalls.performWithDelay(
      {.delay = resultsAfterDeath}, [this](const engine::TimerEvent&) { showResults(); });
}

// A link that is unset gives an empty text. When build() answers false, nothing is armed and the
// blocker is left as it is.
void PauseMenu::showResults() {
  if (!results_.build(links_.distanceText ? links_.distanceText() : "",
                      links_.coinsText ? links_.coinsText() : ""))
    return;
  // Matched by index with the results' buttons, as in pause(). The store does not stop the
  // celebration, because the player comes back to the same results from there.
  const Route routes[] = {Route::mainMenu, Route::store, Route::replay};
  std::vector<Active> buttons;
  const auto& images = results_.buttons();
  for (std::size_t i = 0; i < images.size(); ++i)
    buttons.push_back(
        {.object = images[i], .route = routes[i], .stopsCelebration = routes[i] != Route::store});
  armButtons(std::move(buttons));
  foundation_.blocker.hide();
}

// Listeners are added only after armDelay, so a tap meant for the game in that first second
// chooses nothing. Each listener keeps its index and finds its button in active_ at the time of
// the touch; its subscription is stored in the same entry, so emptying the list drops both.
void PauseMenu::armButtons(std::vector<Active> buttons) {
  disarmButtons();
  active_ = std::move(buttons);
  arming_ = foundation_.lib.delayedCalls.performWithDelay(
      {.delay = armDelay}, [this](const engine::TimerEvent&) {
        for (std::size_t i = 0; i < active_.size(); ++i)
          active_[i].handler =
              active_[i].object->addTouchListener([this, i](const engine::TouchEvent& event) {
                return menuTouch(active_.at(i), event);
              });
      });
}

// The timer must be cancelled along with the list: one left running would arm the next list before
// its own second is up.
void PauseMenu::disarmButtons() {
  DelayedCalls::cancel(arming_);
  arming_ = nullptr;
  active_.clear();
}

// A text button takes the stage focus and the pressed colour on "began", ignores movement, and on
// release turns white and runs its route. An image button fails the cast and skips the focus and
// colour steps. Every phase is answered with true.
bool PauseMenu::menuTouch(Active& button, const engine::TouchEvent& event) {
  auto* text = dynamic_cast<engine::Text*>(button.object.get());
  if (event.phase == engine::TouchPhase::began && text) {
    foundation_.lib.methods.setStageFocus(button.object);
    text->setTextColor(pressed);
  }
  if (!isRelease(event.phase)) return true;
  if (text) {
    foundation_.lib.methods.removeStageFocus();
    text->setTextColor(white);
  }
  // Blocks further input while the route runs. Resume, main menu and replay hide the blocker
  // themselves; options hides it once its arrow has gone back up.
  foundation_.blocker.show();
  // This has to come before the route, since the button may no longer exist afterwards.
  if (button.stopsCelebration) results_.stopCelebration();
  runRoute(button.route);  // may empty the active list, and with it the button
  return true;
}

void PauseMenu::runRoute(Route route) {
  switch (route) {
    case Route::resume:
      return resumeRoute();
    case Route::mainMenu:
      return mainMenuRoute();
    case Route::options:
      return optionsRoute();
    case Route::store:
      return storeRoute();
    case Route::replay:
      return replayRoute();
  }
}

// Undoes pause(): the camera tracks the man again, the bus hears "resume", the overlay gives way
// to the pause button and the man's view plays on.
void PauseMenu::resumeRoute() {
  if (links_.man.view) foundation_.camera.track(links_.man.view());
  foundation_.bus.dispatchEvent({.name = std::string(bus::resume)});
  overlay_.hide();
  overlay_.showButton();
  foundation_.blocker.hide();
  disarmButtons();
  call(links_.man.playView);
}

// The cover answers every touch with true, so taps on it do not reach what lies beneath.
// coverSwallow_ holds that listener, and a new cover's takes the place of the last one's.
std::shared_ptr<engine::Rect> PauseMenu::makeCover() {
  auto cover = foundation_.lib.display.newRect({.x = screen_.screenLeft,
                                                .y = screen_.screenTop,
                                                .width = screen_.screenWidth,
                                                .height = screen_.screenHeight});
  cover->setFillColor({0, 0, 0, 255});
  coverSwallow_ = cover->addTouchListener([](const engine::TouchEvent&) { return true; });
  return cover;
}

// Waits 500 ms and fades for 500 ms, so whenClear runs about a second after the call. The callback
// holds the cover weakly and runs whenClear even when the cover has already gone.
void PauseMenu::clearCover(const std::shared_ptr<engine::Rect>& cover,
                           std::function<void()> whenClear) {
  std::weak_ptr<engine::Rect> weak = cover;
  foundation_.lib.tweens.to(cover, {.alpha = 0,
                                    .time = 500,
                                    .delay = 500,
                                    .onComplete = [weak, whenClear = std::move(whenClear)] {
                                      if (auto live = weak.lock()) live->removeSelf();
                                      call(whenClear);
                                    }});
}

// The scene is taken down only when the cover is fully up after 250 ms, so the player does not see
// it happen. The loop is killed last, once the cover has cleared over the title.
void PauseMenu::mainMenuRoute() {
  auto cover = makeCover();
  std::weak_ptr<engine::Rect> weak = cover;
  foundation_.lib.methods.fadeIn(
      cover, {.time = 250, .onComplete = [this, weak] {
                call(links_.cleanBugs);
                foundation_.camera.resetTiles();
                cleanUp();
                call(links_.goHome);
                foundation_.bus.dispatchEvent(
                    {.name = std::string(bus::clean), .fields = {{"target", "game"}}});
                // A paused run faded the effect channels out; the next run must be heard.
                for (int channel = 3; channel <= engine::kChannelCount; ++channel)
                  foundation_.lib.engine.audio().setVolume(channel, 1);
                if (auto live = weak.lock()) clearCover(live, [this] { foundation_.loop.kill(); });
              }});
  foundation_.blocker.hide();
  disarmButtons();
}

// Moves the overlay down to make room for the options panel: with a centre of 240 and a height of
// 480 it goes to 480. The arrow that comes down from above the screen is the way back.
void PauseMenu::optionsRoute() {
  if (links_.titleTouch) links_.titleTouch("options");
  overlay_.move(screen_.centerY + 0.5 * screen_.screenHeight, 1450);
  overlay_.toBack();
  if (auto stage = foundation_.camera.running() ? foundation_.camera.getStage() : nullptr)
    stage->toBack();
  // An arrow still on its way out from an earlier visit is removed, so there is only one at a
  // time.
  if (downArrow_) downArrow_->removeSelf();
  downArrow_ = sheet_->grabSprite("downArrow", true);
  place(*downArrow_, ReferencePoint::bottomLeft, screen_.screenLeft + 20, screen_.screenTop - 40);
  foundation_.lib.tweens.to(
      downArrow_, {.y = screen_.screenBottom - 20, .time = 1500, .easing = Easing::inOutQuad});
  // The flag lives in the listener itself: the first touch closes the options, and later ones are
  // swallowed without starting closeOptions() again.
  downArrowTouch_ =
      downArrow_->addTouchListener([this, answered = false](const engine::TouchEvent&) mutable {
        if (!answered) {
          answered = true;
          closeOptions();
        }
        return true;
      });
}

void PauseMenu::closeOptions() {
  if (links_.titleTouch) links_.titleTouch("downArrow");
  // This is the overlay's place after options and store alike: 240 - 0.45 * 480 gives 24.
  overlay_.move(screen_.centerY - 0.45 * screen_.screenHeight, 1460);
  std::weak_ptr<engine::DisplayObject> weak = downArrow_;
  foundation_.lib.tweens.to(downArrow_, {.y = screen_.screenTop - 40,
                                         .time = 1550,
                                         .easing = Easing::inOutQuad,
                                         .onComplete = [this, weak] {
                                           if (auto arrow = weak.lock()) arrow->removeSelf();
                                           // Cleared only if it is still this arrow; a newer one
                                           // made in the meantime keeps its pointer.
                                           if (downArrow_ == weak.lock()) downArrow_ = nullptr;
                                           foundation_.blocker.hide();
                                         }});
}

// The store opens from the pause overlay and from the results, so both are moved away whichever is
// up. returnFromStore() brings both back.
void PauseMenu::storeRoute() {
  if (links_.titleTouch) links_.titleTouch("store");
  // The title hides the blocker when it starts listening for "exitStore" at 1500 ms; until
  // then an up arrow would reach this listener alone and leave the store open.
  overlay_.move(screen_.screenTop - screen_.screenHeight, 1350, [this] {
    // Keeps a second finished move from registering the listener again.
    if (storeOpen_) return;
    storeOpen_ = true;
    exitStoreListener_ = foundation_.bus.addEventListener(
        bus::exitStore, [this](const Event&) { returnFromStore(); });
  });
  results_.move(screen_.screenTop - screen_.screenHeight, 1350);
}

// The flag and the listener are cleared first, so another "exitStore" does nothing until the store
// is opened again. The blocker stays up until the overlay has arrived.
void PauseMenu::returnFromStore() {
  if (!storeOpen_) return;
  storeOpen_ = false;
  exitStoreListener_.cancel();
  foundation_.blocker.show();
  overlay_.move(screen_.centerY - 0.45 * screen_.screenHeight, 1500,
                [this] { foundation_.blocker.hide(); });
  results_.move(0, 1500);
}

// Spends one defibrillator and plays the fall backwards: the man's own playback is paused, and
// rewindStep() sets his frame on each tick of the loop.
void PauseMenu::reviveRoute() {
  results_.fadeOut();
  foundation_.ledger.removeFromInventory("defibrillators", 1);
  if (links_.man.changeView) links_.man.changeView("falling", false);
  call(links_.man.pauseView);
  // Without a frame count the rewind has a single step and ends on the first frame event.
  rewindCount_ = links_.man.frameCount ? links_.man.frameCount() : 1;
  if (foundation_.camera.running())
    foundation_.camera.pan({.x = 100, .time = 1000, .ease = Easing::inOutExpo});
  rewind_ = foundation_.loop.add([this](const engine::FrameEvent&) { rewindStep(); });
  foundation_.lib.sfx.playSFX("sfx_defibpulse.mp3");
}

// Shows one frame per call, from the last down to the first: a count of 3 shows 3, 2, 1, and the
// call that shows 1 goes on to restart the run.
void PauseMenu::rewindStep() {
  const int shown = rewindCount_;
  if (links_.man.setFrame) links_.man.setFrame(shown);
  --rewindCount_;
  if (shown > 1) return;
  // Brings back the music that onDead() faded to 0.
  fadeMusic(1);
  // Through the listener set in listen(), this also rebuilds the pause overlay.
  foundation_.bus.dispatchEvent({.name = std::string(bus::reset)});
  foundation_.ledger.setVar("health", 100, true);
  // The loop would otherwise keep calling this step and restart the run on every frame.
  rewind_.cancel();
  if (links_.man.changeView) links_.man.changeView("walking", true);
  call(links_.man.walk);
  if (links_.man.view) foundation_.camera.track(links_.man.view());
  overlay_.showButton();
  offer_.removeDimmer(250);
}

// Works in two stages: the old run is cleared away under the full cover, and the new one begins
// only when the cover has faded out again.
void PauseMenu::replayRoute() {
  fadeMusic(1);
  auto cover = makeCover();
  std::weak_ptr<engine::Rect> weak = cover;
  foundation_.lib.methods.fadeIn(
      cover,
      {.time = 250, .onComplete = [this, weak] {
         Camera& camera = foundation_.camera;
         if (camera.running()) {
           camera.untrack();
           camera.pan({.x = screen_.screenLeft + 200, .time = 10, .delta = false});
           camera.resetTiles();
         }
         call(links_.resetScenery);
         call(links_.cleanBugs);
         foundation_.bus.dispatchEvent(
             {.name = std::string(bus::clean), .fields = {{"target", "game"}}});
         results_.remove();
         auto live = weak.lock();
         // The new run hangs on the cover's fade, so without a cover it is not started.
         if (!live) return;
         clearCover(live, [this] {
           if (links_.man.init) {
             auto man = links_.man.init();
             if (man && foundation_.camera.running()) {
               // The man enters at the left edge, 0.6 of screenBottom down the screen: 288 for a
               // bottom of 480.
               man->x = screen_.screenLeft;
               man->y = 0.6 * screen_.screenBottom;
               foundation_.camera.add(man);
               // Tracking starts with a very large ease, which rampStep() brings down to 1 frame
               // by frame.
               ease_ = 1000;
               foundation_.camera.setMotionEase(ease_);
               foundation_.camera.track(man);
               ramp_ = foundation_.loop.add([this](const engine::FrameEvent&) { rampStep(); });
             }
           }
           foundation_.bus.dispatchEvent({.name = std::string(bus::begin)});
           // Each replay uses up one boost if there is one; the check keeps an empty stock from
           // being drawn on.
           if (numberOf(foundation_.ledger.getInventory("boost")) > 0)
             foundation_.ledger.removeFromInventory("boost", 1);
           // Shares its timer with the overlay build in listen(), so whichever is set later
           // replaces the other.
           DelayedCalls::cancel(buildLater_);
           buildLater_ = foundation_.lib.delayedCalls.performWithDelay(
               {.delay = 2000}, [this](const engine::TimerEvent&) { overlay_.showButton(); });
         });
       }});
  foundation_.blocker.hide();
  disarmButtons();
}

// Takes a tenth off the distance to 1 on each frame: 1000, then 900.1, then about 810.2. The steps
// shrink as they near 1, so at 1.2 or below, after 81 frames, the ramp ends and the ease is set to
// exactly 1.
void PauseMenu::rampStep() {
  ease_ += (1 - ease_) / 10;
  foundation_.camera.setMotionEase(ease_);
  if (ease_ > 1.2) return;
  ramp_.cancel();
  foundation_.camera.setMotionEase(1);
}

}  // namespace game
