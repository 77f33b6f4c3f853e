/*
 * Gives callers one object for playing sheet animations, with nearly all the work passed to a
 * shared PlayerCore. The constructor hooks the core to the engine's ticks, and the factories made
 * here hold the core too, so they do not depend on this object staying alive.
 */
#include "engine/AnimationPlayer.h"

#include "PlayerCore.h"
#include "engine/Engine.h"

namespace engine {

namespace {

// PlayerCore keeps the address of the result, so it must refer to something lasting and not to the
// by-value options.
const ResolutionVariant& resolutionFor(AnimationPlayerOptions options,
                                       const ResolutionVariant& engineResolution) {
  return options.resolutionVariants ? engineResolution : kResolutionVariants.front();
}

}  // namespace

// core_ is built from engineResolution_ and tick_ from core_, so the members must be declared in
// that order. The tick callback captures the core and not this object.
AnimationPlayer::AnimationPlayer(Engine& engine, AnimationPlayerOptions options)
    : engineResolution_(engine.resolution()),
      core_(std::make_shared<PlayerCore>(engine.clock(), engine.textures(), engine.resources(),
                                         resolutionFor(options, engineResolution_))),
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

void AnimationPlayer::prefetchTimelines(const std::vector<std::string>& names) {
  core_->prefetchTimelines(names);
}

TextureSheetFactory& AnimationPlayer::sheets() {
  return core_->sheetFactory();
}

const ResolutionVariant& AnimationPlayer::resolution() const {
  return core_->resolution();
}

// Has to come before the first sheet loads, because the core throws after that.
void AnimationPlayer::setOptions(AnimationPlayerOptions options) {
  core_->setResolution(resolutionFor(options, engineResolution_));
}

}  // namespace engine
