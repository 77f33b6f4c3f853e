/*
 * Makes display objects from one loaded sheet and looks up its sequences. Lookups go through
 * loaded(), which throws once dispose() has released the sheet, while sheet() returns null
 * instead. Flipbooks are remembered weakly so that dispose() can take them off the display;
 * sprites from newItem() are not remembered and stay with the caller.
 */
#include "engine/SpriteFactory.h"

#include <stdexcept>

#include "PlayerCore.h"
#include "engine/Flipbook.h"

namespace engine {

SheetArt sequenceArt(const SequenceRecord& record) {
  const PixelRect& base = record.unscaledSpriteRect;
  if (record.frames.empty() || base.width <= 0 || base.height <= 0) return {};
  const SequenceFrame& first = record.frames.front();
  const PixelSize own = first.spriteTrimmed
                            ? PixelSize{first.textureRect.width, first.textureRect.height}
                            : first.spriteSourceSize;
  if (own.width <= 0 || own.height <= 0) return {};
  // Stretches the first frame to the unscaled size: a base 100 wide over a frame 50 wide gives
  // xScale 2.
  return {.xScale = static_cast<double>(base.width) / own.width,
          .yScale = static_cast<double>(base.height) / own.height,
          .xReference = record.xReference,
          .yReference = record.yReference};
}

// name_ has to be declared before sheet_, because members initialise in declaration order and the
// name is read before the pointer is moved away.
SpriteFactory::SpriteFactory(std::shared_ptr<PlayerCore> core, std::shared_ptr<LoadedSheet> sheet)
    : core_(std::move(core)), name_(sheet->name), sheet_(std::move(sheet)) {}

SpriteFactory::~SpriteFactory() = default;

const LoadedSheet& SpriteFactory::loaded() const {
  if (!sheet_) throw std::runtime_error("the sprite factory of " + name_ + " is disposed");
  return *sheet_;
}

std::shared_ptr<Flipbook> SpriteFactory::newFlipbook() {
  loaded();
  // shared_from_this() throws unless a shared_ptr already owns the factory.
  auto flipbook = std::make_shared<Flipbook>(shared_from_this(), core_->clock());
  std::erase_if(flipbooks_, [](const std::weak_ptr<Flipbook>& f) { return f.expired(); });
  flipbooks_.push_back(flipbook);
  core_->track(std::weak_ptr<SheetSprite>(flipbook));
  return flipbook;
}

std::shared_ptr<SheetSprite> SpriteFactory::newItem(std::string_view name) {
  const SequenceRecord& record = sequence(name);
  return std::make_shared<SheetSprite>(core_->clock(), record.set, sequenceArt(record));
}

const SequenceRecord& SpriteFactory::sequence(std::string_view name) const {
  const auto& records = sequences();
  auto found = records.find(std::string(name));
  if (found == records.end())
    throw std::runtime_error(std::string(name) + " is not a sequence of " + name_);
  return found->second;
}

const std::map<std::string, SequenceRecord>& SpriteFactory::sequences() const {
  return loaded().loaded.setInfo;
}

std::shared_ptr<SpriteSheet> SpriteFactory::sheet() const {
  return sheet_ ? sheet_->loaded.sheet : nullptr;
}

double SpriteFactory::pixelsPerUnit() const {
  return loaded().pixelsPerUnit;
}

void SpriteFactory::dispose() {
  // The loop runs over a moved-out list, so a removal that reaches back into flipbooks_ can't
  // disturb it.
  auto made = std::move(flipbooks_);
  flipbooks_.clear();
  for (const auto& weak : made)
    if (auto flipbook = weak.lock()) flipbook->removeSelf();
  sheet_.reset();
}

}  // namespace engine
