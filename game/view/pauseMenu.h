// pauseMenu: everything that lies over a run, and the routes out of it
// (back to play, to the title, into the options or the store, into a new
// run, back from the dead). It is a facade over three screens, each with its
// own objects and timers: the pause button and the PAUSED overlay
// (PauseOverlay), the revive offer (ReviveOffer) and the results with their
// celebration (ResultsScreen).
//
// It acts only through its bus listeners, which listen() registers in this
// order: "transition", "reset", "dead" (the bug manager's come before, the
// HUD's after), and "exitStore" while it has the store open. 1000 ms after
// "transition" {game, complete}, and at once on "reset", the pause button
// and the overlay are built anew and the button fades in. A death offers the
// revive when a defibrillator is in the inventory, else shows the results
// after 1000 ms. The entry texts answer from 1000 ms after the overlay is
// shown, the results buttons from 1000 ms after the results are up; each
// release shows the touch blocker until its route hides it. Every object it
// removes it also forgets, and every removal may run twice. The other
// modules it drives are bound after construction (PauseLinks); an unbound
// link does nothing. Everything given must outlive it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation.h"
#include "QuarnelLib/QuarnelLib.h"
#include "engine/Group.h"
#include "engine/Subscription.h"
#include "engine/Text.h"
#include "sheetPicker.h"
#include "view/pauseOverlay.h"
#include "view/resultsScreen.h"
#include "view/reviveOffer.h"

namespace game {

/// The man in play, as the overlay pauses, rewinds and rebuilds him.
struct ManControls {
  std::function<std::shared_ptr<engine::DisplayObject>()> view{};
  std::function<void()> pauseView{};
  std::function<void()> playView{};
  std::function<void(const std::string& name, bool play)> changeView{};
  std::function<int()> frameCount{};
  std::function<void(int frame)> setFrame{};
  /// Puts his walking frame function into the frame loop again.
  std::function<void()> walk{};
  /// Readies a new man for a run and returns his view group.
  std::function<std::shared_ptr<engine::DisplayObject>()> init{};
};

struct PauseLinks {
  ManControls man{};
  /// The title menu's touch with a made-up release of the named control.
  std::function<void(const std::string& name)> titleTouch{};
  std::function<void()> goHome{};
  /// The bug manager's clean: every awake bug dies, the waves start over.
  std::function<void()> cleanBugs{};
  /// The scenery conveyor's reset.
  std::function<void()> resetScenery{};
  /// The score display's texts: "00042 ft" and "007"; empty without a display.
  std::function<std::string()> distanceText{};
  std::function<std::string()> coinsText{};
};

class PauseMenu {
 public:
  /// The music fades at death, after a revive and on replay take this long.
  static constexpr double musicFadeTime = 500;

  explicit PauseMenu(const Foundation& foundation);
  PauseMenu(const PauseMenu&) = delete;
  PauseMenu& operator=(const PauseMenu&) = delete;

  /// Registers "transition", "reset" and "dead", after the bug manager's.
  void listen();
  void setLinks(PauseLinks links) { links_ = std::move(links); }

  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& pauseButton() const {
    return overlay_.button();
  }
  [[nodiscard]] const std::shared_ptr<engine::Group>& overlay() const { return overlay_.group(); }
  /// RESUME, MAIN MENU, OPTIONS, STORE.
  [[nodiscard]] const std::vector<std::shared_ptr<engine::Text>>& entries() const {
    return overlay_.entries();
  }
  [[nodiscard]] const std::shared_ptr<engine::Group>& results() const { return results_.group(); }
  /// Menu, store and replay.
  [[nodiscard]] const std::vector<std::shared_ptr<engine::DisplayObject>>& resultsButtons() const {
    return results_.buttons();
  }
  [[nodiscard]] const std::shared_ptr<engine::Group>& offer() const { return offer_.group(); }
  [[nodiscard]] const std::shared_ptr<engine::Text>& yes() const { return offer_.yes(); }
  [[nodiscard]] const std::shared_ptr<engine::Text>& no() const { return offer_.no(); }
  [[nodiscard]] const std::shared_ptr<engine::Group>& countdown() const {
    return offer_.countdown();
  }
  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& downArrow() const {
    return downArrow_;
  }
  /// The results' run coins and best-distance texts (the white faces).
  [[nodiscard]] const std::shared_ptr<engine::Text>& coinCount() const {
    return results_.coinCount();
  }
  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& coinIcon() const {
    return results_.coinIcon();
  }
  [[nodiscard]] const std::shared_ptr<engine::Text>& distance() const {
    return results_.distance();
  }
  [[nodiscard]] const std::shared_ptr<engine::Text>& best() const { return results_.best(); }
  [[nodiscard]] std::size_t bonusCoinsFlying() const { return results_.bonusCoinsFlying(); }

 private:
  enum class Route { resume, mainMenu, options, store, replay };
  struct Active {
    std::shared_ptr<engine::DisplayObject> object;
    Route route;
    bool stopsCelebration = false;
    engine::Subscription handler{};
  };

  void buildOverlay();
  void cleanUp();
  void pause();
  void onDead();
  void showResults();
  void armButtons(std::vector<Active> buttons);
  void disarmButtons();
  bool menuTouch(Active& button, const engine::TouchEvent& event);
  void runRoute(Route route);
  void resumeRoute();
  void mainMenuRoute();
  void optionsRoute();
  void closeOptions();
  void storeRoute();
  void returnFromStore();
  void reviveRoute();
  void rewindStep();
  void replayRoute();
  void rampStep();
  std::shared_ptr<engine::Rect> makeCover();
  void clearCover(const std::shared_ptr<engine::Rect>& cover, std::function<void()> whenClear);
  void fadeMusic(double volume);

  Foundation foundation_;
  const ScreenMetrics& screen_;
  PauseLinks links_;
  std::shared_ptr<SheetHandle> sheet_;
  PauseOverlay overlay_;
  ReviveOffer offer_;
  ResultsScreen results_;

  std::shared_ptr<engine::DisplayObject> downArrow_;
  engine::Subscription downArrowTouch_;
  engine::Subscription coverSwallow_;
  std::vector<Active> active_;
  DelayedCalls::Handle arming_;
  DelayedCalls::Handle buildLater_;
  DelayedCalls::Handle resultsLater_;
  bool storeOpen_ = false;
  int rewindCount_ = 0;
  engine::Subscription rewind_;
  double ease_ = 1;
  engine::Subscription ramp_;

  engine::Subscription exitStoreListener_;
  engine::Subscriptions busListeners_;
  engine::Subscription undo_;
};

}  // namespace game
