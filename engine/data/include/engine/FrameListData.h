// FrameListData: the data of a frame-list sheet module — one packed texture of
// single images, each under its file name.
//
// File format (keys in this order):
//   { "texture": "spritesBg.png",
//     "frames": [ { "name": "arrow.png",
//                   "spriteColorRect": {"x", "y", "width", "height"},
//                   "textureRect": {"x", "y", "width", "height"},
//                   "spriteSourceSize": {"width", "height"},
//                   "spriteTrimmed": true, "textureRotated": false } ] }
// All values are whole pixels of the module's own texture. A frame's number is
// its place in the list, counted from 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ArtData.h"

namespace engine {

struct FrameListFrame {
  std::string name;
  PixelRect spriteColorRect;
  PixelRect textureRect;
  PixelSize spriteSourceSize;
  bool spriteTrimmed = true;
  bool textureRotated = false;
  bool operator==(const FrameListFrame&) const = default;
};

struct FrameListData {
  std::string texture;
  std::vector<FrameListFrame> frames;
  bool operator==(const FrameListData&) const = default;
};

/// Throws ArtDataError naming `fileName` and the field on bad data.
FrameListData readFrameList(std::string_view json, std::string_view fileName);
std::string writeFrameList(const FrameListData& sheet);

}  // namespace engine
