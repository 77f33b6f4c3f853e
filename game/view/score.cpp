/*
 * Two sources drive the counters while a display exists: a per-frame callback polls the camera
 * layer for the distance, and ledger events push the coin score. build() makes the texts and then
 * both subscriptions. teardown() cancels them before it drops the display, so showCoins() can use
 * display_ without a test.
 */
#include "view/score.h"

#include <algorithm>
#include <cmath>

#include "events/EventNames.h"
#include "view/place.h"

namespace game {

namespace {

constexpr engine::Color kBlack{.r = 0, .g = 0, .b = 0, .a = 255};
constexpr engine::Color kWhite{.r = 255, .g = 255, .b = 255, .a = 255};
constexpr double kFeetPerUnit = 0.05;

}  // namespace

// Zeros go in front of the converted digits: 42 at width 5 gets three and becomes "00042", while
// 123456 stays. The size test comes first because the unsigned subtraction would wrap for a longer
// number.
std::string zeroPadded(long long number, int width) {
  std::string digits = std::to_string(number);
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return digits;
}

Score::Score(const Foundation& foundation)
    : foundation_(foundation),
      sheet_(foundation.sheets.grabSheet("spritesBg" + foundation.lib.screen.suffix)) {}

void Score::listen() {
  listening_.add(foundation_.bus.addEventListener(bus::begin, [this](const Event&) {
    // A second "begin" without a clean between keeps the running display, its start_ and its
    // furthest distance.
    if (!display_) build();
  }));
  listening_.add(foundation_.bus.addEventListener(bus::clean, [this](const Event& event) {
    if (event.get("target") == engine::Value("game")) teardown();
  }));
}

Score::~Score() {
  teardown();
}

std::optional<std::string> Score::distance() const {
  if (!display_) return std::nullopt;
  return display_->distance();
}

void Score::build() {
  QuarnelLib& lib = foundation_.lib;
  const ScreenMetrics& screen = lib.screen;
  const std::string font = lib.fonts.font("dinMedium").value_or("");
  const bool android = lib.platform.android;
  auto group = lib.display.newGroup();
  const auto text = [&](const std::string& content, double dx, double dy, double size,
                        engine::Color color) {
    auto made = lib.display.newText({.parent = group,
                                     .text = content,
                                     .x = screen.screenLeft + dx,
                                     .y = screen.screenTop + dy,
                                     .font = font,
                                     .size = size,
                                     .key = "tl"});
    made->setTextColor(color);
    return made;
  };
  // Braced initialisers run in the order written, so each shadow is made before the text that lies
  // one unit left of and above it. display_ must be set before placeCoinIcon() below, which
  // dereferences it.
  display_ = std::make_shared<ScoreDisplay>(ScoreDisplay{
      .group = group,
      .distanceShadow = text("00000 ft", 6, android ? 2 : 6, 20, kBlack),
      .distanceText = text("00000 ft", 5, android ? 1 : 5, 20, kWhite),
      .coinShadow = text("000", 6, android ? 22 : 25, 16, kBlack),
      .coinText = text("000", 5, android ? 21 : 24, 16, kWhite),
      .coinIcon = sheet_->grabSprite("coin", true),
  });
  const auto& icon = display_->coinIcon;
  group->insert(icon);
  icon->xScale *= 0.7;
  icon->yScale *= 0.7;
  // The icon keeps its place on Android, where the texts sit higher.
  placeCoinIcon(9);
  icon->y = screen.screenTop + 24 + 7;

  // Distances are measured from where the layer stands now, so stage 1 must exist at this point.
  start_ = foundation_.camera.getStage(1)->x;
  furthest_.reset();
  frame_ = foundation_.loop.add([this](const engine::FrameEvent&) { countDistance(); });
  scoreListener_ = foundation_.ledger.addEventListener(ledger::score, [this](const Event& event) {
    if (auto value = event.get("value").toNumber()) showCoins(*value);
  });
}

void Score::teardown() {
  scoreListener_.cancel();
  frame_.cancel();
  if (display_) display_->group->removeSelf();
  display_.reset();
  furthest_.reset();
}

// The layer moves left as the run goes on: 250 units left of start_ gives 12.5, floored to 12 and
// shown as "00012 ft". The first counted frame only sets furthest_ to 0; later frames can raise
// it.
void Score::countDistance() {
  if (!display_ || !foundation_.camera.running()) return;
  const auto layer = foundation_.camera.getStage(1);
  if (!layer) return;
  const auto distance = static_cast<long long>(std::floor((start_ - layer->x) * kFeetPerUnit));
  const long long shown = furthest_.value_or(0);
  if (!furthest_)
    furthest_ = 0;
  else if (distance > *furthest_)
    furthest_ = distance;
  // Comparing with the value from before this frame spares the texts a rebuild on frames that gain
  // no whole foot.
  if (*furthest_ <= 0 || *furthest_ == shown) return;  // the texts already show it

  const std::string text = zeroPadded(*furthest_, 5) + " ft";
  display_->distanceText->setText(text);
  display_->distanceShadow->setText(text);
  if (*furthest_ > 99999) {
    const double left = foundation_.lib.screen.screenLeft;
    display_->distanceText->x = left + 5;
    display_->distanceShadow->x = left + 6;
  }
}

// The texts are set before the icon is placed, because its position follows from their new width.
void Score::showCoins(double score) {
  const auto coins = static_cast<long long>(std::llround(score));
  const std::string shown = zeroPadded(coins, 3);
  ScoreDisplay& display = *display_;
  display.coinText->setText(shown);
  display.coinShadow->setText(shown);
  if (coins <= 999) {
    placeCoinIcon(9);
    return;
  }
  const double left = foundation_.lib.screen.screenLeft;
  // Longer counts start further right with a smaller icon gap: 1000 to 9999 uses 8 and 6, from
  // 10000 on 12 and 2.
  const bool fiveDigits = coins > 9999;
  display.coinText->x = left + (fiveDigits ? 12 : 8);
  display.coinShadow->x = left + (fiveDigits ? 13 : 9);
  placeCoinIcon(fiveDigits ? 2 : 6);
}

// The icon's centre stands `gap` right of the count's right edge, and never so close that the
// icon covers the count's last digit, whatever the width of the face's digits.
void Score::placeCoinIcon(double gap) {
  const ScoreDisplay& display = *display_;
  display.coinIcon->x = display.coinText->x + display.coinText->contentWidth() +
                        iconClearance(*display.coinIcon, gap);
}

}  // namespace game
