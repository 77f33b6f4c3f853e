// Flipbook: a sprite group that plays one named sequence of its factory's
// sequence sheet at a time, on the sequence's own timing and loop count (a
// frame lasts 500 / 30 ms in the game's sheets).
//
// Made empty and paused by SpriteFactory::newFlipbook. prepare() shows a
// sequence's first frame and holds it; play() plays the prepared sequence
// (one that has run out starts again); play(name) prepares and plays. Like
// every SheetSprite, the player's tick moves it while it plays.
#pragma once

#include <memory>
#include <string_view>

#include "engine/SheetSprite.h"

namespace engine {

class SpriteFactory;

class Flipbook final : public SheetSprite {
 public:
  /// Made by SpriteFactory::newFlipbook.
  Flipbook(std::shared_ptr<SpriteFactory> factory, const Clock& clock);

  /// Throws std::runtime_error for a name that is not a sequence of the sheet, or once the
  /// factory is disposed.
  void prepare(std::string_view sequence);
  using SheetSprite::play;
  void play(std::string_view sequence);

 private:
  std::shared_ptr<SpriteFactory> factory_;
};

}  // namespace engine
