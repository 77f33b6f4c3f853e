// ResolutionVariants: the resolutions the art comes in, and how each kind of
// file names them.
//
// The art is drawn at 1x, 1.5x and 2x the content size. An image or a
// frame-list sheet marks its variant with a suffix after the base name
// ("png_a@2x.png", "spritesBg@1_5x.json"); a sequence sheet's module with a
// shorter one ("spritesAnimations@2.json"). The engine picks one variant at
// start from the configured image suffixes (Config.h); the art generator
// writes every one of them.
#pragma once

#include <array>
#include <string_view>

namespace engine {

struct ResolutionVariant {
  std::string_view imageSuffix;  ///< of images and frame-list sheets
  std::string_view sheetSuffix;  ///< of sequence sheet modules
  double pixelsPerUnit;          ///< art pixels per content unit
};

/// Every variant, the base resolution first.
inline constexpr std::array<ResolutionVariant, 3> kResolutionVariants{
    {{"", "", 1}, {"@1_5x", "@1_5", 1.5}, {"@2x", "@2", 2}}};

}  // namespace engine
