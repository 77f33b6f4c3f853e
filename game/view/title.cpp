/*
 * Builds the title menu's controls, gives each a name, and turns touches on them into tweens of
 * three things: the camera stage, the title group and the panel concerned. Touches go from touch()
 * through act() to one of the open methods, back() or startRun(). Moves finish in completion
 * callbacks, which capture this and hide the blocker or start the next stage. from_ carries the
 * last opened panel from an open method to the down arrow, while the store comes back through a
 * bus event. A run goes from startRun() through runStarted() to rampStep(), and goHome() undoes
 * the camera and group shifts.
 */
#include "view/title.h"

#include <utility>

#include "EntryModule.h"
#include "events/EventNames.h"
#include "util/ValueNumber.h"
#include "view/menuText.h"

namespace game {

namespace {

constexpr auto kEase = engine::Easing::inOutQuad;

}  // namespace

// lib_ has to stay declared before sheet_ and group_ in the class, because both are made from it
// here and members are initialised in declaration order.
TitleMenu::TitleMenu(Options options)
    : lib_(options.foundation.lib),
      bus_(options.foundation.bus),
      loop_(options.foundation.loop),
      ledger_(options.foundation.ledger),
      camera_(options.foundation.camera),
      blocker_(options.foundation.blocker),
      moreGames_(options.moreGames),
      store_(std::move(options.store)),
      sheet_(options.foundation.sheets.grabSheet("spritesBg" + lib_.screen.suffix)),
      group_(lib_.display.newGroup()) {
  const ScreenMetrics& screen = lib_.screen;
  // A shade on the lawn where the words stand, so the white words read on the light grass.
  if (auto shade = lib_.display.newImageRect({.parent = group_,
                                              .file = "png_lawnShade.png",
                                              .width = 170,
                                              .height = 150,
                                              .key = "bl"})) {
    shade->x = screen.screenLeft;
    shade->y = screen.screenBottom;
  }
  // The value of above is the distance from the bottom of the screen, so 110, 65 and 20 stack the
  // words 45 units apart, with MORE GAMES lowest.
  auto word = [&](const char* text, const char* name, double above) {
    listen(menuText(lib_, {.parent = group_,
                           .text = text,
                           .x = screen.screenLeft + 17,
                           .y = screen.screenBottom - above,
                           .font = "kingCool",
                           .size = 36,
                           .key = "bl"}),
           name);
  };
  word("STORE", "store", 110);
  word("OPTIONS", "options", 65);
  word("MORE GAMES", "moreGames", 20);

  auto sprite = [&](const char* prefix, double x, double y) {
    auto made = sheet_->grabSprite(prefix, true);
    made->x = x;
    made->y = y;
    return made;
  };
  auto helpIcon = sprite("helpIcon", screen.screenRight - 50, screen.screenBottom - 170);
  // Only the picture depends on the platform; the control is named "leaderboard" either way, so
  // touch() needs no platform check for it.
  auto leaderboard = sprite(lib_.platform.ios ? "gameCenter" : "openFeint", screen.screenLeft + 180,
                            screen.screenBottom - 40);
  auto dirtArrow = lib_.display.newImageRect(
      {.parent = group_, .file = "png_dirtArrow.png", .width = 172, .height = 91, .key = "br"});
  if (dirtArrow) {
    dirtArrow->x = screen.screenRight - 20;
    dirtArrow->y = screen.screenBottom - 25;
    listen(dirtArrow, "dirtArrow");
  }
  listen(helpIcon, "help");
  listen(leaderboard, "leaderboard");
  lib_.display.insert(*group_, {helpIcon, leaderboard});

  downArrow_ = sprite("downArrow", 0, 0);
  // The reference point is set before the position, so x and y place the arrow's bottom left
  // corner.
  downArrow_->setReferencePoint(engine::ReferencePoint::bottomLeft);
  downArrow_->x = screen.screenLeft + 20;
  downArrow_->y = screen.screenTop - 60;
  listen(downArrow_, "downArrow");
}

// The control must not be null, which is why the dirt arrow is tested before it is passed here.
// The lambda takes its own copy of the name, so the move into controls_ afterwards leaves the
// handler's name intact.
void TitleMenu::listen(const std::shared_ptr<engine::DisplayObject>& control, std::string name) {
  touches_.add(control->addTouchListener(
      [this, name](const engine::TouchEvent& event) { return touch(name, event.phase); }));
  controls_.emplace_back(std::move(name), control);
}

std::shared_ptr<engine::DisplayObject> TitleMenu::control(std::string_view name) const {
  for (const auto& [controlName, object] : controls_)
    if (controlName == name) return object;
  return nullptr;
}

bool TitleMenu::touch(std::string_view name, engine::TouchPhase phase) {
  if (phase != engine::TouchPhase::ended) return true;
  if (name == "leaderboard") {
    call(links.showLeaderboard);
    return true;
  }
  group_->insert(downArrow_);
  camera_.getStage()->toBack();
  act(name);
  blocker_.show();
  return true;
}

// Options, help and, on iOS, more games take the last branch. A name that panel() does not know
// would also end there and move the stage and title group with no panel.
void TitleMenu::act(std::string_view name) {
  if (name == "downArrow") {
    // Until a panel has been opened from_ is empty, and the arrow then closes "options". The view
    // passed on may refer to a temporary string, so back() must not keep it after it returns.
    back(from_.empty() ? "options" : from_);
  } else if (name == "store") {
    openStore();
  } else if (name == "dirtArrow") {
    startRun();
  } else if (name == "moreGames" && !lib_.platform.ios) {
    openMoreGames();
  } else {
    openUpperPanel(std::string(name));
  }
}

std::shared_ptr<engine::Group> TitleMenu::panel(std::string_view name) {
  if (name == "options") {
    if (!options_) options_.emplace(OptionsPanel::Options{.lib = lib_, .loop = loop_});
    return options_->group();
  }
  if (name == "help") {
    if (!help_) help_.emplace(lib_);
    return help_->group();
  }
  if (name == "moreGames") return moreGames_.webView();
  if (name == "store") return store_.group;
  return nullptr;
}

void TitleMenu::openUpperPanel(const std::string& name) {
  const ScreenMetrics& screen = lib_.screen;
  // With screenTop 0 and screenHeight 320 this is 360, which carries the down arrow's bottom edge
  // from -60 in the group to 300 on screen, 20 units above the lower edge.
  const double below = screen.screenTop + screen.screenHeight + 40;
  tween(camera_.getStage(),
        {.y = below, .time = moveTime, .easing = kEase, .onComplete = [this] { blocker_.hide(); }});
  if (auto upper = panel(name)) {
    // The panel is put at its start before the tween, so it drops in from the same height wherever
    // it was left.
    upper->y = screen.screenY - 500;
    tween(upper, {.y = screen.screenY, .time = moveTime, .easing = kEase});
  }
  tween(group_, {.y = below, .time = moveTime, .easing = kEase});
  from_ = name;
}

void TitleMenu::openStore() {
  const ScreenMetrics& screen = lib_.screen;
  // The stage's tween lasts 150 ms longer than the store's, so its completion finds the store
  // already at rest. An "exitStore" sent before then is not heard here. from_ is left alone, as
  // the store does not close by the down arrow.
  tween(camera_.getStage(),
        {.y = -screen.screenHeight, .time = moveTime, .easing = kEase, .onComplete = [this] {
           blocker_.hide();
           exitStore_ = bus_.addEventListener(bus::exitStore,
                                              [this](const Event&) { back(bus::exitStore); });
           if (store_.scroll) storeScroll_ = store_.scroll();
         }});
  const double above = screen.screenTop - screen.screenHeight;
  tween(store_.group, {.y = above, .time = storeMoveTime, .easing = kEase});
  tween(group_, {.y = above, .time = storeMoveTime, .easing = kEase});
  group_->toFront();
}

void TitleMenu::openMoreGames() {
  const double below = lib_.screen.screenTop + lib_.screen.screenHeight + 40;
  tween(camera_.getStage(), {.y = below, .time = moveTime, .easing = kEase, .onComplete = [this] {
                               blocker_.hide();
                               moreGames_.show();
                             }});
  tween(group_, {.y = below, .time = moveTime, .easing = kEase});
  from_ = "moreGames";
}

void TitleMenu::back(std::string_view name) {
  tween(camera_.getStage(), {.y = 0, .time = moveTime, .easing = kEase});
  tween(group_,
        {.y = 0, .time = moveTime, .easing = kEase, .onComplete = [this] { blocker_.hide(); }});
  if (name == bus::exitStore) {
    tween(store_.group, {.y = 0, .time = moveTime, .easing = kEase});
    // This move starts from a bus event and not from touch(), so the blocker has to be shown here;
    // the group's completion hides it.
    blocker_.show();
    // Both subscriptions end here because openStore() makes new ones on each arrival.
    storeScroll_.cancel();
    exitStore_.cancel();
  } else if (name == "moreGames" && !lib_.platform.ios) {
    moreGames_.hide();
  } else if (auto upper = panel(name)) {
    tween(upper, {.y = lib_.screen.screenY - 500, .time = moveTime, .easing = kEase});
  }
}

void TitleMenu::startRun() {
  const ScreenMetrics& screen = lib_.screen;
  call(links.stopTalking);
  camera_.pan({.x = screen.screenWidth, .time = panTime, .onComplete = [this] { runStarted(); }});
  // The slide outlasts the pan by 100 ms, so runStarted() begins while the group is still moving.
  // The blocker stays up until rampStep() hides it.
  tween(group_, {.x = screen.screenLeft - screen.screenWidth, .time = 2100, .easing = kEase});
}

void TitleMenu::runStarted() {
  const ScreenMetrics& screen = lib_.screen;
  ease_ = startEase;
  camera_.setMotionEase(ease_);
  // Without a man the run still starts: nothing is added or tracked, but the events and the ramp
  // go ahead.
  std::shared_ptr<engine::DisplayObject> man = links.initDude ? links.initDude() : nullptr;
  if (man) {
    man->x = screen.screenLeft;
    man->y = screen.screenBottom * 0.6;
    camera_.add(man);
  }
  camera_.setTrackingPoint(screen.centerX, screen.screenBottom * 0.6);
  lib_.delayedCalls.performWithDelay({.delay = 100},
                                     [this, weakMan = std::weak_ptr(man)](const auto&) {
                                       call(links.cleanTitleAnimations);
                                       if (auto tracked = weakMan.lock()) camera_.track(tracked);
                                       ramp_ = loop_.add([this](const auto&) { rampStep(); });
                                     });
  bus_.dispatchEvent({.name = std::string(bus::begin)});
  call(links.prepareGame);
  bus_.dispatchEvent({.name = std::string(bus::transition),
                      .fields = {{"target", "game"}, {"phase", "complete"}}});
}

void TitleMenu::rampStep() {
  // From 1000 the first step gives 900.1, and after n steps the ease is 1 + 999 * 0.9^n. It never
  // reaches 1 exactly, hence the cut at 1.2, which is met on step 81 at about 1.196.
  ease_ += (1 - ease_) / 10;
  camera_.setMotionEase(ease_);
  if (ease_ > 1.2) return;
  blocker_.hide();
  ramp_.cancel();
  camera_.setMotionEase(1);
  if (numberOf(ledger_.getInventory("boost")) > 0) ledger_.removeFromInventory("boost", 1);
}

void TitleMenu::goHome() {
  const ScreenMetrics& screen = lib_.screen;
  camera_.setMotionEase(1);
  camera_.pan({.x = screen.screenLeft + 200, .time = 10, .delta = false});
  // Only x needs resetting, since startRun() moves the group sideways and leaves its y alone.
  group_->x = 0;
  lib_.delayedCalls.performWithDelay({.delay = 1000}, [this](const auto&) { blocker_.hide(); });
  call(links.resetScenery);
  // The volume is raised only when "music" holds exactly true; the title's music path is set in
  // either case.
  if (lib_.registry.getVar("music") == engine::Value(true))
    lib_.registry.setVar({.key = "volume", .value = 1.0, .replace = true});
  lib_.registry.setVar({.key = "musicPath", .value = EntryModule::titleMusic, .replace = true});
  bus_.dispatchEvent(
      {.name = std::string(bus::transition), .fields = {{"target", "title"}, {"phase", "start"}}});
}

void TitleMenu::tween(const std::shared_ptr<engine::DisplayObject>& target,
                      engine::TweenOptions options) {
  lib_.tweens.to(target, std::move(options));
}

}  // namespace game
