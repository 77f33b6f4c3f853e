/*
 * Builds the title scene behind a black cover and then plays its opening. The constructor sets up
 * the camera, the painted backdrop and the menu, with the stage and the menu placed low. When the
 * cover has faded, reveal() raises both to y = 0 while the logo and the buzzing leave. logoGone()
 * ends the sequence and releases the sound and the logo.
 */
#include "screen_main.h"

#include <utility>

namespace game {

namespace {

constexpr engine::Color kGrass{.r = 76, .g = 155, .b = 90};
constexpr engine::Color kDirt{.r = 136, .g = 172, .b = 88};
constexpr engine::Color kSky{.r = 183, .g = 233, .b = 242};
constexpr engine::Color kUpperSky{.r = 151, .g = 204, .b = 214};

constexpr double kBandDepth = 0.68;
// Gaps and offsets written as a fraction of S follow the props span when it changes; plain numbers
// in the table do not.
constexpr double S = TitleScene::propsSpan;

struct StripRow {
  const char* prefix;
  double width;
  double height;
  // Empty for most strips, which then hand no extra scale to the camera.
  std::optional<double> extraScale;
  double depth;
  double gap;
  double dx;
  double dy;
  bool sparse;  ///< comes back after the props span
};

// clang-format off
const StripRow kStrips[] = {
    {"tree",       120, 112, {},  0.6,  100,      380,      -225, false},
    {"blurryTree", 32,  31,  2.0, 0.4,  141,      285,      -225, false},
    {"fence",      234, 69,  {},  0.72, 0,        -10,      -220, false},
    {"grass",      466, 40,  {},  0.75, 0,        0,        -200, false},
    {"tuft1",      42,  31,  {},  0.84, 1200,     50,       -50,  false},
    {"tuft2",      19,  11,  {},  0.82, 885,      0,        -80,  false},
    {"tuft3",      10,  7,   {},  0.8,  550,      200,      -110, false},
    {"can",        23,  17,  {},  0.81, 0.05 * S, 0.1 * S,  -132, true},
    {"can",        23,  17,  {},  0.81, 0.44 * S, 0.44 * S, -162, true},
    {"shoe",       41,  24,  {},  0.8,  675,      0.3 * S,  -143, true},
    {"board",      54,  35,  {},  0.82, 0.18 * S, 0.13 * S, -90,  true},
    {"wrench",     43,  29,  {},  0.84, 0.26 * S, 0.21 * S, -70,  true},
    {"hammer",     39,  29,  {},  0.81, 0.33 * S, 0.2 * S,  -140, true},
    {"paper",      53,  38,  {},  0.81, 0.4 * S,  0.4 * S,  -130, true},
    {"mower",      114, 99,  {},  0.81, 4000,     0.5 * S,  -100, true},
    {"tires",      95,  51,  {},  0.83, 1000,     0.37 * S, -100, true},
    {"pool",       124, 67,  {},  0.8,  1000,     0.68 * S, -130, true},
    {"box",        92,  89,  {},  0.81, 1000,     0.26 * S, -55,  true},
};
// clang-format on

}  // namespace

// Returns a value only so that the initialiser of cameraStarted_ can call it, which starts the
// camera before the constructor's body adds anything to it.
bool TitleScene::startCamera(Camera& camera) {
  camera.init();
  camera.setMotionEase(1);
  return true;
}

// Members are initialised in the order of their declaration, not of this list. menu_ is given
// moreGames_, which has been moved out of the options, so moreGames_ must be declared before
// menu_.
TitleScene::TitleScene(Options options)
    : lib_(options.foundation.lib),
      camera_(options.foundation.camera),
      cameraStarted_(startCamera(camera_)),
      sheet_(options.foundation.sheets.grabSheet("spritesBg" + lib_.screen.suffix)),
      logo_(makeLogo(options.links)),
      moreGames_(std::move(options.moreGames)),
      menu_({.foundation = options.foundation,
             .moreGames = moreGames_,
             .store = std::move(options.store)}) {
  const ScreenMetrics& screen = lib_.screen;
  const TitleSceneLinks& links = options.links;
  menu_.links = std::move(options.menuLinks);
  // Only a stored true starts the buzz; an unset variable or a value of another type leaves the
  // scene silent.
  if (lib_.registry.getVar("sfx") == engine::Value(true))
    lib_.delayedCalls.performWithDelay({.delay = buzzDelay}, [this](const auto&) { startBuzz(); });
  menu_.group()->y = screen.screenBottom;
  if (links.startSeatedTalking) links.startSeatedTalking();

  cover_ = lib_.display.newRect({.x = screen.screenLeft,
                                 .y = screen.screenTop,
                                 .width = screen.screenWidth,
                                 .height = screen.screenHeight});
  cover_->setFillColor({.r = 0, .g = 0, .b = 0});

  buildBands();
  buildStrips();
  buildItems();
  // The man goes into the menu's group and so rises together with the menu.
  if (links.seatedMan)
    if (auto man = links.seatedMan()) lib_.display.insert(*menu_.group(), {man});
  // Called after buildItems(), because it receives the finished list.
  if (links.scenery) links.scenery(items_);

  // The opening waits for the end of the fade. exchange() empties cover_ before the rectangle is
  // removed, so the member never refers to a removed object.
  lib_.methods.fadeOut(cover_, {.time = coverTime, .onComplete = [this] {
                                  reveal();
                                  std::exchange(cover_, nullptr)->removeSelf();
                                }});
  camera_.getStage()->y = screen.screenBottom + stageDrop;
  lib_.music.crossFadeBackground();
}

// Both a missing link and a link that gives no view mean a scene without a logo; reveal() then
// times the ending by a delayed call.
std::optional<TitleLogo> TitleScene::makeLogo(const TitleSceneLinks& links) {
  if (!links.logoView) return std::nullopt;
  auto view = links.logoView();
  if (!view) return std::nullopt;
  return TitleLogo(std::move(view), lib_);
}

void TitleScene::startBuzz() {
  engine::Audio& audio = lib_.engine.audio();
  buzz_ = audio.loadSound("sfx_mosquito.mp3");
  if (!buzz_) return;
  // Set only once the sound has loaded, so reveal() and logoGone() leave the channel alone when
  // there is nothing to fade or dispose of.
  buzzStarted_ = true;
  audio.play(buzz_, {.channel = buzzChannel, .loops = -1, .fadeIn = 700});
}

void TitleScene::buildBands() {
  const ScreenMetrics& screen = lib_.screen;
  const double L = screen.screenLeft;
  const double T = screen.screenTop;
  const double B = screen.screenBottom;
  const double W = screen.screenWidth;
  const double H = screen.screenHeight;
  // With the top at 0 and a height of 320 the sky line is at 106. The sky fills 0 to 106, the
  // first grass band 106 to 186, and the second, 174 high from the bottom, starts at 146, so the
  // two overlap and no gap shows. The dirt below the screen and the upper sky above it fill what
  // comes into view when the stage is moved up or down.
  const double skyLine = T + 0.3 * H + 10;
  auto band = [&](const char* key, double y, double height, engine::Gradient fill) {
    auto rect = lib_.display.newRect({.x = L, .y = y, .width = W, .height = height, .key = key});
    rect->setFillGradient(fill);
    camera_.add(rect, kBandDepth, AxisLock::x);
  };
  band("tl", skyLine, 80, {kGrass, kGrass});
  band("bl", B, 0.7 * H - 50, {kGrass, kDirt});
  band("tl", B, H, {kDirt, kDirt});
  band("bl", skyLine, 0.3 * H + 10, {kSky, kSky});
  band("bl", T, 1.5 * H, {kUpperSky, kSky});
}

void TitleScene::buildStrips() {
  for (const StripRow& row : kStrips) {
    auto strip = camera_.tile(
        {.source =
             SpritePieces{.sheet = sheet_, .prefix = row.prefix, .extraScale = row.extraScale},
         .width = row.width,
         .height = row.height,
         .depth = row.depth,
         .axisLock = AxisLock::y,
         .gap = row.gap});
    strip->position(row.dx, row.dy);
    // Replaces the span the strip would otherwise repeat over, so a prop returns once per props
    // span and not after its own width and gap.
    if (row.sparse) strip->totalWidth = propsSpan;
    strips_.push_back(std::move(strip));
  }
}

void TitleScene::buildItems() {
  const ScreenMetrics& screen = lib_.screen;
  // Only the pink house starts inside the screen, near the left edge. Everything else is placed
  // with its left side on the right edge.
  const double L = screen.screenLeft;
  const double R = screen.screenRight;
  const double B = screen.screenBottom;
  struct House {
    const char* file;
    double width;
    double height;
    double x;
    double y;
  };
  for (const House& house : {House{"png_pinkHouse.png", 203, 215, L - 20, B - 155},
                             House{"png_greenHouse.png", 344, 232, R, B - 135},
                             House{"png_yellowHouse.png", 352, 180, R, B - 180}}) {
    auto image = lib_.display.newImageRect(
        {.file = house.file, .width = house.width, .height = house.height, .key = "bl"});
    // A picture that cannot be made is left out, so the list may be shorter than the tables here
    // suggest and must not be read by fixed index.
    if (!image) continue;
    image->x = house.x;
    image->y = house.y;
    items_.push_back(std::move(image));
  }
  for (const auto& [prefix, above] :
       {std::pair{"couch", 140.0}, std::pair{"car", 110.0}, std::pair{"hole", 80.0}}) {
    auto sprite = sheet_->grabSprite(prefix, true);
    sprite->setReferencePoint(engine::ReferencePoint::bottomLeft);
    sprite->x = R;
    sprite->y = B - above;
    items_.push_back(std::move(sprite));
  }
}

void TitleScene::reveal() {
  const auto ease = engine::Easing::inOutQuad;
  // The stage and the menu get the same time, delay and easing, so they rise as one although they
  // start at different heights. The casts give both the common type that the list needs.
  for (const auto& target : {std::shared_ptr<engine::DisplayObject>(camera_.getStage()),
                             std::shared_ptr<engine::DisplayObject>(menu_.group())})
    lib_.tweens.to(target, {.y = 0, .time = riseTime, .delay = riseDelay, .easing = ease});
  // The fade starts at once, without the delay of the rise, so the buzz is silent before the logo
  // has gone.
  if (buzzStarted_) lib_.engine.audio().fadeOut(buzzChannel, riseTime);
  if (logo_)
    lib_.tweens.to(logo_->view(), {.y = logoExitY,
                                   .time = riseTime,
                                   .delay = riseDelay,
                                   .easing = ease,
                                   .onComplete = [this] { logoGone(); }});
  else
    lib_.delayedCalls.performWithDelay({.delay = riseDelay + riseTime},
                                       [this](const auto&) { logoGone(); });
}

void TitleScene::logoGone() {
  if (buzzStarted_) {
    // The sound is disposed of only here, after its fade has run out. The channel's volume is then
    // put back to 1 for the next sound that uses it.
    lib_.engine.audio().dispose(buzz_);
    lib_.engine.audio().setVolume(buzzChannel, 1);
  }
  buzz_ = nullptr;
  buzzStarted_ = false;
  if (logo_) logo_->clean();
  logo_.reset();
}

}  // namespace game
