// SequenceSheet: a loaded sequence sheet module — builds the engine sheet from
// the module's texture and frame list, and one sequence record per sequence
// for the animation player.
//
// Lifecycle: before load() there is no sheet and no records. load() builds
// a new sheet and new records and keeps them; a second load() replaces the
// module's references without disposing the earlier sheet, which its holders
// keep using. destroy() disposes the latest sheet and forgets both; with
// nothing loaded it does nothing. A texture that cannot be read fails load()
// before any record exists and leaves the module as it was.
//
// A backend provides SpriteSheetFactory: it turns a texture file of the
// resource folder and the frame records into a drawable sheet.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/SequenceSheetData.h"

namespace engine {

class SpriteSheet {
 public:
  virtual ~SpriteSheet() = default;
  virtual void dispose() = 0;
};

class SpriteSheetFactory {
 public:
  virtual ~SpriteSheetFactory() = default;
  /// Frames are numbered from 1 in list order. Throws std::runtime_error when the texture
  /// cannot be read.
  virtual std::shared_ptr<SpriteSheet> build(const std::string& textureFile,
                                             std::span<const SequenceFrame> frames) = 0;
};

/// Milliseconds a named sequence takes: frameCount / frameRate x 500, so each frame lasts
/// 500 / frameRate ms (16.67 ms at 30 frames per second).
double sequencePlayTime(int frameCount, double frameRate);

struct NamedSequence {
  std::string name;
  int startFrame = 1;  ///< within the set
  int frameCount = 1;
  double playTime = 0;  ///< milliseconds
  int loopCount = 1;    ///< 0 repeats without end, 1 plays once
};

/// A run of consecutive sheet frames holding one named sequence over all of them.
struct SpriteSet {
  std::shared_ptr<SpriteSheet> sheet;
  int startFrame = 1;  ///< in the sheet's frame list, from 1
  int frameCount = 1;
  NamedSequence sequence;
};

struct SequenceRecord {
  SpriteSet set;
  double xReference = 0;
  double yReference = 0;
  PixelSize spriteSourceSize;
  PixelRect unscaledSpriteRect;
  std::vector<SequenceFrame> frames;
  double frameRate = 30;
  int frameCount = 1;
  double fpss = 0.03;  ///< frames per millisecond
  int startFrame = 1;
};

struct NoShapes {};

struct SheetLoadResult {
  std::shared_ptr<SpriteSheet> sheet;
  std::map<std::string, SequenceRecord> setInfo;
  std::map<std::string, NoShapes> shapes;
};

/// The record of one sequence cut from the sheet; nothing when its skip flag is set.
std::optional<SequenceRecord> buildSequence(const std::shared_ptr<SpriteSheet>& sheet,
                                            const SequenceData& sequence);

class SequenceSheet {
 public:
  /// The factory must outlive the module.
  SequenceSheet(SequenceSheetData data, SpriteSheetFactory& factory);

  SheetLoadResult load();
  void destroy();

  [[nodiscard]] const std::shared_ptr<SpriteSheet>& sheet() const { return sheet_; }
  /// Null before load() and after destroy().
  [[nodiscard]] const std::map<std::string, SequenceRecord>* setInfo() const;

 private:
  SequenceSheetData data_;
  SpriteSheetFactory& factory_;
  std::shared_ptr<SpriteSheet> sheet_;
  std::optional<std::map<std::string, SequenceRecord>> setInfo_;
};

}  // namespace engine
