// AnimationPlayer: the engine's animation player — sprite factories over
// sequence sheets, group factories of keyframe timelines, and the one clock
// that plays their flipbooks, sprites and views.
//
// The player registers a single tick listener on the engine's ticks when it
// is made (so it runs at its place in the frame, see Frame.h) and takes it
// off when it is destroyed. Each tick first moves every playing sheet sprite
// and flipbook, then every playing animation view, each list in the order
// made; something made during the tick is reached in the same tick with no
// time gone. A removed or dropped object leaves the lists.
//
// Resolution: with variants on, the sequence sheet module is the Engine's
// resolution variant ("@2", "@1_5"), the one its images use, falling back to
// the base module when that variant is missing.
// Items are drawn at base size whatever the module. The options may change
// until the first sequence sheet is loaded, never after.
//
// Lifetime: the Engine must outlive the player. Factories, views and sprites
// keep what they draw from alive by themselves; after the player is gone they
// no longer move.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/FrameEvent.h"
#include "engine/GroupFactory.h"
#include "engine/ResolutionVariants.h"
#include "engine/SequenceSheetData.h"
#include "engine/SheetSprite.h"
#include "engine/SpriteFactory.h"
#include "engine/SpriteSheets.h"

namespace engine {

class Engine;
class PlayerCore;

struct AnimationPlayerOptions {
  /// Whether sequence sheets come in the 1.5x and 2x variants.
  bool resolutionVariants = true;
};

class AnimationPlayer {
 public:
  explicit AnimationPlayer(Engine& engine, AnimationPlayerOptions options = {});
  AnimationPlayer(const AnimationPlayer&) = delete;
  AnimationPlayer& operator=(const AnimationPlayer&) = delete;

  /// A new factory for the sheet's base name ("spritesAnimations"). Throws when the module or
  /// its texture cannot be read.
  std::shared_ptr<SpriteFactory> spriteFactory(std::string_view sheet);
  /// Builds the group's sprite factory and loads every listed timeline at once, in list order;
  /// throws the loader's error for a module that cannot be read.
  std::shared_ptr<GroupFactory> groupFactory(GroupFactoryOptions options);
  /// A sheet sprite over any engine sheet's set, played on the player's clock.
  std::shared_ptr<SheetSprite> newSheetSprite(const SpriteSet& set, SheetArt art = {});
  /// The same for a SheetSprite subclass, made from (clock, set, art, extra...).
  template <std::derived_from<SheetSprite> Kind, typename... Extra>
  std::shared_ptr<Kind> newSheetSprite(const SpriteSet& set, SheetArt art, Extra&&... extra) {
    auto sprite = std::make_shared<Kind>(clock(), set, art, std::forward<Extra>(extra)...);
    track(sprite);
    return sprite;
  }
  /// Starts reading the timeline modules on a worker thread, for the group factories made later
  /// to take instead of reading them then; what they get, or throw, is the same.
  void prefetchTimelines(const std::vector<std::string>& names);
  /// Builds sheets of frame-list modules over the engine's textures.
  TextureSheetFactory& sheets();
  /// The Engine's resolution variant, or the base one without resolution variants.
  [[nodiscard]] const ResolutionVariant& resolution() const;
  /// Replaces the options given at construction; throws std::runtime_error once any sprite
  /// or group factory has loaded a sheet.
  void setOptions(AnimationPlayerOptions options);

 private:
  [[nodiscard]] const Clock& clock() const;
  void track(const std::shared_ptr<SheetSprite>& sprite);

  const ResolutionVariant& engineResolution_;
  std::shared_ptr<PlayerCore> core_;
  Subscription tick_;
};

}  // namespace engine
