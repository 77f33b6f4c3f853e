#include "engine/AnimationPlayer.h"

#include "PlayerCore.h"
#include "engine/Engine.h"
#include "engine/FrameListData.h"

namespace engine {

const SheetResolution& sequenceSheetResolution(double contentScale) {
  // The image suffixes and the sequence sheet suffixes are listed in the same order.
  const std::string_view imageVariant = imageSuffix(contentScale);
  for (std::size_t i = 0; i < kFrameListResolutions.size(); ++i)
    if (kFrameListResolutions[i].suffix == imageVariant) return kSequenceSheetResolutions[i];
  return kSequenceSheetResolutions.front();
}

namespace {

const SheetResolution& resolutionFor(AnimationPlayerOptions options, double contentScale) {
  return options.resolutionVariants ? sequenceSheetResolution(contentScale)
                                    : kSequenceSheetResolutions.front();
}

}  // namespace

AnimationPlayer::AnimationPlayer(Engine& engine, AnimationPlayerOptions options)
    : contentScale_(engine.contentScale()),
      core_(std::make_shared<PlayerCore>(engine.clock(), engine.textures(),
                                         engine.resources().folder(),
                                         resolutionFor(options, contentScale_))),
      tick_(engine.ticks().add([core = core_](const FrameEvent&) { core->tick(); })) {}

std::shared_ptr<SpriteFactory> AnimationPlayer::spriteFactory(std::string_view sheet) {
  return std::make_shared<SpriteFactory>(core_, core_->sheet(sheet));
}

std::shared_ptr<GroupFactory> AnimationPlayer::groupFactory(GroupFactoryOptions options) {
  return std::make_shared<GroupFactory>(core_, std::move(options));
}

std::shared_ptr<SheetSprite> AnimationPlayer::newSheetSprite(const SpriteSet& set, SheetArt art) {
  return newSheetSprite<SheetSprite>(set, art);
}

const Clock& AnimationPlayer::clock() const {
  return core_->clock();
}

void AnimationPlayer::track(const std::shared_ptr<SheetSprite>& sprite) {
  core_->track(sprite);
}

TextureSheetFactory& AnimationPlayer::sheets() {
  return core_->sheetFactory();
}

const SheetResolution& AnimationPlayer::resolution() const {
  return core_->resolution();
}

void AnimationPlayer::setOptions(AnimationPlayerOptions options) {
  core_->setResolution(resolutionFor(options, contentScale_));
}

}  // namespace engine
