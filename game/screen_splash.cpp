/*
 * Plays a timed splash and hands over to the title scene. On a device the constructor sets up the
 * schedule in one go: a lower card, the mark above it, then the timer for handOver(). after(),
 * tweenTo() and tweenFrom() register what they start in running_, so one clear() ends whatever is
 * left once the final fade is over. Each delay counts from its own call, so steps set up in
 * different methods line up only through their numbers.
 */
#include "screen_splash.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr const char* kChime = "splash/mp3_tavorinDing.mp3";

struct MarkImage {
  const char* file;
  double width;
  double height;
};

constexpr MarkImage kButton{"splash/png_tavorinButton.png", 67, 66};
constexpr MarkImage kType{"splash/png_tavorinType.png", 156, 45};
constexpr MarkImage kTypeBlur{"splash/png_tavorinTypeBlur.png", 156, 55};
constexpr MarkImage kLogoBlur{"splash/png_tavorinLogoBlur.png", 234, 76};

// Android is decided first, so the scale matters only elsewhere; a scale of exactly 0.5 still
// gives Default.png.
std::string launchImage(const QuarnelLib& lib) {
  if (lib.platform.android) return "DefaultMagic.png";
  return lib.screen.scale < 0.5 ? "Default-Portrait.png" : "Default.png";
}

}  // namespace

SplashScreen::SplashScreen(Options options)
    : lib_(options.lib),
      loadTitleScene_(std::move(options.loadTitleScene)),
      variant_(std::move(options.variant)),
      nook_(options.nook),
      group_(lib_.display.newGroup()),
      chime_(lib_.engine.audio().loadSound(kChime)) {
  if (!lib_.platform.ios) {
    keyListener_ = lib_.engine.keys().add([this](const auto& event) { return answerKey(event); });
    if (lib_.simulator) {
      shakeListener_ = lib_.engine.accelerometer().listeners().add([this](const auto& event) {
        if (event.isShake)
          lib_.engine.keys().deliver({.keyName = "back", .phase = engine::KeyPhase::down});
      });
    }
  }
  // On this path loadTitleScene_ runs before the constructor has returned, so the callback must
  // not rely on a finished splash object. group_ is still empty when its fade starts.
  if (lib_.simulator) {
    handOver();
    return;
  }
  // The card goes into group_ first and the mark second, so the mark is drawn on top and its fade
  // uncovers the card. A variant that does not match gets the co-maker's card.
  if (variant_ == "nestwick")
    buildPublisher();
  else
    buildCoMaker();
  auto mark = lib_.display.newGroup();
  group_->insert(mark);
  buildMark(mark);
  after(handOverTime, [this] { handOver(); });
}

bool SplashScreen::answerKey(const engine::KeyEvent& event) const {
  if (onKey) return onKey(event);
  // A substring match, sensitive to case: "volumeUp" holds "volume", so passedOn is true and the
  // answer false; "menu" holds neither word and answers true.
  const bool passedOn = event.keyName.find("volume") != std::string::npos ||
                        event.keyName.find("back") != std::string::npos;
  return !passedOn;
}

void SplashScreen::buildMark(const std::shared_ptr<engine::Group>& mark) {
  const ScreenMetrics& screen = lib_.screen;
  auto image = [&](const MarkImage& picture, double x, double y, const char* key = "c") {
    auto made = lib_.display.newImageRect({.parent = mark,
                                           .file = picture.file,
                                           .width = picture.width,
                                           .height = picture.height,
                                           .key = key});
    if (made) {
      made->x = x;
      made->y = y;
    }
    return made;
  };
  // The string from launchImage() lives only to the end of this statement, so its c_str() must be
  // used inside the call and not be kept in a MarkImage.
  image({launchImage(lib_).c_str(), screen.screenWidth, screen.screenHeight}, screen.centerX,
        screen.screenBottom, "bc");
  auto button = image(kButton, screen.centerX - 84, screen.centerY);
  auto type = image(kType, screen.centerX + 40, screen.centerY + 3);

  const bool blurred = screen.scale != 1 && !nook_;
  if (blurred) {
    auto typeBlur = image(kTypeBlur, type ? type->x : 0, type ? type->y : 0);
    // The blurred type slides in from below the screen during 200-400 ms and fades out during
    // 300-400, while the sharp type fades in during 350-450, so the two cross over.
    tweenFrom(typeBlur, {.y = screen.screenBottom + kTypeBlur.height,
                         .time = 200,
                         .delay = 200,
                         .easing = engine::Easing::outQuad,
                         .onComplete = [this] { playChime(); }});
    tweenTo(typeBlur, {.alpha = 0, .time = 100, .delay = 300});
    tweenFrom(type, {.alpha = 0, .time = 100, .delay = 350});
    // The blurred logo appears during 1650-1750, as type and button fade, and leaves over the top
    // during 1700-1800, before the mark's own fade at 2000.
    auto logoBlur = image(kLogoBlur, screen.centerX, screen.centerY);
    tweenFrom(logoBlur, {.alpha = 0, .time = 100, .delay = 1650});
    tweenTo(logoBlur, {.y = screen.screenTop - kLogoBlur.height,
                       .time = 100,
                       .delay = 1700,
                       .easing = engine::Easing::inQuad});
  } else {
    tweenFrom(type, {.alpha = 0, .time = 100, .delay = 450, .onComplete = [this] { playChime(); }});
  }
  tweenTo(type, {.alpha = 0, .time = 100, .delay = 1650});
  tweenTo(button, {.alpha = 0, .time = 100, .delay = 1650});
  tweenTo(mark, {.alpha = 0, .time = 200, .delay = 2000});
}

