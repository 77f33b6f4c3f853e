// The order in which the modules hear each bus event, on the whole App: fixed
// by the order in which the game modules are told to listen, then by the man's
// set-up at run start and by the registrations made inside "begin"; and the
// order of the system events' listeners, which the App's members fix.
#include <cxxabi.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "events/EventNames.h"

namespace game {
namespace {

using Owners = std::map<std::string_view, std::vector<std::string>>;

/// The class whose member function defined the listener: "game::Hud" for
/// "game::Hud::Hud(game::Foundation const&)::{lambda(game::Event const&)#1}".
std::string ownerOf(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 ? demangled.get() : type.name();
  name = name.substr(0, name.find('('));
  const auto last = name.rfind("::");
  return last == std::string::npos ? name : name.substr(0, last);
}

class BusListenerOrderTest : public AppFixture {
 protected:
  /// Every event's listeners, named by their owning class without "game::".
  Owners owners() {
    Owners result;
    for (std::string_view name :
         {bus::begin, bus::transition, bus::pause, bus::resume, bus::dead, bus::reset, bus::clean,
          bus::bite, bus::swat, bus::health, bus::bugBomb, bus::exitStore,
          bus::updateCurrencyDisplay, bus::talk, bus::blocker, bus::ads}) {
      auto& owners = result[name];
      for (const std::type_info* type : app_->bus().listenerTypes(name))
        owners.push_back(ownerOf(*type).substr(std::string_view("game::").size()));
    }
    return result;
  }
  void tapCentre(const engine::DisplayObject& object) {
    const engine::Bounds box = object.contentBounds();
    tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
  }
  void startRun() {
    tapCentre(*app_->modules()->titleScene().menu().control("dirtArrow"));
    runFor(2500);  // past the pan: the man is set up and "begin" has been sent, no wave yet
  }
  /// Pause, then MAIN MENU, before the first wave: the run is torn down and the title is back.
  void goHome() {
    PauseMenu& pause = app_->modules()->pauseMenu();
    runFor(1000);  // the pause button shows 1000 ms after the run's "transition"
    ASSERT_NE(pause.pauseButton(), nullptr);
    tapCentre(*pause.pauseButton());
    runFor(1100);
    ASSERT_GE(pause.entries().size(), 2U);
    tapCentre(*pause.entries()[1]);
    runFor(2500);
  }
};

TEST_F(BusListenerOrderTest, ModulesHearEveryEventInTheirLoadOrderInEveryRun) {
  start();
  runFor(4600 + 3500);  // the splash's hand-over and fade, then the title coming to rest
  ASSERT_NE(app_->modules(), nullptr);

  const Owners atTitle = owners();
  EXPECT_EQ(atTitle.at(bus::begin), (std::vector<std::string>{"Score", "Game", "BackgroundElements",
                                                              "HealthMeter", "BugManager", "Hud"}));
  EXPECT_EQ(atTitle.at(bus::bite), std::vector<std::string>{});

  startRun();

  const Owners expected{
      {bus::begin,
       {"Score", "Game", "BackgroundElements", "HealthMeter", "BugManager", "Hud", "Dude"}},
      {bus::transition, {"Game", "PauseMenu", "Hud"}},
      {bus::pause, {"BugManager", "Hud", "Game"}},
      {bus::resume, {"BugManager", "Hud", "Game"}},
      {bus::dead, {"BugManager", "PauseMenu", "Hud", "Dude", "Game"}},
      {bus::reset, {"BugManager", "PauseMenu", "Hud", "Dude", "HealthMeter"}},
      {bus::clean, {"Timeline", "Score", "Dude", "Game", "HealthMeter"}},
      {bus::bite, {"Dude", "Game", "HealthMeter"}},
      {bus::swat, {"Game"}},
      {bus::health, {"Dude", "HealthMeter"}},
      {bus::bugBomb, {}},
      {bus::exitStore, {}},
      {bus::updateCurrencyDisplay, {"StoreScreen"}},
      {bus::talk, {"SittingDude"}},
      {bus::blocker, {"TouchBlocker"}},
      {bus::ads, {}},
  };
  const Owners firstRun = owners();
  for (const auto& [name, listeners] : expected)
    EXPECT_EQ(firstRun.at(name), listeners) << "listeners of \"" << name << "\"";

  ASSERT_NO_FATAL_FAILURE(goHome());
  EXPECT_EQ(owners(), atTitle) << "going home leaves the title's listeners as they were";
  startRun();
  EXPECT_EQ(owners(), firstRun) << "a second run hears its events in the same order";
}

TEST_F(BusListenerOrderTest, TheLeaderboardsHearTheSystemEventsBeforeTheEntryModule) {
  std::vector<std::string> owners;
  for (const std::type_info* type : app_->engine().systemEvents().listeners().targetTypes())
    owners.push_back(ownerOf(*type));
  const auto leaderboards = std::ranges::find(owners, "game::Leaderboards");
  const auto entry = std::ranges::find(owners, "game::EntryModule");
  ASSERT_NE(leaderboards, owners.end()) << ::testing::PrintToString(owners);
  ASSERT_NE(entry, owners.end()) << ::testing::PrintToString(owners);
  EXPECT_LT(leaderboards, entry) << "the leaderboards start before the entry module's start";
}

}  // namespace
}  // namespace game
