// SpriteFactory: the sprites of one sequence sheet — flipbooks that play its
// named sequences, and the still items that timeline views place and turn.
//
// Made by the AnimationPlayer for a sheet's base name. Every factory of one
// sheet draws from one loaded module, shared by use count: disposing a
// factory releases its share only, and the module (with its sheet) is
// destroyed when the last factory lets go. Sprites appear at base size: each
// sequence is scaled so that its first frame covers its unscaledSpriteRect in
// content units.
//
// dispose() removes every flipbook the factory made and releases its share;
// afterwards making sprites raises std::runtime_error. A second dispose()
// does nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SequenceSheet.h"
#include "engine/SheetSprite.h"

namespace engine {

class Flipbook;
class PlayerCore;
struct LoadedSheet;

/// How a sequence's frames are drawn so that they cover its base size.
[[nodiscard]] SheetArt sequenceArt(const SequenceRecord& record);

class SpriteFactory : public std::enable_shared_from_this<SpriteFactory> {
 public:
  /// Made by AnimationPlayer::spriteFactory.
  SpriteFactory(std::shared_ptr<PlayerCore> core, std::shared_ptr<LoadedSheet> sheet);
  ~SpriteFactory();
  SpriteFactory(const SpriteFactory&) = delete;
  SpriteFactory& operator=(const SpriteFactory&) = delete;

  [[nodiscard]] const std::string& sheetName() const { return name_; }
  /// Paused and empty until a sequence is prepared.
  std::shared_ptr<Flipbook> newFlipbook();
  /// A sprite holding the sequence's first frame; not moved by the player's clock.
  std::shared_ptr<SheetSprite> newItem(std::string_view sequence);
  /// Throws std::runtime_error for a name that is not a sequence of the sheet.
  [[nodiscard]] const SequenceRecord& sequence(std::string_view name) const;
  [[nodiscard]] const std::map<std::string, SequenceRecord>& sequences() const;
  /// The engine sheet of the loaded module; null once disposed.
  [[nodiscard]] std::shared_ptr<SpriteSheet> sheet() const;
  [[nodiscard]] double pixelsPerUnit() const;

  void dispose();
  [[nodiscard]] bool isDisposed() const { return !sheet_; }

 private:
  const LoadedSheet& loaded() const;

  std::shared_ptr<PlayerCore> core_;
  std::string name_;
  std::shared_ptr<LoadedSheet> sheet_;
  std::vector<std::weak_ptr<Flipbook>> flipbooks_;
};

}  // namespace engine
