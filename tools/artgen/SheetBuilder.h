// Draws, trims and packs a sheet at each of its resolutions and makes its data records.
#pragma once

#include <engine/FrameListData.h>
#include <engine/ResolutionVariants.h>
#include <engine/SequenceSheetData.h>

#include <string>
#include <vector>

#include "Bitmap.h"
#include "SheetArt.h"

namespace artgen {

struct BuiltSequenceSheet {
  std::string moduleName;  ///< "spritesAnimations@1_5"
  engine::SequenceSheetData data;
  Bitmap texture;
};

struct BuiltFrameList {
  std::string moduleName;  ///< "spritesBg@2x"
  engine::FrameListData data;
  Bitmap texture;
};

/// One sheet per resolution of engine::kResolutionVariants (sequence sheet suffixes), base first.
std::vector<BuiltSequenceSheet> buildSequenceSheets(const SequenceSheetArt& art,
                                                    const Palette& palette);

/// One sheet per resolution of engine::kResolutionVariants (image suffixes), base first. Every size
/// and place of a resolution is the base one times its factor, to a whole pixel.
std::vector<BuiltFrameList> buildFrameLists(const FrameListArt& art, const Palette& palette);

}  // namespace artgen
