// SequenceSheetData: the data of a sequence sheet module — one packed texture
// whose frames are grouped into named sequences (single pictures and flipbooks).
//
// File format (keys in this order):
//   { "texture": "spritesAnimations.png",
//     "sequences": [ { "name": "arm_side", "startFrame": 1, "frameCount": 1,
//                      "frameRate": 30, "loopCount": 1,
//                      "xReference": 0.5, "yReference": -3,
//                      "spriteSourceSize": {"width", "height"},
//                      "unscaledSpriteRect": {"x", "y", "width", "height"},
//                      "frames": [ { "name": "arm_side-1",
//                                    "spriteColorRect": {"x", "y"},
//                                    "textureRect": {"x", "y", "width", "height"},
//                                    "spriteSourceSize": {"width", "height"},
//                                    "spriteTrimmed": true } ],
//                      "skip": false } ] }
// Sizes and places are whole pixels of the module's own texture, except
// `unscaledSpriteRect` (base pixels, that is content units) and the
// references (half-pixel steps, as offsets from the source rectangle's
// centre). The sheet's frame list is the sequences' frames joined in order;
// `startFrame` counts from 1 in that list. Reading checks types and that every
// size is positive; the relations between sequences are the checker's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ArtData.h"

namespace engine {

struct SequenceFrame {
  std::string name;
  PixelPoint spriteColorRect;
  PixelRect textureRect;
  PixelSize spriteSourceSize;
  bool spriteTrimmed = true;
  bool operator==(const SequenceFrame&) const = default;
};

struct SequenceData {
  std::string name;
  int startFrame = 1;
  int frameCount = 1;
  double frameRate = 30;
  int loopCount = 1;  ///< 0 repeats without end, 1 plays once
  double xReference = 0;
  double yReference = 0;
  PixelSize spriteSourceSize;
  PixelRect unscaledSpriteRect;
  std::vector<SequenceFrame> frames;
  bool skip = false;
  bool operator==(const SequenceData&) const = default;
};

struct SequenceSheetData {
  std::string texture;
  std::vector<SequenceData> sequences;
  bool operator==(const SequenceSheetData&) const = default;
};

/// Throws ArtDataError naming `fileName` and the field on bad data.
SequenceSheetData readSequenceSheet(std::string_view json, std::string_view fileName);
std::string writeSequenceSheet(const SequenceSheetData& sheet);

}  // namespace engine
