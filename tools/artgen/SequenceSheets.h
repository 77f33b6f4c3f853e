// What the two sequence sheets hold: every sequence of the catalogue, in its order, with the
// picture each frame shows. Frames that must share a packed image name the same picture.
#pragma once

#include "SheetArt.h"

namespace artgen {

SequenceSheetArt animationSheet();
SequenceSheetArt titleSheet();

}  // namespace artgen
