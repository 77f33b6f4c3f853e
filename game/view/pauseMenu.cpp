#include "view/pauseMenu.h"

#include <utility>

#include "events/EventNames.h"
#include "view/place.h"

namespace game {

namespace {

using engine::Easing;
using engine::ReferencePoint;

constexpr engine::Color white{255, 255, 255, 255};
constexpr engine::Color pressed{255, 173, 90, 255};
constexpr engine::Color titleGreen{135, 173, 90, 255};
constexpr double armDelay = 1000;  // ms before menu buttons answer

bool isRelease(engine::TouchPhase phase) {
  return phase == engine::TouchPhase::ended || phase == engine::TouchPhase::cancelled;
}

template <typename F>
void call(const F& f) {
  if (f) f();
}

}  // namespace

PauseMenu::PauseMenu(const Foundation& foundation)
    : foundation_(foundation),
      screen_(foundation.lib.screen),
      sheet_(foundation.sheets.grabSheet("spritesBg" + foundation.lib.screen.suffix)),
      undo_(engine::Subscription::ending([this] {
        for (const auto& call :
             {buildLater_, arming_, resultsLater_, countdownTimer_, choicesLater_})
          DelayedCalls::cancel(call);
        stopCelebration();
        cleanUp();
        if (downArrow_) downArrow_->removeSelf();
        if (offer_) offer_->removeSelf();
        if (dimmer_) dimmer_->removeSelf();
      })) {}

void PauseMenu::listen() {
  busListeners_.add(foundation_.bus.addEventListener(bus::transition, [this](const Event& event) {
    if (event.get("target") != engine::Value("game") ||
        event.get("phase") != engine::Value("complete"))
      return;
    DelayedCalls::cancel(buildLater_);
    buildLater_ = foundation_.lib.delayedCalls.performWithDelay({.delay = 1000},
                                                                [this](const engine::TimerEvent&) {
                                                                  build();
                                                                  showPauseButton();
                                                                });
  }));
  busListeners_.add(foundation_.bus.addEventListener(bus::reset, [this](const Event&) {
    build();
    showPauseButton();
  }));
  busListeners_.add(
      foundation_.bus.addEventListener(bus::dead, [this](const Event&) { onDead(); }));
}

std::string PauseMenu::font(const char* global) const {
  return foundation_.lib.fonts.font(global).value_or("");
}

std::shared_ptr<engine::DisplayObject> PauseMenu::grab(
    const std::string& prefix, const std::shared_ptr<engine::Group>& parent) const {
  auto sprite = sheet_->grabSprite(prefix, true);
  if (parent) parent->insert(sprite);
  return sprite;
}

void PauseMenu::fadeMusic(double volume) {
  foundation_.lib.engine.audio().fade(foundation_.lib.music.currentBackgroundChannel(),
                                      {.time = musicFadeTime, .volume = volume});
}

void PauseMenu::cleanUp() {
  if (pauseButton_) {
    hidePauseButton();
    pauseButton_->removeSelf();
    pauseButton_ = nullptr;
  }
  if (overlay_) overlay_->removeSelf();
  overlay_ = nullptr;
  entries_.clear();
  if (results_) results_->removeSelf();
  results_ = nullptr;
  resultsButtons_.clear();
}

void PauseMenu::build() {
  cleanUp();
  Display& display = foundation_.lib.display;
  pauseButton_ = grab("pauseButton.png");
  place(*pauseButton_, ReferencePoint::topRight, screen_.screenRight - 5, screen_.screenTop + 5);
  pauseButton_->alpha = 0;

  overlay_ = display.newGroup();
  overlay_->alpha = 0;
  auto dark = display.newRect({.parent = overlay_,
                               .x = screen_.screenLeft,
                               .y = screen_.screenTop,
                               .width = screen_.screenWidth,
                               .height = 2 * screen_.screenHeight,
                               .key = "cl"});
  dark->setFillColor({0, 0, 0, 200});
  auto edge = display.newRect({.parent = overlay_,
                               .x = screen_.screenLeft,
                               .y = screen_.screenBottom,
                               .width = screen_.screenWidth,
                               .height = 0.1 * screen_.screenHeight});
  edge->setFillGradient({.top = {0, 0, 0, 200}, .bottom = {0, 0, 0, 0}});
  const double titleY = screen_.centerY - 0.35 * screen_.screenHeight;
  for (const bool shadow : {true, false}) {
    auto title = display.newText({.parent = overlay_,
                                  .text = "PAUSED",
                                  .x = screen_.centerX + (shadow ? 3 : 0),
                                  .y = titleY + (shadow ? 3 : 0),
                                  .font = font("kingCool"),
                                  .size = 70});
    title->setTextColor(shadow ? engine::Color{0, 0, 0, 255} : titleGreen);
  }
  const std::pair<const char*, double> entries[] = {
      {"RESUME", -0.1}, {"MAIN MENU", 0.06}, {"OPTIONS", 0.22}, {"STORE", 0.38}};
  for (const auto& [label, share] : entries) {
    auto text = display.newText({.parent = overlay_,
                                 .text = label,
                                 .x = screen_.centerX,
                                 .y = screen_.centerY + share * screen_.screenHeight,
                                 .font = font("kingCool"),
                                 .size = 30});
    text->setTextColor(white);
    entries_.push_back(text);
  }
  overlay_->setReferencePoint(ReferencePoint::center);
}

void PauseMenu::showPauseButton() {
  if (!pauseButton_) return;
  if (!pauseListener_.active())
    pauseListener_ = pauseButton_->addTouchListener([this](const engine::TouchEvent& event) {
      if (event.phase == engine::TouchPhase::ended) pause();
      return true;
    });
  foundation_.lib.methods.fadeIn(pauseButton_);
}

void PauseMenu::hidePauseButton() {
  pauseListener_.cancel();
}

void PauseMenu::pause() {
  foundation_.bus.dispatchEvent({.name = std::string(bus::pause)});
  overlay_->toFront();
  foundation_.lib.methods.fadeIn(overlay_);
  std::vector<Active> buttons;
  const Route routes[] = {Route::resume, Route::mainMenu, Route::options, Route::store};
  for (std::size_t i = 0; i < entries_.size(); ++i)
    buttons.push_back({.object = entries_[i], .route = routes[i]});
  armButtons(std::move(buttons));
  foundation_.blocker.hide();
  hidePauseButton();
  foundation_.lib.methods.fadeOut(pauseButton_);
  call(links_.man.pauseView);
  foundation_.camera.untrack();
}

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

void PauseMenu::disarmButtons() {
  DelayedCalls::cancel(arming_);
  arming_ = nullptr;
  active_.clear();
}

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
  foundation_.blocker.show();
  if (button.stopsCelebration) stopCelebration();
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

void PauseMenu::resumeRoute() {
  if (links_.man.view) foundation_.camera.track(links_.man.view());
  foundation_.bus.dispatchEvent({.name = std::string(bus::resume)});
  foundation_.lib.methods.fadeOut(overlay_);
  showPauseButton();
  foundation_.blocker.hide();
  disarmButtons();
  call(links_.man.playView);
}

std::shared_ptr<engine::Rect> PauseMenu::makeCover() {
  auto cover = foundation_.lib.display.newRect({.x = screen_.screenLeft,
                                                .y = screen_.screenTop,
                                                .width = screen_.screenWidth,
                                                .height = screen_.screenHeight});
  cover->setFillColor({0, 0, 0, 255});
  coverSwallow_ = cover->addTouchListener([](const engine::TouchEvent&) { return true; });
  return cover;
}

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

void PauseMenu::moveOverlay(double centreY, double time, std::function<void()> onArrival) {
  foundation_.lib.tweens.to(overlay_, {.y = centreY,
                                       .time = time,
                                       .easing = Easing::inOutQuad,
                                       .onComplete = std::move(onArrival)});
}

void PauseMenu::moveResults(double y, double time) {
  if (results_)
    foundation_.lib.tweens.to(results_, {.y = y, .time = time, .easing = Easing::inOutQuad});
}

void PauseMenu::optionsRoute() {
  if (links_.titleTouch) links_.titleTouch("options");
  moveOverlay(screen_.centerY + 0.5 * screen_.screenHeight, 1450);
  overlay_->toBack();
  if (auto stage = foundation_.camera.running() ? foundation_.camera.getStage() : nullptr)
    stage->toBack();
  if (downArrow_) downArrow_->removeSelf();
  downArrow_ = grab("downArrow");
  place(*downArrow_, ReferencePoint::bottomLeft, screen_.screenLeft + 20, screen_.screenTop - 40);
  foundation_.lib.tweens.to(
      downArrow_, {.y = screen_.screenBottom - 20, .time = 1500, .easing = Easing::inOutQuad});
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
  moveOverlay(screen_.centerY - 0.45 * screen_.screenHeight, 1460);
  std::weak_ptr<engine::DisplayObject> weak = downArrow_;
  foundation_.lib.tweens.to(downArrow_, {.y = screen_.screenTop - 40,
                                         .time = 1550,
                                         .easing = Easing::inOutQuad,
                                         .onComplete = [this, weak] {
                                           if (auto arrow = weak.lock()) arrow->removeSelf();
                                           if (downArrow_ == weak.lock()) downArrow_ = nullptr;
                                           foundation_.blocker.hide();
                                         }});
}

void PauseMenu::storeRoute() {
  if (links_.titleTouch) links_.titleTouch("store");
  // The title hides the blocker when it starts listening for "exitStore" at 1500 ms; until
  // then an up arrow would reach this listener alone and leave the store open.
  moveOverlay(screen_.screenTop - screen_.screenHeight, 1350, [this] {
    if (storeOpen_) return;
    storeOpen_ = true;
    exitStoreListener_ = foundation_.bus.addEventListener(
        bus::exitStore, [this](const Event&) { returnFromStore(); });
  });
  moveResults(screen_.screenTop - screen_.screenHeight, 1350);
}

void PauseMenu::returnFromStore() {
  if (!storeOpen_) return;
  storeOpen_ = false;
  exitStoreListener_.cancel();
  foundation_.blocker.show();
  moveOverlay(screen_.centerY - 0.45 * screen_.screenHeight, 1500,
              [this] { foundation_.blocker.hide(); });
  moveResults(0, 1500);
}

}  // namespace game
