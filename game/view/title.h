// title: the title menu, the menu layer of the title scene, and the moves
// between the title, its panels and play.
//
// The title group holds STORE, OPTIONS and MORE GAMES, the help and
// leaderboard icons and the dirt arrow; the down arrow starts on the
// display's root, 60 units above the visible area, and joins the group at
// the first touch that acts. Every control acts on the touch phase "ended"
// only and swallows every phase. The leaderboard icon shows the leaderboards
// and moves nothing; every other control first puts the camera stage at the
// back of the display, runs its move, then shows the touch blocker, which is
// hidden again when the move has arrived. Every move eases in and out:
//   upper panel (options, help; more games on iOS): stage and title group
//     down to screenTop + screenHeight + 40, the panel from screenY - 500 to
//     screenY, 1500 ms; the down arrow remembers the panel;
//   more games elsewhere: stage and title down; the page opens on arrival;
//   store: store and title group up to screenTop - screenHeight in 1350 ms,
//     the stage to -screenHeight in 1500 ms; on arrival the title listens for
//     "exitStore" and the store takes its own drag touches;
//   back (the down arrow, or "exitStore"): everything back to 0 in 1500 ms,
//     the panel back to screenY - 500;
//   run start (the dirt arrow): the seated man stops talking, the camera pans
//     one screen right in 2000 ms and the title group slides off in 2100 ms.
//     When the pan ends the man is built at (screenLeft, 0.6 screenBottom)
//     on the main layer, the camera's tracking point is set, "begin" and
//     "transition" (game, complete) are sent, and 100 ms later the title's
//     animations are dropped, the man tracked and the start ramp added to
//     the frame loop. The ramp eases the camera's motion ease from 1000 down
//     by a tenth of its distance to 1 each frame; at 1.2 or less it hides the
//     blocker, sets the ease to 1, spends one boost when one is owned and
//     removes itself.
// goHome() jumps back from play while the pause overlay covers the screen.
// The group and its panels live for the application's life; everything given
// must outlive the menu.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation.h"
#include "engine/Group.h"
#include "engine/TouchEvent.h"
#include "view/help.h"
#include "view/moreGames.h"
#include "view/options.h"

namespace game {

/// The neighbours the title menu calls that are made after it or apart from it; each is set
/// once its module exists, and an unset one does nothing.
struct TitleLinks {
  std::function<void()> showLeaderboard{};
  std::function<void()> stopTalking{};
  std::function<void()> prepareGame{};
  /// Drops the "title" animation group's factory.
  std::function<void()> cleanTitleAnimations{};
  /// Puts the scenery conveyor's houses back.
  std::function<void()> resetScenery{};
  /// Prepares the man for a run and gives his view group.
  std::function<std::shared_ptr<engine::DisplayObject>()> initDude{};
};

/// The store screen as the title menu moves it: its group, and its scrolling by the group's
/// own touches, on while the subscription lasts.
struct StorePanel {
  std::shared_ptr<engine::Group> group;
  std::function<engine::Subscription()> scroll;
};

class TitleMenu {
 public:
  static constexpr double moveTime = 1500;       ///< milliseconds of a panel move
  static constexpr double storeMoveTime = 1350;  ///< milliseconds of the store's rise
  static constexpr double panTime = 2000;        ///< milliseconds of the run start's pan
  static constexpr double startEase = 1000;      ///< the start ramp's first motion ease

  struct Options {
    const Foundation& foundation;
    MoreGamesPage& moreGames;
    StorePanel store{};
  };

  explicit TitleMenu(Options options);

  /// The touch handler of every control; acts on "ended" only and always answers true.
  bool touch(std::string_view name, engine::TouchPhase phase);
  void goHome();

  TitleLinks links;

  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }
  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& downArrow() const {
    return downArrow_;
  }
  /// The control of that name, or null.
  [[nodiscard]] std::shared_ptr<engine::DisplayObject> control(std::string_view name) const;
  /// The panel a back move closes when the down arrow is touched.
  [[nodiscard]] const std::string& downArrowFrom() const { return from_; }
  /// The upper panel of that name, built on first use.
  std::shared_ptr<engine::Group> panel(std::string_view name);

 private:
  void listen(const std::shared_ptr<engine::DisplayObject>& control, std::string name);
  void act(std::string_view name);
  void openUpperPanel(const std::string& name);
  void openStore();
  void openMoreGames();
  void back(std::string_view name);
  void startRun();
  void runStarted();
  void rampStep();
  void tween(const std::shared_ptr<engine::DisplayObject>& target, engine::TweenOptions options);
  template <typename Function>
  void call(const Function& function) {
    if (function) function();
  }

  QuarnelLib& lib_;
  Manager& bus_;
  Loop& loop_;
  GameLedger& ledger_;
  Camera& camera_;
  TouchBlocker& blocker_;
  MoreGamesPage& moreGames_;
  StorePanel store_;
  std::shared_ptr<SheetHandle> sheet_;
  std::shared_ptr<engine::Group> group_;
  std::vector<std::pair<std::string, std::shared_ptr<engine::DisplayObject>>> controls_;
  engine::Subscriptions touches_;
  std::shared_ptr<engine::DisplayObject> downArrow_;
  std::string from_;
  std::optional<OptionsPanel> options_;
  std::optional<HelpPanel> help_;
  engine::Subscription exitStore_;
  engine::Subscription storeScroll_;
  engine::Subscription ramp_;
  double ease_ = 1;
};

}  // namespace game
