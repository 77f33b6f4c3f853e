/*
 * Converts a sheet of animation sequences between JSON text and SequenceSheetData. Reading nests
 * forEachItem() calls, from sheet to sequence to frame, and appends in list order; the first bad
 * field throws ArtDataError and no partial sheet is returned. Writing mirrors that nesting and
 * leaves the text form to dumpStable().
 */
#include "engine/SequenceSheetData.h"

#include "JsonField.h"

namespace engine {

using anim::JsonField;
using anim::OrderedJson;

namespace {

// Unlike in a frame list, spriteColorRect holds only x and y here; a width or height in the file
// is ignored, and frameJson() writes none.
SequenceFrame readFrame(const JsonField& f) {
  return {.name = f.at("name").text(),
          .spriteColorRect = f.at("spriteColorRect").point(),
          .textureRect = f.at("textureRect").rect(),
          .spriteSourceSize = f.at("spriteSourceSize").size(),
          .spriteTrimmed = f.at("spriteTrimmed").boolean()};
}

SequenceData readSequence(const JsonField& s) {
  // The initialisers run in the order written, so of several bad fields the first in this list is
  // the one reported; frames starts empty and is filled below.
  SequenceData sequence{.name = s.at("name").text(),
                        .startFrame = s.at("startFrame").wholeAtLeast(1),
                        .frameCount = s.at("frameCount").wholeAtLeast(1),
                        .frameRate = s.at("frameRate").number(),
                        .loopCount = s.at("loopCount").wholeAtLeast(0),
                        .xReference = s.at("xReference").number(),
                        .yReference = s.at("yReference").number(),
                        .spriteSourceSize = s.at("spriteSourceSize").size(),
                        .unscaledSpriteRect = s.at("unscaledSpriteRect").rect(),
                        .frames = {},
                        .skip = s.at("skip").boolean()};
  // number() also accepts zero and negatives, so the rate is tested separately: 0 and -12 fail,
  // 0.5 passes.
  if (sequence.frameRate <= 0) s.at("frameRate").fail("expected a positive number");
  s.at("frames").forEachItem([&](const JsonField& f) { sequence.frames.push_back(readFrame(f)); });
  return sequence;
}

OrderedJson frameJson(const SequenceFrame& f) {
  return {{"name", f.name},
          {"spriteColorRect", anim::pointJson(f.spriteColorRect)},
          {"textureRect", anim::rectJson(f.textureRect)},
          {"spriteSourceSize", anim::sizeJson(f.spriteSourceSize)},
          {"spriteTrimmed", f.spriteTrimmed}};
}

OrderedJson sequenceJson(const SequenceData& s) {
  // Starting from array() makes a sequence without frames write [], which forEachItem() accepts; a
  // default-made value would be null.
  OrderedJson frames = OrderedJson::array();
  for (const auto& f : s.frames) frames.push_back(frameJson(f));
  return {{"name", s.name},
          {"startFrame", s.startFrame},
          {"frameCount", s.frameCount},
          {"frameRate", anim::finite(s.frameRate)},
          {"loopCount", s.loopCount},
          {"xReference", anim::finite(s.xReference)},
          {"yReference", anim::finite(s.yReference)},
          {"spriteSourceSize", anim::sizeJson(s.spriteSourceSize)},
          {"unscaledSpriteRect", anim::rectJson(s.unscaledSpriteRect)},
          {"frames", frames},
          {"skip", s.skip}};
}

}  // namespace

SequenceSheetData readSequenceSheet(std::string_view json, std::string_view fileName) {
  auto document = JsonField::parse(json, fileName);
  JsonField root(document, fileName, "");
  SequenceSheetData sheet{.texture = root.at("texture").text(), .sequences = {}};
  root.at("sequences").forEachItem([&](const JsonField& s) {
    sheet.sequences.push_back(readSequence(s));
  });
  return sheet;
}

std::string writeSequenceSheet(const SequenceSheetData& sheet) {
  OrderedJson sequences = OrderedJson::array();
  for (const auto& s : sheet.sequences) sequences.push_back(sequenceJson(s));
  return anim::dumpStable({{"texture", sheet.texture}, {"sequences", sequences}});
}

}  // namespace engine
