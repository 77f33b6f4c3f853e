/*
 * Turns a run's counter texts into numbers, lays them out in one group and, when the run equals
 * the stored best, plays a timed chain of tweens over that layout. prepare() creates the group
 * that build() fills, so build() refuses to work without it. celebrate() queues its effects and
 * keeps their handles in celebrationTweens_ and celebrationCalls_, which is how stopCelebration()
 * can end them at any stage. Each bonus coin pays into the ledger through landBonusCoin() only
 * when its flight completes.
 */
#include "view/resultsScreen.h"

#include <cmath>
#include <random>
#include <utility>

#include "util/ValueNumber.h"
#include "view/commaGroup.h"
#include "view/menuText.h"
#include "view/place.h"

namespace game {

namespace {

using engine::Easing;
using engine::ReferencePoint;

constexpr engine::Color black{0, 0, 0, 255};
constexpr engine::Color white{255, 255, 255, 255};

/// The number in front of the first blank: "00042 ft" gives 42.
double leadingNumber(const std::string& text) {
  // Without a blank, find() gives npos and substr() then takes the whole text, so a bare "42" is
  // read as well.
  return numberOf(engine::Value(text.substr(0, text.find(' '))));
}

}  // namespace

ResultsScreen::ResultsScreen(const Foundation& foundation, std::shared_ptr<SheetHandle> sheet)
    : foundation_(foundation), screen_(foundation.lib.screen), sheet_(std::move(sheet)) {}

std::string ResultsScreen::font(const char* global) const {
  return foundation_.lib.fonts.font(global).value_or("");
}

// The old celebration is stopped before its group is removed, so none of its completions can pay
// coins or change texts once the new group is in place.
void ResultsScreen::prepare() {
  stopCelebration();
  remove();
  group_ = foundation_.lib.display.newGroup();
  backdrop_ = foundation_.lib.display.newRect({.parent = group_,
                                               .x = screen_.centerX,
                                               .y = screen_.centerY,
                                               .width = 2 * screen_.screenWidth,
                                               .height = screen_.screenHeight,
                                               .key = "c"});
  backdrop_->setFillColor({0, 0, 0, 150});
  backdrop_->alpha = 0;
  // Returning true marks every touch as handled, which keeps it from what lies behind, until
  // passTouches() cancels the listener. The backdrop itself stays visible after that.
  backdropSwallow_ = backdrop_->addTouchListener([](const engine::TouchEvent&) { return true; });
}

void ResultsScreen::passTouches() {
  backdropSwallow_.cancel();
}

void ResultsScreen::remove() {
  if (group_) group_->removeSelf();
  group_ = nullptr;
  buttons_.clear();
}

// group_ is dropped at once although the fade still runs, so move(), build() and a second
// fadeOut() already treat the results as gone. The fade removes the old group when it ends.
void ResultsScreen::fadeOut() {
  if (group_) foundation_.lib.methods.fadeOut(group_, {.time = 250, .remove = true});
  group_ = nullptr;
  buttons_.clear();
}

void ResultsScreen::move(double y, double time) {
  if (group_)
    foundation_.lib.tweens.to(group_, {.y = y, .time = time, .easing = Easing::inOutQuad});
}

// The centre is set anew on each call because the group's width changes with the digits of the
// count. Its x then follows the distance text, which build() places at the middle of the screen.
void ResultsScreen::centreCountGroup() {
  countGroup_->setReferencePoint(ReferencePoint::center);
  countGroup_->x = distance_->x;
}

bool ResultsScreen::build(const std::string& distanceText, const std::string& coinsText) {
  if (!group_) return false;
  Display& display = foundation_.lib.display;
  const double cx = screen_.centerX;
  foundation_.lib.methods.fadeIn(backdrop_);

  auto upper = display.newRect({.parent = group_,
                                .x = screen_.screenLeft,
                                .y = screen_.screenTop,
                                .width = screen_.screenWidth,
                                .height = 0.3 * screen_.screenHeight,
                                .key = "bl"});
  // The backdrop is just one screen high. This band and the lower one meet its alpha of 150 and
  // run out to 0, which softens its edges when the group is moved.
  upper->setFillGradient({.top = {0, 0, 0, 0}, .bottom = {0, 0, 0, 150}});
  auto lower = display.newRect({.parent = group_,
                                .x = screen_.screenLeft,
                                .y = screen_.screenBottom,
                                .width = screen_.screenWidth,
                                .height = 0.1 * screen_.screenHeight});
  lower->setFillGradient({.top = {0, 0, 0, 150}, .bottom = {0, 0, 0, 0}});

  const double g = screen_.centerY - 0.35 * screen_.screenHeight;
  overlayTitle(foundation_.lib, group_, "GAME OVER");
  // Draws the text twice, the black copy first so that the coloured face lies over it. Both are
  // returned because the coin count has to rewrite the two together later; the other callers keep
  // just the face.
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

  const double distance = leadingNumber(distanceText);
  const double distanceY = g + (android() ? 51 : 70);
  distance_ = shadowed(group_, commaGroup(distance) + " ft", 30, ReferencePoint::topCenter, cx,
                       distanceY, 2, 2, white)
                  .second;

  runCoins_ = numberOf(engine::Value(coinsText));
  countGroup_ = display.newGroup();
  group_->insert(countGroup_);
  const double countY = distanceY + (android() ? 31 : 35);
  // Anchored at its top right corner, so more digits grow to the left, away from the coin icon on
  // the right.
  const auto [countShadow, countFace] = shadowed(countGroup_, commaGroup(runCoins_), 30,
                                                 ReferencePoint::topRight, cx, countY, 2, 2, white);
  countTexts_ = {countShadow, countFace};
  count_ = countFace;
  countCoin_ = sheet_->grabSprite("coin", true);
  countGroup_->insert(countCoin_);
  // An icon 30 wide stands max(12, 30 / 2 + 2) = 17 from the count's right edge; one 16 wide would
  // need only 10 and so keeps the gap of 12.
  place(*countCoin_, ReferencePoint::center, count_->x + iconClearance(*countCoin_, 12),
        count_->y + (android() ? 16 : 12));

  Registry& registry = foundation_.lib.registry;
  // The best is raised before it is read back, so equality below means that this run holds or ties
  // it. With 1200 stored, a run of 1500 stores 1500 and celebrates, 1200 stores nothing but still
  // celebrates, and 900 does neither.
  if (numberOf(registry.getVar("bestScore")) < distance)
    registry.setVar({.key = "bestScore", .value = distance, .replace = true});
  const double bestScore = numberOf(registry.getVar("bestScore"));
  bestGroup_ = display.newGroup();
  group_->insert(bestGroup_);
  const double bestY = countY + (android() ? 50 : 54);
  best_ = shadowed(bestGroup_, "BEST: " + commaGroup(bestScore) + " ft", 16, ReferencePoint::center,
                   cx, bestY, 1, 1, {121, 223, 243, 255})
              .second;
  if (distance == bestScore) celebrate(distance);
  centreCountGroup();

  buttons_.clear();
  // The outer buttons are anchored by their inner edges, 65 from the centre. The middle one
  // reaches 76 / 2 = 38 to each side, which leaves a gap of 27 on both sides. The order here is
  // the order of buttons().
  const struct {
    const char* file;
    double width, height;
    ReferencePoint point;
    double x;
  } buttons[] = {
      {"png_menuButton.png", 76, 42, ReferencePoint::topRight, cx - 65},
      {"png_storeButton.png", 76, 42, ReferencePoint::topCenter, cx},
      {"png_replayButton.png", 49, 43, ReferencePoint::topLeft, cx + 65},
  };
  for (const auto& b : buttons) {
    auto image = display.newImageRect(
        {.parent = group_, .file = b.file, .width = b.width, .height = b.height});
    place(*image, b.point, b.x, screen_.screenBottom - 70);
    buttons_.push_back(image);
  }
  return true;
}

void ResultsScreen::celebrate(double distance) {
  SafeTweens& tweens = foundation_.lib.tweens;
  const engine::Bounds label = best_->contentBounds();
  const double halfWidth = label.width() / 2;
  for (const bool second : {false, true}) {
    auto star = foundation_.lib.display.newImageRect(
        {.parent = bestGroup_, .file = "png_star.png", .width = 45, .height = 46});
    // With a label 120 wide the stars stand 60 + 30 = 90 to either side of its centre; being 45
    // wide, each clears the text by 7.5.
    place(*star, ReferencePoint::center, best_->x + (second ? halfWidth + 30 : -halfWidth - 30),
          best_->y - 2);
    if (second) star->xScale = -1;
    // The tween runs from these values to the star's present ones. The mirrored star starts at
    // -0.1 so that its scale grows to -1 without passing through zero and flipping. The stars
    // finish at 1000 and 1100 ms, before the swell at 1200.
    celebrationTweens_.push_back(tweens.from(star, {.xScale = second ? -0.1 : 0.1,
                                                    .yScale = 0.1,
                                                    .alpha = 0,
                                                    .time = 200,
                                                    .delay = second ? 900.0 : 800.0,
                                                    .easing = Easing::inOutQuad}));
  }
  bestGroup_->setReferencePoint(ReferencePoint::center);
  // Held weakly, so that the completion neither keeps an old group alive nor settles the group of
  // a later run in its place.
  std::weak_ptr<engine::Group> weakBest = bestGroup_;
  celebrationTweens_.push_back(tweens.to(
      bestGroup_, {.xScale = 1.2,
                   .yScale = 1.2,
                   .time = 200,
                   .delay = 1200,
                   .easing = Easing::outQuad,
                   .onComplete = [this, weakBest] {
                     // The settling tween is recorded too; otherwise stopCelebration() could not
                     // reach it.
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

  // Only whole thousands count: 3450 gives 3 coins, and anything below 1000 gives none, so the
  // loop is skipped.
  const int coins = static_cast<int>(std::floor(distance / 1000));
  std::uniform_int_distribution<int> offset(100, 200);
  std::bernoulli_distribution negative(0.5);
  const auto spread = [&] {
    // Between 100 and 200 in either direction, so a coin starts at least 100 away from the corner
    // on both axes.
    return (negative(foundation_.lib.random) ? -1 : 1) * offset(foundation_.lib.random);
  };
  const engine::Bounds countBox = count_->contentBounds();
  const engine::Point corner{countBox.xMax, countBox.yMin};
  for (int i = 1; i <= coins; ++i) {
    std::shared_ptr<engine::DisplayObject> coin = sheet_->grabSprite("coin", true);
    group_->insert(coin);
    coin->x = corner.x + spread();
    coin->y = corner.y + spread();
    coin->alpha = 0;
    bonusCoins_.push_back(coin);
    std::weak_ptr<engine::DisplayObject> weak = coin;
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

// i counts from 1 and sets the shown total directly: with 37 run coins, the second landing shows
// 237. The ledger instead receives 100 at each landing, so a coin cancelled in flight adds
// nothing.
void ResultsScreen::landBonusCoin(int i) {
  foundation_.ledger.addToInventory("coins", 100);
  for (const auto& text : countTexts_) text->setText(commaGroup(runCoins_ + i * 100.0));
  countCoin_->x = count_->x + iconClearance(*countCoin_, 12);
  centreCountGroup();
  if (!bonusCoins_.empty()) {
    // The coin that has just landed is the oldest one left, hence the front.
    bonusCoins_.front()->removeSelf();
    bonusCoins_.erase(bonusCoins_.begin());
  }
}

// Tweens are cancelled before the coins are removed, so no flight completes on a removed coin. The
// lists end up empty, so a repeated call does nothing. The stars are children of bestGroup_ and
// stay until the results go.
void ResultsScreen::stopCelebration() {
  for (const auto& tween : celebrationTweens_) foundation_.lib.tweens.cancel(tween);
  celebrationTweens_.clear();
  for (const auto& delayed : celebrationCalls_) DelayedCalls::cancel(delayed);
  celebrationCalls_.clear();
  for (const auto& coin : bonusCoins_) coin->removeSelf();
  bonusCoins_.clear();
}

}  // namespace game
