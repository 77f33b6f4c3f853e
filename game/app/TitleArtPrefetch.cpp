/*
 * One ordered list of image names drives the work: the constructor starts the decoding and fills
 * the list, then a frame function walks it with readied_ as its cursor, loading at most one image
 * a frame.
 */
#include "app/TitleArtPrefetch.h"

#include "engine/ArtData.h"
#include "timeline.h"

namespace game {

TitleArtPrefetch::TitleArtPrefetch(QuarnelLib& lib) : lib_(lib) {
  engine::Engine& engine = lib_.engine;
  const auto sequenceSheetTexture = [&](const std::string& sheet) {
    const std::string variant = sheet + std::string(lib_.animation.resolution().sheetSuffix);
    return (engine.resources().contains(engine::artFileName(variant)) ? variant : sheet) + ".png";
  };
  images_ = {sequenceSheetTexture("spritesTitle"), "spritesBg" + lib_.screen.suffix + ".png",
             sequenceSheetTexture("spritesAnimations")};
  engine.textures().prefetch(images_);
  lib_.music.prefetchBackground();
  for (AnimationGroup group : {AnimationGroup::title, AnimationGroup::bugs})
    lib_.animation.prefetchTimelines(timelineNames(group, lib_.registry));
  const std::vector<std::string> images = engine.textures().prefetchVariants(
      {"png_lightDirt.png", "png_grassDirt.png", "png_splat1.png", "png_splat2.png",
       "png_splat3.png", "png_dirtArrow.png", "png_pinkHouse.png", "png_greenHouse.png",
       "png_yellowHouse.png", "png_lawnShade.png", "png_titleRibbon.png", "png_labelBand.png"});
  images_.insert(images_.end(), images.begin(), images.end());
  eachFrame_ = engine.ticks().add([this](const engine::FrameEvent&) { readyNextImage(); });
}

void TitleArtPrefetch::readyNextImage() {
  if (readied_ == images_.size()) return;
  engine::Engine& engine = lib_.engine;
  const std::string& image = images_[readied_];
  // An image still decoding holds the cursor, so the ones after it wait too, even if they are
  // done.
  if (engine.textures().decoding(image)) return;
  if (auto texture = engine.textures().load(image)) engine.renderer().prepare(*texture);
  // Moves on even when the load gave no texture, so one failed image does not hold up the rest.
  ++readied_;
}

}  // namespace game
