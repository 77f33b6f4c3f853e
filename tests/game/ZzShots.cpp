// Local look harness (not committed).
#include <gtest/gtest.h>
#include <cstdlib>
#include "engine/SdlBackend.h"
#include "QuarnelLib/QuarnelLib.h"
#include "EntryModule.h"
#include "RecordingAlert.h"
#include "LibraryFixture.h"
#include "view/store.h"
#include "view/hud.h"
#include "view/pauseMenu.h"

namespace game {
namespace {
// Holds one windowless game for a picture test. Members are destroyed in reverse order, so lib
// goes before the browser, http client and engine it was given, and the engine goes before the
// backend whose parts it took. A new member has to respect that order.
struct Rig {
  int w, h;
  engine::SdlBackend backend;
  std::unique_ptr<engine::Engine> engine;
  engine::FakeHttpClient http;
  RecordingBrowser browser;
  std::unique_ptr<QuarnelLib> lib;
  Rig(int w_, int h_) : w(w_), h(h_), backend({.window = false, .width = w_, .height = h_}) {
    // Before :: only namespaces, types and templates are looked up, so engine::Settings finds the
    // namespace even though a member is also called engine.
    engine::Settings s;
    s.resourceFolder = ZUMBREL_RES_DIR;
    s.windowWidth = w; s.windowHeight = h;
    // The file part is swapped for one kept in memory, and that must happen before b is moved into
    // the engine.
    auto b = backend.takeEngineBackends();
    b.files = std::make_unique<engine::MemoryFiles>();
    engine = std::make_unique<engine::Engine>(s, std::move(b));
    lib = std::make_unique<QuarnelLib>(QuarnelLib::Options{.engine = *engine, .http = http, .browser = browser});
    lib->fonts.initFont("PFDinTextCompPro-Regular", "din");
    lib->fonts.initFont("PFDinTextCompPro-Medium", "dinMedium");
    lib->fonts.initFont("KingCoolKCPro", "kingCool");
    lib->registry.Defaults(EntryModule::persistedDefaults());
  }
  void frames(int n) { for (int i = 0; i < n; ++i) engine->stepFrame(); }
  // Steps a frame first, so that changes made since the last step are drawn; every picture
  // therefore adds one frame to the counts around it. The name ends in the width: "hud" at 480
  // becomes /tmp/shots/hud-480.png.
  void shot(const std::string& name) {
    engine->stepFrame();
    backend.saveScreenshot("/tmp/shots/" + name + "-" + std::to_string(w) + ".png");
  }
};

// An unset variable gives the default; text that does not start with a number gives 0, as atoi
// does.
int W() { return std::getenv("SHOT_W") ? std::atoi(std::getenv("SHOT_W")) : 480; }
int H() { return std::getenv("SHOT_H") ? std::atoi(std::getenv("SHOT_H")) : 720; }

TEST(Shots, Store) {
  Rig rig(W(), H());
  GameLedger ledger; ledger.init(); ledger.addToInventory("coins", 12500);
  Manager bus;
  RecordingAlert alert;
  SheetPicker sheets({.display = rig.lib->display, .sheets = rig.lib->animation.sheets(), .resourceFolder = ZUMBREL_RES_DIR, .screen = rig.lib->screen});
  Platform p = Platform::fromName("android");
  PurchaseDelegate del({.simulator = false, .platform = p, .ledger = ledger, .registry = rig.lib->registry, .services = rig.lib->services, .alert = alert});
  StoreScreen store({.lib = *rig.lib, .ledger = ledger, .bus = bus, .sheets = sheets, .delegate = del});
  const auto& sc = rig.lib->screen;
  // Puts the group in place directly instead of playing a transition. A top of 0 and a height of
  // 480 would give -480.
  store.group()->y = sc.screenTop - sc.screenHeight;
  rig.shot("store-items-top");
  // Moves the group 455 further up, to -935 in the same example, to show the lower items. It is
  // put back before the tabs change, so their pictures start from the first position.
  store.group()->y = sc.screenTop - sc.screenHeight - 455;
  rig.shot("store-items-bottom");
  store.group()->y = sc.screenTop - sc.screenHeight;
  store.activateTab("clothing");
  rig.shot("store-clothing");
  store.activateTab("coins");
  rig.shot("store-coins");
}

TEST(Shots, Play) {
  Rig rig(W(), H());
  GameLedger ledger; ledger.init();
  ledger.addToInventory("bugBomb", 3); ledger.addToInventory("medkit", 12);
  Manager bus;
  Loop loop(rig.engine->ticks()); loop.init();
  Camera camera({.engine = *rig.engine, .display = rig.lib->display, .screen = rig.lib->screen});
  camera.init();
  TouchBlocker blocker({.display = rig.lib->display, .screen = rig.lib->screen, .bus = bus});
  SheetPicker sheets({.display = rig.lib->display, .sheets = rig.lib->animation.sheets(), .resourceFolder = ZUMBREL_RES_DIR, .screen = rig.lib->screen});
  PauseMenu menu({.lib = *rig.lib, .ledger = ledger, .bus = bus, .loop = loop, .camera = camera, .blocker = blocker, .sheets = sheets});
  Hud hud({.lib = *rig.lib, .ledger = ledger, .bus = bus, .loop = loop, .sheets = sheets});
  std::string dist = "03500 ft";
  menu.setLinks({.distanceText = [&] { return dist; }, .coinsText = [] { return std::string("1234"); }});
  // The rectangle is made after the menu and HUD, so toBack is needed to put it behind them.
  auto bg = rig.lib->display.newRect({.x = -200, .y = -200, .width = 800, .height = 900});
  bg->setFillColor({90, 150, 200, 255}); bg->toBack();
  // These two events stand in for the rest of the game, which this test does not build. The 60
  // frames after them let whatever they start play out.
  bus.dispatchEvent({.name = "begin"});
  bus.dispatchEvent({.name = "transition", .fields = {{"target", "game"}, {"phase", "complete"}}});
  rig.frames(60);
  rig.shot("hud");
  auto* b = hud.bugBombButton();
  // The group's own x and y serve as the touch point, which fits only while its parents add no
  // offset or scale. Stepping a frame after each event lets the phases arrive one by one.
  rig.engine->touch().enqueue({.phase = engine::TouchPhase::began, .x = b->group()->x, .y = b->group()->y});
  rig.frames(1);
  rig.engine->touch().enqueue({.phase = engine::TouchPhase::moved, .x = b->group()->x - 80, .y = b->group()->y - 60});
  rig.frames(1);
  rig.shot("hud-drag");
  // Ends the held touch without a release on a target, so the tap on the pause button starts as a
  // new touch.
  rig.engine->touch().enqueue({.phase = engine::TouchPhase::cancelled, .x = 0, .y = 0});
  rig.frames(2);
  // Five units in from the button's top left corner. The bounds are read again for the release, so
  // the point follows a button that has moved.
  rig.engine->touch().enqueue({.phase = engine::TouchPhase::began, .x = menu.pauseButton()->contentBounds().xMin + 5, .y = menu.pauseButton()->contentBounds().yMin + 5});
  rig.frames(1);
  rig.engine->touch().enqueue({.phase = engine::TouchPhase::ended, .x = menu.pauseButton()->contentBounds().xMin + 5, .y = menu.pauseButton()->contentBounds().yMin + 5});
  rig.frames(20);
  rig.shot("paused");
}

TEST(Shots, Revive) {
  Rig rig(W(), H());
  GameLedger ledger; ledger.init(); ledger.addToInventory("defibrillators", 1);
  Manager bus;
  Loop loop(rig.engine->ticks()); loop.init();
  Camera camera({.engine = *rig.engine, .display = rig.lib->display, .screen = rig.lib->screen});
  camera.init();
  TouchBlocker blocker({.display = rig.lib->display, .screen = rig.lib->screen, .bus = bus});
  SheetPicker sheets({.display = rig.lib->display, .sheets = rig.lib->animation.sheets(), .resourceFolder = ZUMBREL_RES_DIR, .screen = rig.lib->screen});
  PauseMenu menu({.lib = *rig.lib, .ledger = ledger, .bus = bus, .loop = loop, .camera = camera, .blocker = blocker, .sheets = sheets});
  std::string dist = std::getenv("SHOT_DIST") ? std::getenv("SHOT_DIST") : "03500 ft";
  // The default text, 3500 ft, lies below this 5000 and above the 0 set later, which is what the
  // names of the two results pictures rest on. A SHOT_DIST value should stay between them.
  rig.lib->registry.setVar({.key = "bestScore", .value = 5000, .replace = true});
  menu.setLinks({.distanceText = [&] { return dist; }, .coinsText = [] { return std::string("1234"); }});
  auto bg = rig.lib->display.newRect({.x = -200, .y = -200, .width = 800, .height = 900});
  bg->setFillColor({90, 150, 200, 255}); bg->toBack();
  bus.dispatchEvent({.name = "transition", .fields = {{"target", "game"}, {"phase", "complete"}}});
  rig.frames(60);
  bus.dispatchEvent({.name = "dead"});
  rig.frames(100);
  rig.shot("revive");
  // No touch answers the offer, so the results must follow by themselves. Counting the frame each
  // shot adds, the pictures come 101 and 302 frames after the death.
  rig.frames(200);
  rig.shot("results-nobest");
  rig.lib->registry.setVar({.key = "bestScore", .value = 0, .replace = true});
  // Plainly adding 0 would leave the count alone, so this relies on the third argument to leave no
  // defibrillator for the second death.
  ledger.addToInventory("defibrillators", 0, true);
  bus.dispatchEvent({.name = "dead"});
  rig.frames(30 + 45);
  rig.shot("results-best");
}
}  // namespace
}  // namespace game
