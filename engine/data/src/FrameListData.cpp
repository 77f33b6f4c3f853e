/*
 * Converts a sprite frame list between JSON text and FrameListData. Reading walks a JsonField
 * cursor from the root down to each frame and stops with ArtDataError at the first field that is
 * missing or of the wrong kind; writing builds the same fields in a fixed order and hands them to
 * dumpStable().
 */
#include "engine/FrameListData.h"

#include "JsonField.h"

namespace engine {

using anim::JsonField;
using anim::OrderedJson;

namespace {

FrameListFrame readFrame(const JsonField& f) {
  return {.name = f.at("name").text(),
          .spriteColorRect = f.at("spriteColorRect").rect(),
          .textureRect = f.at("textureRect").rect(),
          .spriteSourceSize = f.at("spriteSourceSize").size(),
          .spriteTrimmed = f.at("spriteTrimmed").boolean(),
          .textureRotated = f.at("textureRotated").boolean()};
}

OrderedJson frameJson(const FrameListFrame& f) {
  return {{"name", f.name},
          {"spriteColorRect", anim::rectJson(f.spriteColorRect)},
          {"textureRect", anim::rectJson(f.textureRect)},
          {"spriteSourceSize", anim::sizeJson(f.spriteSourceSize)},
          {"spriteTrimmed", f.spriteTrimmed},
          {"textureRotated", f.textureRotated}};
}

}  // namespace

FrameListData readFrameList(std::string_view json, std::string_view fileName) {
  auto document = JsonField::parse(json, fileName);
  // The cursor refers to document rather than copying it, so document has to stay alive until the
  // last frame is read.
  JsonField root(document, fileName, "");
  FrameListData sheet{.texture = root.at("texture").text(), .frames = {}};
  root.at("frames").forEachItem([&](const JsonField& f) { sheet.frames.push_back(readFrame(f)); });
  return sheet;
}

std::string writeFrameList(const FrameListData& sheet) {
  OrderedJson frames = OrderedJson::array();
  for (const auto& f : sheet.frames) frames.push_back(frameJson(f));
  return anim::dumpStable({{"texture", sheet.texture}, {"frames", frames}});
}

}  // namespace engine