void SplashScreen::buildCoMaker() {
  const ScreenMetrics& screen = lib_.screen;
  auto card = lib_.display.newGroup();
  group_->insert(card);
  lib_.display.newImageRect({.parent = card,
                             .file = "splash/quarnelDefault-Landscape.png",
                             .width = 1024,
                             .height = 768,
                             .key = "c"});
  blinkPatch_ = lib_.display.newRect({.parent = card, .width = 90, .height = 40, .key = "c"});
  blinkPatch_->x = -30;
  blinkPatch_->y = -110;
  blinkPatch_->setFillColor({.r = 0, .g = 0, .b = 0});
  blinkPatch_->isVisible = false;

  // The larger ratio makes the card cover the screen: for 480 x 320 the ratios are 0.469 and
  // 0.417, so the card becomes 480 x 360 and 40 units of its height fall outside.
  const double cover = std::max(screen.screenWidth / 1024, screen.screenHeight / 768);
  card->xScale = cover;
  card->yScale = cover;
  card->setReferencePoint(engine::ReferencePoint::center);
  card->x = screen.centerX;
  card->y = screen.centerY;
  tweenFrom(card, {.xScale = 1.1 * cover,
                   .yScale = 1.1 * cover,
                   .alpha = 0.2,
                   .time = 3000,
                   .delay = 2000,
                   .easing = engine::Easing::outQuad});

  after(2000, [this] {
    // Counted from the outer timer, not from the start: 2000 + 1000 = 3000 ms for the first blink.
    const std::pair<double, bool> blinks[] = {
        {1000, true}, {1100, false}, {1600, true}, {1750, false}};
    for (const auto& [delay, shown] : blinks)
      after(delay, [this, shown] {
        if (blinkPatch_) blinkPatch_->isVisible = shown;
      });
  });
}

void SplashScreen::buildPublisher() {
  const ScreenMetrics& screen = lib_.screen;
  auto background = lib_.display.newImageRect({.parent = group_,
                                               .file = "splash/nestwickBg.png",
                                               .width = screen.screenWidth,
                                               .height = screen.screenHeight,
                                               .key = "bc"});
  if (background) {
    background->x = screen.centerX;
    background->y = screen.screenBottom;
  }
  auto logo = lib_.display.newImageRect(
      {.parent = group_, .file = "splash/png_logo.png", .width = 188, .height = 43, .key = "c"});
  if (logo) {
    logo->x = screen.centerX;
    logo->y = screen.centerY + 20;
  }
  // Starts at once beneath the mark, which fades during 2000-2200, so only the end of the bounce
  // is seen.
  tweenFrom(logo,
            {.xScale = 0.1, .yScale = 0.1, .time = 2420, .easing = engine::Easing::outBounce});
  // Pushes the logo down 40 units during 2900-2930, just as the kid's first tween ends (2500 +
  // 400); the next tween has it back by 3030.
  tweenTo(logo, {.y = screen.centerY + 60, .time = 30, .delay = 2900});
  tweenTo(
      logo,
      {.y = screen.centerY + 20, .time = 80, .delay = 2950, .easing = engine::Easing::inOutQuad});

  constexpr double kKidHeight = 140;
  auto kid = lib_.display.newImageRect({.parent = group_,
                                        .file = "splash/png_tumblekid.png",
                                        .width = 127,
                                        .height = kKidHeight,
                                        .key = "c"});
  if (kid) {
    kid->x = screen.screenX;
    kid->y = screen.screenY - kKidHeight;
  }
  tweenTo(kid, {.x = screen.centerX - 40,
                .y = screen.centerY - 20,
                .rotation = 270,
                .time = 400,
                .delay = 2500,
                .easing = engine::Easing::inOutQuad});
  // Takes over where the first tween stops, at 2900 with rotation 270; a change to that tween's
  // time or delay must be carried over to this delay.
  tweenTo(kid, {.x = screen.centerX + 20,
                .y = screen.centerY - 80,
                .rotation = 360,
                .time = 100,
                .delay = 2900,
                .easing = engine::Easing::inOutQuad});
}

void SplashScreen::handOver() {
  // This fade is not kept in running_, so the clear() in its own completion does not cancel it.
  // With chime_ emptied, playChime() does nothing from then on.
  lib_.methods.fadeOut(group_, {.time = fadeTime, .onComplete = [this] {
                                  lib_.engine.audio().dispose(chime_);
                                  chime_ = nullptr;
                                  group_->removeSelf();
                                  group_ = nullptr;
                                  blinkPatch_ = nullptr;
                                  running_.clear();
                                }});
  if (loadTitleScene_) loadTitleScene_();
}

void SplashScreen::playChime() {
  if (chime_) lib_.sfx.playSFX(chime_);
}

// The ending function holds the engine's timers by reference, so the engine must outlive running_.
void SplashScreen::after(double delay, std::function<void()> function) {
  engine::Timers& timers = lib_.engine.timers();
  auto timer =
      timers.start({.delay = delay}, [function = std::move(function)](const auto&) { function(); });
  running_.add(engine::Subscription::ending([&timers, timer] { timers.cancel(timer); }));
}

void SplashScreen::tweenTo(const std::shared_ptr<engine::DisplayObject>& target,
                           engine::TweenOptions options) {
  if (target) keep(lib_.engine.tweens().to(target, std::move(options)));
}

void SplashScreen::tweenFrom(const std::shared_ptr<engine::DisplayObject>& target,
                             engine::TweenOptions options) {
  // from() animates towards the values the target has now, so its position and scale must be set
  // before this call.
  if (target) keep(lib_.engine.tweens().from(target, std::move(options)));
}

void SplashScreen::keep(engine::Tweens::Handle tween) {
  engine::Tweens& tweens = lib_.engine.tweens();
  running_.add(engine::Subscription::ending([&tweens, tween] { tweens.cancel(tween); }));
}

}  // namespace game
