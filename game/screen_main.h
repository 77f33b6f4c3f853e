// screen_main: builds the title scene once, when the splash hands over, and
// keeps it for the application's life.
//
// Making it, in this order: starts the camera (motion ease 1), grows the
// logo in, starts the ambient buzz on buzzChannel after buzzDelay (sound
// effects on), makes the more-games page and the title menu (its group at y
// screenBottom), starts the seated man's talking, lays a black cover over all
// of it, builds the back yard (five colour bands locked on x, eighteen tile
// strips locked on y, six conveyor items handed to the scenery conveyor),
// seats the man in the title group, fades the cover out over coverTime, puts
// the camera stage stageDrop below screenBottom and starts the title music.
// When the cover is gone the stage and the title group rise to 0 and the logo
// to logoExitY, over riseTime after riseDelay, while the buzz fades out over
// riseTime. When the rise ends the buzz (when it was started) is released,
// its channel set back to volume 1, and the logo removed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Foundation.h"
#include "engine/AnimationView.h"
#include "engine/Shapes.h"
#include "view/logo.h"
#include "view/moreGames.h"
#include "view/title.h"

namespace game {

/// The neighbours the scene builder calls; each is set once its module exists, and an unset
/// one does nothing.
struct TitleSceneLinks {
  /// A view of "timeline_logo" of the "title" animation group.
  std::function<std::shared_ptr<engine::AnimationView>()> logoView{};
  /// Prepares the seated man's voice lines and starts his periodic talking.
  std::function<void()> startSeatedTalking{};
  /// Builds the seated man and gives his group.
  std::function<std::shared_ptr<engine::DisplayObject>()> seatedMan{};
  /// Hands the conveyor items, in order, to the scenery conveyor.
  std::function<void(const std::vector<std::shared_ptr<engine::DisplayObject>>&)> scenery{};
};

class TitleScene {
 public:
  static constexpr double propsSpan = 10203;  ///< content units before a sparse prop returns
  static constexpr double coverTime = 1500;   ///< milliseconds
  static constexpr double riseDelay = 300;    ///< milliseconds
  static constexpr double riseTime = 1500;    ///< milliseconds
  static constexpr double buzzDelay = 50;     ///< milliseconds
  static constexpr double stageDrop = 25;     ///< content units below screenBottom at the start
  static constexpr double logoExitY = -200;   ///< where the logo rises to
  static constexpr int buzzChannel = 3;

  struct Options {
    const Foundation& foundation;
    MoreGamesPage::Options moreGames;
    StorePanel store{};
    TitleSceneLinks links{};
    TitleLinks menuLinks{};
  };

  /// Builds the scene at once; everything given must outlive it.
  explicit TitleScene(Options options);
  TitleScene(const TitleScene&) = delete;
  TitleScene& operator=(const TitleScene&) = delete;

  [[nodiscard]] TitleMenu& menu() { return menu_; }
  [[nodiscard]] MoreGamesPage& moreGames() { return moreGames_; }
  /// The strips in the order made.
  [[nodiscard]] const std::vector<std::shared_ptr<TileStrip>>& strips() const { return strips_; }
  /// The conveyor items in the order made.
  [[nodiscard]] const std::vector<std::shared_ptr<engine::DisplayObject>>& items() const {
    return items_;
  }
  /// The logo until it has left; null after.
  [[nodiscard]] const std::optional<TitleLogo>& logo() const { return logo_; }
  [[nodiscard]] const std::shared_ptr<engine::Rect>& cover() const { return cover_; }

 private:
  static bool startCamera(Camera& camera);
  std::optional<TitleLogo> makeLogo(const TitleSceneLinks& links);
  void startBuzz();
  void buildBands();
  void buildStrips();
  void buildItems();
  void reveal();
  void logoGone();

  QuarnelLib& lib_;
  Camera& camera_;
  bool cameraStarted_;  ///< the camera starts before anything of the scene is made
  std::shared_ptr<SheetHandle> sheet_;
  std::optional<TitleLogo> logo_;
  bool buzzStarted_ = false;
  engine::SoundHandle buzz_;
  MoreGamesPage moreGames_;
  TitleMenu menu_;
  std::shared_ptr<engine::Rect> cover_;
  std::vector<std::shared_ptr<TileStrip>> strips_;
  std::vector<std::shared_ptr<engine::DisplayObject>> items_;
};

}  // namespace game
