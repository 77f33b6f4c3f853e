// pauseMenu: everything that lies over a run: the pause button, the PAUSED
// overlay with RESUME, MAIN MENU, OPTIONS and STORE, the revive offer and the
// results screen after a death, and the routes out of a run (back to play,
// to the title, into the options or the store, into a new run).
//
// It acts only through its bus listeners, which listen() registers in this
// order: "transition", "reset", "dead" (the bug manager's come before, the
// HUD's after), and "exitStore" while it has the store open. 1000 ms after
// "transition" {game, complete}, and at once on "reset", the pause button
// and the overlay are built anew and the button fades in. The entry texts
// answer from 1000 ms after the overlay is shown, the results buttons from
// 1000 ms after the results are up; each release shows the touch blocker
// until its route hides it. Every object it removes it also forgets, and
// every removal may run twice. The other modules it drives are bound after
// construction (PauseLinks); an unbound link does nothing. Everything given
// must outlive it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation.h"
#include "QuarnelLib/QuarnelLib.h"
#include "VistraCamera/Camera.h"
#include "engine/Group.h"
#include "engine/Text.h"
#include "events/Manager.h"
#include "sheetPicker.h"
#include "touchBlocker.h"
#include "util/GameLedger.h"
#include "util/Loop.h"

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
  /// Registers "transition", "reset" and "dead", after the bug manager's.
  void listen();
  PauseMenu(const PauseMenu&) = delete;
  PauseMenu& operator=(const PauseMenu&) = delete;

  void setLinks(PauseLinks links) { links_ = std::move(links); }

  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& pauseButton() const {
    return pauseButton_;
  }
  [[nodiscard]] const std::shared_ptr<engine::Group>& overlay() const { return overlay_; }
  /// RESUME, MAIN MENU, OPTIONS, STORE.
  [[nodiscard]] const std::vector<std::shared_ptr<engine::Text>>& entries() const {
    return entries_;
  }
  [[nodiscard]] const std::shared_ptr<engine::Group>& results() const { return results_; }
  /// Menu, store and replay.
  [[nodiscard]] const std::vector<std::shared_ptr<engine::DisplayObject>>& resultsButtons() const {
    return resultsButtons_;
  }
  [[nodiscard]] const std::shared_ptr<engine::Group>& offer() const { return offer_; }
  [[nodiscard]] const std::shared_ptr<engine::Text>& yes() const { return yes_; }
  [[nodiscard]] const std::shared_ptr<engine::Text>& no() const { return no_; }
  [[nodiscard]] const std::shared_ptr<engine::Group>& countdown() const { return countdown_; }
  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& downArrow() const {
    return downArrow_;
  }
  /// The results' run coins and best-distance texts (the white faces).
  [[nodiscard]] const std::shared_ptr<engine::Text>& coinCount() const { return count_; }
  [[nodiscard]] const std::shared_ptr<engine::Text>& distance() const { return distance_; }
  [[nodiscard]] const std::shared_ptr<engine::Text>& best() const { return best_; }
  [[nodiscard]] std::size_t bonusCoinsFlying() const { return bonusCoins_.size(); }

 private:
  enum class Route { resume, mainMenu, options, store, replay };
  struct Active {
    std::shared_ptr<engine::DisplayObject> object;
    Route route;
    bool stopsCelebration = false;
    engine::Subscription handler{};
  };

  // The pause button, the overlay and their routes.
  void build();
  void cleanUp();
  void showPauseButton();
  void hidePauseButton();
  void pause();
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
  std::shared_ptr<engine::Rect> makeCover();
  void clearCover(const std::shared_ptr<engine::Rect>& cover, std::function<void()> whenClear);
  void moveOverlay(double centreY, double time, std::function<void()> onArrival = {});
  void moveResults(double y, double time);
  void fadeMusic(double volume);

  // The revive offer, the results screen and the replay.
  void onDead();
  void startOffer();
  void countdownTick(std::int64_t firing);
  void choose(bool revive);
  void endOffer();
  void revive();
  void rewindStep();
  void removeDimmer(double fadeTime);
  void buildResults();
  void celebrate(double distance);
  void landBonusCoin(int i);
  void stopCelebration();
  void replayRoute();
  void rampStep();

  [[nodiscard]] std::string font(const char* global) const;
  [[nodiscard]] std::shared_ptr<engine::DisplayObject> grab(
      const std::string& prefix, const std::shared_ptr<engine::Group>& parent = nullptr) const;
  [[nodiscard]] bool android() const { return foundation_.lib.platform.android; }
  void centreCountGroup();

  Foundation foundation_;
  const ScreenMetrics& screen_;
  PauseLinks links_;
  std::shared_ptr<SheetHandle> sheet_;

  std::shared_ptr<engine::DisplayObject> pauseButton_;
  engine::Subscription pauseListener_;
  std::shared_ptr<engine::Group> overlay_;
  std::vector<std::shared_ptr<engine::Text>> entries_;
  std::shared_ptr<engine::DisplayObject> downArrow_;
  engine::Subscription downArrowTouch_;
  engine::Subscription coverSwallow_;
  std::vector<Active> active_;
  DelayedCalls::Handle arming_;
  DelayedCalls::Handle buildLater_;
  bool storeOpen_ = false;

  std::shared_ptr<engine::Group> results_;
  std::shared_ptr<engine::Rect> backdrop_;
  engine::Subscription backdropSwallow_;
  std::array<engine::Subscription, 2> choiceTouches_;
  std::vector<std::shared_ptr<engine::DisplayObject>> resultsButtons_;
  DelayedCalls::Handle resultsLater_;

  std::shared_ptr<engine::Group> offer_;
  std::shared_ptr<engine::Group> countdown_;
  std::vector<std::shared_ptr<engine::Text>> countdownTexts_;
  std::shared_ptr<engine::Text> yes_;
  std::shared_ptr<engine::Text> no_;
  bool choicesOpen_ = false;
  bool offerOpen_ = false;
  int countdownNumber_ = 6;
  DelayedCalls::Handle countdownTimer_;
  DelayedCalls::Handle choicesLater_;
  std::shared_ptr<engine::Rect> dimmer_;
  std::optional<int> chargeChannel_;
  bool chargePlaying_ = false;
  int rewindCount_ = 0;
  engine::Subscription rewind_;

  std::shared_ptr<engine::Group> countGroup_;
  std::vector<std::shared_ptr<engine::Text>> countTexts_;
  std::shared_ptr<engine::Text> count_;
  std::shared_ptr<engine::DisplayObject> countCoin_;
  std::shared_ptr<engine::Text> distance_;
  std::shared_ptr<engine::Group> bestGroup_;
  std::shared_ptr<engine::Text> best_;
  double runCoins_ = 0;
  std::vector<engine::Tweens::Handle> celebrationTweens_;
  std::vector<std::shared_ptr<engine::DisplayObject>> bonusCoins_;
  std::vector<DelayedCalls::Handle> celebrationCalls_;

  double ease_ = 1;
  engine::Subscription ramp_;

  engine::Subscription exitStoreListener_;
  engine::Subscriptions busListeners_;
  engine::Subscription undo_;
};

}  // namespace game
