// The revive offer, the results screen and the replay route of the pause menu.
#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "events/EventNames.h"
#include "util/ValueNumber.h"
#include "view/commaGroup.h"
#include "view/pauseMenu.h"
#include "view/place.h"

namespace game {

namespace {

using engine::Easing;
using engine::ReferencePoint;

constexpr double countdownStep = 1200;  // ms each countdown number shows
// Firings 1 to 6 show the numbers 5 down to 0 and the seventh is the time-out, so an unanswered
// offer lasts 7 * 1200 = 8400 ms.
constexpr int countdownFirings = 7;
constexpr double choicesOpenAfter = 2000;  // ms before YES and NO answer
constexpr double resultsAfterDeath = 1000;
constexpr engine::Color black{0, 0, 0, 255};

/// The number in front of the first blank: "00042 ft" gives 42.
double leadingNumber(const std::string& text) {
  // Without a blank, find returns npos and substr takes the whole text, so a bare number also
  // passes.
  return numberOf(engine::Value(text.substr(0, text.find(' '))));
}

// Calling an empty std::function throws, so this test is what lets a link stay unbound.
template <typename F>
void call(const F& f) {
  if (f) f();
}

}  // namespace

// Builds the results group with only its dark backdrop, then picks a branch. The offer leaves that
// group waiting: buildResults() fills it after NO or the time-out, while revive() throws it away.
void PauseMenu::onDead() {
  fadeMusic(0);
  hidePauseButton();
  if (pauseButton_) foundation_.lib.methods.fadeOut(pauseButton_);
  // Runs before the old group goes, because the flying bonus coins are children of that group and
  // their tweens still act on them.
  stopCelebration();
  if (results_) results_->removeSelf();
  resultsButtons_.clear();
  results_ = foundation_.lib.display.newGroup();
  backdrop_ = foundation_.lib.display.newRect({.parent = results_,
                                               .x = screen_.centerX,
                                               .y = screen_.centerY,
                                               .width = 2 * screen_.screenWidth,
                                               .height = screen_.screenHeight,
                                               .key = "c"});
  backdrop_->setFillColor({0, 0, 0, 150});
  // Stays invisible until buildResults() fades it in, so the backdrop does not darken the screen
  // during the offer or the 1000 ms wait.
  backdrop_->alpha = 0;
  backdropSwallow_ = backdrop_->addTouchListener([](const engine::TouchEvent&) { return true; });
  if (numberOf(foundation_.ledger.getInventory("defibrillators")) >= 1) {
    startOffer();
    return;
  }
  // A second death within the wait replaces the first call, so the results are not built twice
  // into one group.
  DelayedCalls::cancel(resultsLater_);
  resultsLater_ = foundation_.lib.delayedCalls.performWithDelay(
      {.delay = resultsAfterDeath}, [this](const engine::TimerEvent&) { buildResults(); });
}

// Puts up the defibrillator picture, the countdown and the two choices, then starts the charge
// sound and two timers. The offer ends through choose() or through the last countdownTick(), and
// both go by way of endOffer().
void PauseMenu::startOffer() {
  Display& display = foundation_.lib.display;
  const double top = screen_.screenTop;
  const double cx = screen_.centerX;
  if (offer_) offer_->removeSelf();
  offer_ = display.newGroup();
  place(*grab("defib", offer_), ReferencePoint::topCenter, cx, top + 44);

  countdown_ = display.newGroup();
  offer_->insert(countdown_);
  countdownTexts_.clear();
  // The shadow is made first so that the white face is drawn over it. Both sit near the group's
  // own origin, since the group is placed and scaled as one.
  for (const bool shadow : {true, false}) {
    auto text = display.newText({.parent = countdown_,
                                 .text = "5",
                                 .x = shadow ? 2.0 : 0.0,
                                 .y = shadow ? 2.0 : 0.0,
                                 .font = font("dinMedium"),
                                 .size = 62});
    if (shadow) text->setTextColor(black);
    countdownTexts_.push_back(text);
  }
  place(*countdown_, ReferencePoint::center, cx, top + (android() ? 82 : 92));
  // Nothing shows for the first 1200 ms; the first tick makes the number visible.
  countdown_->alpha = 0;
  // One above the first number shown, because countdownTick() subtracts before it writes the text.
  countdownNumber_ = 6;

  for (const double dx : {100.0, -100.0}) {
    auto back = display.newImageRect(
        {.parent = offer_, .file = "png_buttonBg.png", .width = 61, .height = 40});
    place(*back, ReferencePoint::center, cx + dx, top + 80);
  }
  const double labelY = top + (android() ? 80 : 84);
  yes_ = display.newText({.parent = offer_,
                          .text = "YES",
                          .x = cx + 100,
                          .y = labelY,
                          .font = font("dinMedium"),
                          .size = 20});
  no_ = display.newText({.parent = offer_,
                         .text = "NO",
                         .x = cx - 100,
                         .y = labelY,
                         .font = font("dinMedium"),
                         .size = 20});
  yes_->setTextColor(black);
  no_->setTextColor(black);
  // Slot 0 holds the YES listener and slot 1 the NO listener; assigning to a slot replaces the
  // listener of an earlier offer.
  for (const bool revive : {true, false})
    choiceTouches_[revive ? 0 : 1] =
        (revive ? yes_ : no_)->addTouchListener([this, revive](const engine::TouchEvent& event) {
          // Only a release counts, and only once the choices are open. The listener returns true
          // either way, so an early touch on a label is used up here.
          if (event.phase == engine::TouchPhase::ended && choicesOpen_) choose(revive);
          return true;
        });

  // The backdrop gives up its touches when an offer is made; on the branch without an offer its
  // listener stays.
  backdropSwallow_.cancel();

  if (dimmer_) dimmer_->removeSelf();
  // The dimmer has no parent in the offer or the results, so it outlives endOffer() and must be
  // taken away through removeDimmer().
  dimmer_ = display.newRect({.x = screen_.centerX,
                             .y = screen_.centerY,
                             .width = 2 * screen_.screenWidth,
                             .height = 2 * screen_.screenHeight,
                             .key = "c"});
  dimmer_->setFillColor({0, 0, 0, 150});
  foundation_.lib.methods.fadeIn(dimmer_);
  if (foundation_.camera.running()) foundation_.camera.add(dimmer_);
  // Raised after the dimmer has joined the camera; the other way round the dimmer would be laid
  // over him.
  if (links_.man.view)
    if (auto man = links_.man.view()) man->toFront();

  chargePlaying_ = false;
  // The completion callback clears the flag, so choose() does not stop a channel whose sound has
  // already ended.
  chargeChannel_ = foundation_.lib.sfx.playSFX(
      "sfx_defibcharge.mp3",
      {.onComplete = [this](const engine::AudioCompletion&) { chargePlaying_ = false; }});
  // No channel means that no sound started, and then there is nothing for choose() to stop.
  chargePlaying_ = chargeChannel_.has_value();

  offerOpen_ = true;
  choicesOpen_ = false;
  // At 2000 ms the number 5 is on screen: it appears at 1200 ms and gives way to 4 at 2400 ms.
  choicesLater_ = foundation_.lib.delayedCalls.performWithDelay({.delay = choicesOpenAfter},
                                                                [this](const engine::TimerEvent&) {
                                                                  if (offerOpen_)
                                                                    choicesOpen_ = true;
                                                                });
  countdownTimer_ = foundation_.lib.delayedCalls.performWithDelay(
      {.delay = countdownStep, .iterations = countdownFirings},
      [this](const engine::TimerEvent& event) { countdownTick(event.count); });
}

// Each firing but the last shows the next lower number; the last one closes the offer as if it had
// been refused, except that the sound is left alone and the dimmer fades more slowly.
void PauseMenu::countdownTick(std::int64_t firing) {
  if (!offerOpen_) return;
  if (firing < countdownFirings) {
    --countdownNumber_;
    countdown_->alpha = 1;
    for (const auto& text : countdownTexts_) text->setText(std::to_string(countdownNumber_));
    // The tween is relative and shrinks the group from 1 to 0.9 by the next tick. Without this
    // reset the second number would shrink to 0.8, the third to 0.7, and so on.
    countdown_->xScale = countdown_->yScale = 1;
    foundation_.lib.tweens.to(countdown_, {.xScale = -0.1,
                                           .yScale = -0.1,
                                           .time = countdownStep,
                                           .delta = true,
                                           .easing = Easing::outQuad});
    return;
  }
  // Time out: the charge sound plays on to its end.
  removeDimmer(700);
  // Comes before buildResults(), so the choices are already dead when the results buttons are
  // armed.
  endOffer();
  buildResults();
}

// Closes both gates first. The labels keep their listeners during the 250 ms fade, but a release
// then finds choicesOpen_ false and does nothing.
void PauseMenu::endOffer() {
  offerOpen_ = false;
  choicesOpen_ = false;
  DelayedCalls::cancel(countdownTimer_);
  DelayedCalls::cancel(choicesLater_);
  countdownTimer_ = nullptr;
  if (offer_) foundation_.lib.methods.fadeOut(offer_, {.time = 250, .remove = true});
  // The members are let go at once although the group is still fading; the fade itself removes the
  // objects at its end.
  offer_ = nullptr;
  countdown_ = nullptr;
  yes_ = no_ = nullptr;
  countdownTexts_.clear();
}

// May be called again without harm, since the pointer is cleared as soon as the fade starts. After
// YES it is called only when the rewind is over, so the dimmer stays up behind the revival.
void PauseMenu::removeDimmer(double fadeTime) {
  if (!dimmer_) return;
  foundation_.lib.methods.fadeOut(dimmer_, {.time = fadeTime, .remove = true});
  dimmer_ = nullptr;
}

void PauseMenu::choose(bool reviving) {
  if (!offerOpen_) return;
  if (chargeChannel_ && chargePlaying_) foundation_.lib.engine.audio().stop(*chargeChannel_);
  chargePlaying_ = false;
  // From here offerOpen_ is false, so a second release cannot choose again and spend another
  // defibrillator.
  endOffer();
  if (!reviving) {
    removeDimmer(250);
    buildResults();
    return;
  }
  revive();
}

// Pays one defibrillator and plays the fall backwards, one animation frame per pass of the frame
// loop. rewindStep() does the rest and brings the run back at the end.
void PauseMenu::revive() {
  if (results_) foundation_.lib.methods.fadeOut(results_, {.time = 250, .remove = true});
  // A null group makes buildResults() return at once, so no results can appear over the revived
  // run.
  results_ = nullptr;
  resultsButtons_.clear();
  foundation_.ledger.removeFromInventory("defibrillators", 1);
  // The falling view is chosen without playing and then paused, because rewindStep() sets its
  // frames by hand.
  if (links_.man.changeView) links_.man.changeView("falling", false);
  call(links_.man.pauseView);
  // With no frame count bound the rewind takes a single step and then finishes.
  rewindCount_ = links_.man.frameCount ? links_.man.frameCount() : 1;
  if (foundation_.camera.running())
    foundation_.camera.pan({.x = 100, .time = 1000, .ease = Easing::inOutExpo});
  rewind_ = foundation_.loop.add([this](const engine::FrameEvent&) { rewindStep(); });
  foundation_.lib.sfx.playSFX("sfx_defibpulse.mp3");
}

// With 3 frames the passes show 3, 2 and 1. The pass that shows frame 1 goes on to restart the
// run, so the code below the early return runs once per revival.
void PauseMenu::rewindStep() {
  const int shown = rewindCount_;
  if (links_.man.setFrame) links_.man.setFrame(shown);
  --rewindCount_;
  if (shown > 1) return;
  fadeMusic(1);
  foundation_.bus.dispatchEvent({.name = std::string(bus::reset)});
  // Set after the reset has been sent, so a value written by a reset listener does not replace the
  // full health.
  foundation_.ledger.setVar("health", 100, true);
  // Without this the next pass would carry on at frame 0 and restart the run again.
  rewind_.cancel();
  if (links_.man.changeView) links_.man.changeView("walking", true);
  call(links_.man.walk);
  if (links_.man.view) foundation_.camera.track(links_.man.view());
  // Follows the reset, which builds the pause button anew; shown earlier, it would be the old
  // button.
  showPauseButton();
  removeDimmer(250);
}

// Centres number and coin together under the distance. The group's width changes with the digits,
// so this has to be repeated after each change of the text, and distance_ must already exist.
void PauseMenu::centreCountGroup() {
  countGroup_->setReferencePoint(ReferencePoint::center);
  countGroup_->x = distance_->x;
}

// Fills the group that onDead() made. The layout runs downwards, each y being derived from the one
// above, and the best score is updated before it is shown.
void PauseMenu::buildResults() {
  if (!results_) return;
  Display& display = foundation_.lib.display;
  const double cx = screen_.centerX;
  foundation_.lib.methods.fadeIn(backdrop_);

  auto upper = display.newRect({.parent = results_,
                                .x = screen_.screenLeft,
                                .y = screen_.screenTop,
                                .width = screen_.screenWidth,
                                .height = 0.3 * screen_.screenHeight,
                                .key = "bl"});
  upper->setFillGradient({.top = {0, 0, 0, 0}, .bottom = {0, 0, 0, 150}});
  auto lower = display.newRect({.parent = results_,
                                .x = screen_.screenLeft,
                                .y = screen_.screenBottom,
                                .width = screen_.screenWidth,
                                .height = 0.1 * screen_.screenHeight});
  lower->setFillGradient({.top = {0, 0, 0, 150}, .bottom = {0, 0, 0, 0}});

  // The top of the title block: on a screen 320 high with its centre at 160, this gives 160 - 112
  // = 48.
  const double g = screen_.centerY - 0.35 * screen_.screenHeight;
  for (const bool shadow : {true, false}) {
    auto title = display.newText({.parent = results_,
                                  .text = "GAME OVER",
                                  .x = cx + (shadow ? 3 : 0),
                                  .y = g + (shadow ? 3 : 0),
                                  .font = font("kingCool"),
                                  .size = 70});
    title->setTextColor(shadow ? black : engine::Color{135, 173, 90, 255});
  }
  // Makes the same text twice, black first and the face over it, and returns both as {shadow,
  // face}. A caller that changes the text later must keep both.
  const auto shadowed = [&](const std::shared_ptr<engine::Group>& parent, const std::string& text,
                            double size, ReferencePoint point, double x, double y, double shadowDx,
                            double shadowDy, engine::Color face) {
    auto shade =
        display.newText({.parent = parent, .text = text, .font = font("dinMedium"), .size = size});
    shade->setTextColor(black);
    place(*shade, point, x + shadowDx, y + shadowDy);
    auto front =
        display.newText({.parent = parent, .text = text, .font = font("dinMedium"), .size = size});
    front->setTextColor(face);
    place(*front, point, x, y);
    return std::pair{shade, front};
  };

  // The run's distance is read back from the score display's text, so it has the precision shown
  // there: "00042 ft" gives 42.
  const double distance = leadingNumber(links_.distanceText ? links_.distanceText() : "");
  const double distanceY = g + (android() ? 51 : 70);
  distance_ = shadowed(results_, commaGroup(distance) + " ft", 30, ReferencePoint::topCenter, cx,
                       distanceY, 2, 2, {255, 255, 255, 255})
                  .second;

  runCoins_ = numberOf(engine::Value(links_.coinsText ? links_.coinsText() : ""));
  countGroup_ = display.newGroup();
  results_->insert(countGroup_);
  const double countY = distanceY + (android() ? 31 : 35);
  const auto [countShadow, countFace] =
      shadowed(countGroup_, commaGroup(runCoins_), 30, ReferencePoint::topRight, cx, countY, 2, 2,
               {255, 255, 255, 255});
  // Both faces are kept because landBonusCoin() rewrites the number and its shadow together.
  countTexts_ = {countShadow, countFace};
  count_ = countFace;
  countCoin_ = grab("coin", countGroup_);
  // The number is anchored at its right edge, so the coin stays 12 to the right of it however many
  // digits there are.
  place(*countCoin_, ReferencePoint::center, count_->x + 12, count_->y + (android() ? 16 : 12));

  Registry& registry = foundation_.lib.registry;
  // Raising the best first makes the comparison below a test for a record. With a best of 500, a
  // run of 620 stores 620 and celebrates, a run of 480 does not, and a tie at 500 celebrates too.
  if (numberOf(registry.getVar("bestScore")) < distance)
    registry.setVar({.key = "bestScore", .value = distance, .replace = true});
  const double bestScore = numberOf(registry.getVar("bestScore"));
  bestGroup_ = display.newGroup();
  results_->insert(bestGroup_);
  const double bestY = countY + (android() ? 50 : 54);
  best_ = shadowed(bestGroup_, "BEST: " + commaGroup(bestScore) + " ft", 16, ReferencePoint::center,
                   cx, bestY, 1, 1, {121, 223, 243, 255})
              .second;
  if (distance == bestScore) celebrate(distance);
  centreCountGroup();

  resultsButtons_.clear();
  const struct {
    const char* file;
    double width, height;
    ReferencePoint point;
    double x;
    Route route;
  } buttons[] = {
      {"png_menuButton.png", 76, 42, ReferencePoint::topRight, cx - 65, Route::mainMenu},
      {"png_storeButton.png", 76, 42, ReferencePoint::topCenter, cx, Route::store},
      {"png_replayButton.png", 49, 43, ReferencePoint::topLeft, cx + 65, Route::replay},
  };
  std::vector<Active> active;
  for (const auto& b : buttons) {
    auto image = display.newImageRect(
        {.parent = results_, .file = b.file, .width = b.width, .height = b.height});
    place(*image, b.point, b.x, screen_.screenBottom - 70);
    resultsButtons_.push_back(image);
    // The store is the one route that lets the celebration run on, since the results are not left
    // for good.
    active.push_back(
        {.object = image, .route = b.route, .stopsCelebration = b.route != Route::store});
  }
  armButtons(std::move(active));
  foundation_.blocker.hide();
}

// Plays a timed sequence from the moment the results are built: the stars at 800 and 900 ms, the
// pulse of the best line and its sound at 1200 ms, and the bonus coins from 1400 ms. Each tween,
// call and coin goes into a list so that stopCelebration() can end the sequence at any point.
void PauseMenu::celebrate(double distance) {
  SafeTweens& tweens = foundation_.lib.tweens;
  const engine::Bounds label = best_->contentBounds();
  const double halfWidth = label.width() / 2;
  for (const bool second : {false, true}) {
    auto star = foundation_.lib.display.newImageRect(
        {.parent = bestGroup_, .file = "png_star.png", .width = 45, .height = 46});
    place(*star, ReferencePoint::center, best_->x + (second ? halfWidth + 30 : -halfWidth - 30),
          best_->y - 2);
    // The right star is mirrored. Its tween starts at -0.1, not 0.1, so that it grows without
    // flipping over on the way.
    if (second) star->xScale = -1;
    celebrationTweens_.push_back(tweens.from(star, {.xScale = second ? -0.1 : 0.1,
                                                    .yScale = 0.1,
                                                    .alpha = 0,
                                                    .time = 200,
                                                    .delay = second ? 900.0 : 800.0,
                                                    .easing = Easing::inOutQuad}));
  }
  // Set after the stars have joined the group, so the pulse scales around the middle of the whole
  // line.
  bestGroup_->setReferencePoint(ReferencePoint::center);
  // The callbacks hold weak pointers, so a group or coin that has been removed is not kept alive
  // or animated by a late tween.
  std::weak_ptr<engine::Group> weakBest = bestGroup_;
  celebrationTweens_.push_back(tweens.to(
      bestGroup_, {.xScale = 1.2,
                   .yScale = 1.2,
                   .time = 200,
                   .delay = 1200,
                   .easing = Easing::outQuad,
                   .onComplete = [this, weakBest] {
                     if (auto group = weakBest.lock())
                       celebrationTweens_.push_back(foundation_.lib.tweens.to(
                           group,
                           {.xScale = 1, .yScale = 1, .time = 200, .easing = Easing::outQuad}));
                   }}));
  std::uniform_int_distribution<int> sound(1, 6);
  const std::string powerup =
      "sfx/powerup" + std::to_string(sound(foundation_.lib.random)) + ".mp3";
  celebrationCalls_.push_back(foundation_.lib.delayedCalls.performWithDelay(
      {.delay = 1200},
      [this, powerup](const engine::TimerEvent&) { foundation_.lib.sfx.playSFX(powerup); }));

  // One bonus coin for each full 1000 ft, worth 100 coins: 3450 ft gives 3 coins and so 300.
  const int coins = static_cast<int>(std::floor(distance / 1000));
  std::uniform_int_distribution<int> offset(100, 200);
  std::bernoulli_distribution negative(0.5);
  // Gives an offset between 100 and 200 to either side, so no coin starts closer than 100 to the
  // corner on either axis.
  const auto spread = [&] {
    return (negative(foundation_.lib.random) ? -1 : 1) * offset(foundation_.lib.random);
  };
  const engine::Bounds countBox = count_->contentBounds();
  const engine::Point corner{countBox.xMax, countBox.yMin};
  for (int i = 1; i <= coins; ++i) {
    auto coin = grab("coin", results_);
    coin->x = corner.x + spread();
    coin->y = corner.y + spread();
    coin->alpha = 0;
    bonusCoins_.push_back(coin);
    std::weak_ptr<engine::DisplayObject> weak = coin;
    // Coin i starts to appear at 1300 + 100 * i ms, takes 100 ms to show and 300 ms to fly. The
    // first lands at about 1800 ms and the others follow 100 ms apart, in the order of their
    // numbers.
    celebrationTweens_.push_back(
        tweens.to(coin, {.alpha = 1,
                         .time = 100,
                         .delay = 1300.0 + 100.0 * i,
                         .onComplete = [this, weak, i, corner] {
                           auto live = weak.lock();
                           if (!live) return;
                           celebrationTweens_.push_back(foundation_.lib.tweens.to(
                               live, {.x = corner.x,
                                      .y = corner.y,
                                      .alpha = 0,
                                      .time = 300,
                                      .easing = Easing::inQuad,
                                      .onComplete = [this, i] { landBonusCoin(i); }}));
                         }}));
  }
}

// Credits the coins when they land, not when they take off. The text is worked out from the coin's
// number instead of being added up: with 7 run coins, the third landing shows 307.
void PauseMenu::landBonusCoin(int i) {
  foundation_.ledger.addToInventory("coins", 100);
  for (const auto& text : countTexts_) text->setText(commaGroup(runCoins_ + i * 100.0));
  countCoin_->x = count_->x + 12;
  centreCountGroup();
  if (!bonusCoins_.empty()) {
    // Equal flight times make the coins land in the order they were stored, so the one that has
    // just landed is at the front.
    bonusCoins_.front()->removeSelf();
    bonusCoins_.erase(bonusCoins_.begin());
  }
}

// Tweens and delayed calls are cancelled before the coins are removed, so none of them acts on a
// removed coin. The lists end up empty, which makes a second call harmless.
void PauseMenu::stopCelebration() {
  for (const auto& tween : celebrationTweens_) foundation_.lib.tweens.cancel(tween);
  celebrationTweens_.clear();
  for (const auto& delayed : celebrationCalls_) DelayedCalls::cancel(delayed);
  celebrationCalls_.clear();
  for (const auto& coin : bonusCoins_) coin->removeSelf();
  bonusCoins_.clear();
}

// Works in three stages: the cover fades in, the old run is cleared away behind it, and the new
// man and the "begin" event follow once the cover has cleared.
void PauseMenu::replayRoute() {
  fadeMusic(1);
  auto cover = makeCover();
  // A strong pointer in the cover's own fade callback could keep the cover alive, so the callback
  // holds a weak one.
  std::weak_ptr<engine::Rect> weak = cover;
  foundation_.lib.methods.fadeIn(
      cover, {.time = 250, .onComplete = [this, weak] {
                Camera& camera = foundation_.camera;
                if (camera.running()) {
                  // Tracking ends before the pan, or the camera would go on following the old man
                  // while it is sent back to the start. The pan's x is an absolute position
                  // because delta is false.
                  camera.untrack();
                  camera.pan({.x = screen_.screenLeft + 200, .time = 10, .delta = false});
                  camera.resetTiles();
                }
                call(links_.resetScenery);
                call(links_.cleanBugs);
                foundation_.bus.dispatchEvent(
                    {.name = std::string(bus::clean), .fields = {{"target", "game"}}});
                if (results_) results_->removeSelf();
                results_ = nullptr;
                resultsButtons_.clear();
                auto live = weak.lock();
                if (!live) return;
                clearCover(live, [this] {
                  if (links_.man.init) {
                    auto man = links_.man.init();
                    if (man && foundation_.camera.running()) {
                      man->x = screen_.screenLeft;
                      man->y = 0.6 * screen_.screenBottom;
                      foundation_.camera.add(man);
                      // Must be set before tracking starts; rampStep() then brings the value down
                      // to 1 frame by frame.
                      ease_ = 1000;
                      foundation_.camera.setMotionEase(ease_);
                      foundation_.camera.track(man);
                      ramp_ =
                          foundation_.loop.add([this](const engine::FrameEvent&) { rampStep(); });
                    }
                  }
                  foundation_.bus.dispatchEvent({.name = std::string(bus::begin)});
                  // A boost in the inventory is used up by the replay, one per new run.
                  if (numberOf(foundation_.ledger.getInventory("boost")) > 0)
                    foundation_.ledger.removeFromInventory("boost", 1);
                  // Drops a build still waiting from earlier, so that the pause button is not
                  // shown ahead of the 2000 ms counted from here.
                  DelayedCalls::cancel(buildLater_);
                  buildLater_ = foundation_.lib.delayedCalls.performWithDelay(
                      {.delay = 2000}, [this](const engine::TimerEvent&) { showPauseButton(); });
                });
              }});
  foundation_.blocker.hide();
  // Runs at once, while the cover is still fading in. With the blocker already hidden, this is
  // what keeps a second release from starting another route.
  disarmButtons();
}

// Takes a tenth of the distance to 1 off the ease each frame: 1000, 900.1, 810.19 and so on,
// reaching 1.2 after about 81 frames.
void PauseMenu::rampStep() {
  ease_ += (1 - ease_) / 10;
  foundation_.camera.setMotionEase(ease_);
  // The value nears 1 ever more slowly, so the ramp stops at 1.2 and the last step sets exactly 1.
  if (ease_ > 1.2) return;
  ramp_.cancel();
  foundation_.camera.setMotionEase(1);
}

}  // namespace game
