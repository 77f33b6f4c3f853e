// A resource folder with a small sequence sheet ("sheet", with its "@2"
// variant drawn at twice the pixels) and timeline modules written at test
// time, and an engine on the fake clock that reads it.
#pragma once

#include <string>
#include <vector>

#include "TextureFixture.h"
#include "anim/TimelineBuilders.h"
#include "engine/AnimationPlayer.h"
#include "engine/Engine.h"
#include "engine/SequenceSheetData.h"
#include "engine/TimelineData.h"

namespace engine::testing {

/// "arm" (one trimmed frame), "bee" (four frames, repeating) and "talk" (three frames, played
/// once), each frame `k` pixels per base pixel.
inline SequenceSheetData sheetAt(int k, const std::string& texture) {
  auto sequence = [k](std::string name, int start, int count, int loops, PixelRect image,
                      PixelSize source, PixelPoint trim) {
    SequenceData s{.name = name,
                   .startFrame = start,
                   .frameCount = count,
                   .loopCount = loops,
                   .xReference = 0,
                   .yReference = -3.0 * k,
                   .spriteSourceSize = {source.width * k, source.height * k},
                   .unscaledSpriteRect = {0, 0, image.width, image.height}};
    for (int i = 0; i < count; ++i) {
      s.frames.push_back({.name = name + "-" + std::to_string(i + 1),
                          .spriteColorRect = {trim.x * k, trim.y * k},
                          .textureRect = {(image.x + i * image.width) * k, image.y * k,
                                          image.width * k, image.height * k},
                          .spriteSourceSize = s.spriteSourceSize,
                          .spriteTrimmed = trim.x != 0});
    }
    return s;
  };
  return {.texture = texture,
          .sequences = {sequence("arm", 1, 1, 1, {0, 0, 10, 20}, {12, 22}, {1, 1}),
                        sequence("bee", 2, 4, 0, {0, 20, 8, 8}, {8, 8}, {0, 0}),
                        sequence("talk", 6, 3, 1, {0, 28, 8, 8}, {8, 8}, {0, 0})}};
}

/// A timeline of one layer holding `item` still over all its frames.
inline TimelineData stillTimeline(int frames, const std::string& item = "arm") {
  return timeline(frames, {layerOf({keyframe(1, frames, TweenType::none, {still(item)})})});
}

/// The base "sheet" module and its "@2" variant with their textures.
inline void writeSheetModules(const TextureFolder& folder) {
  folder.writePng("sheet.png", 64, 64);
  folder.writePng("sheet@2.png", 128, 128);
  writeArtFile(folder.path(), "sheet", writeSequenceSheet(sheetAt(1, "sheet.png")));
  writeArtFile(folder.path(), "sheet@2", writeSequenceSheet(sheetAt(2, "sheet@2.png")));
}

/// Settings for an engine whose window gives this many device pixels per content unit.
inline Settings settingsAt(const TextureFolder& folder, double pixelsPerUnit) {
  Settings settings;
  settings.resourceFolder = folder.path();
  settings.windowWidth = static_cast<int>(320 * pixelsPerUnit);
  settings.windowHeight = static_cast<int>(480 * pixelsPerUnit);
  return settings;
}

class AnimationFixture : public ::testing::Test {
 protected:
  AnimationFixture() { writeSheetModules(folder); }

  void writeTimelineModule(const std::string& name, const TimelineData& data) const {
    writeArtFile(folder.path(), name, writeTimeline(data));
  }

  /// Runs n engine frames of 1000 / 30 ms.
  void stepFrames(int n) {
    for (int i = 0; i < n; ++i) engine.stepFrame();
  }

  TextureFolder folder;
  Engine engine{settingsAt(folder, 1)};
  AnimationPlayer player{engine};
};

}  // namespace engine::testing
