// Catalogue: every fact the game fixes about its art data, as tables — which
// sheet and timeline modules must exist, their sequences, frame counts, start
// frames, shared images, listed layers and keyframes, pinned values and which
// modules repeat others. The art generator reads these tables to know what to
// make; the checker (Check.h) verifies generated data against them.
//
// Layers and keyframes are named as in the data: a layer by its place in the
// module's list counted from 0, a keyframe by its first frame (its map key).
// The tables are constant and live for the whole program.
#pragma once

#include <span>
#include <string_view>

#include "engine/TimelineData.h"

namespace artcheck {

struct Flipbook {
  std::string_view sequence;
  int startFrame;
  int frameCount;
};

/// A sequence whose size at base resolution (its `unscaledSpriteRect`) is fixed.
struct PinnedSize {
  std::string_view sequence;
  int width;
  int height;
};

/// A sequence all of whose frames carry this `spriteTrimmed` flag.
struct TrimRule {
  std::string_view sequence;
  bool trimmed;
};

/// Frame names that show one packed image; every frame not in such a group has an image of
/// its own.
using SharedImage = std::span<const std::string_view>;

struct SequenceSheetFacts {
  std::string_view name;  ///< base module name; resolutions add "@1_5" and "@2"
  std::span<const std::string_view> sequences;  ///< in the module's order
  std::span<const Flipbook> flipbooks;          ///< every other sequence has one frame
  int frameTotal;
  int distinctImages;
  int singleFrameLoopCount;
  int flipbookLoopCount;
  std::span<const SharedImage> sharedImages;
  std::span<const PinnedSize> pinnedSizes;
  std::span<const TrimRule> trimRules;
};

struct PinnedImage {
  std::string_view name;
  int width;  ///< base pixels
  int height;
};

struct FrameListFacts {
  std::string_view name;  ///< base module name; resolutions add "@1_5x" and "@2x"
  /// The list begins with these frames in this order; from the fourth frame on, names ascend.
  std::span<const PinnedImage> firstFrames;
  /// The first frames lie in this square at the texture's top left, in base pixels.
  int firstFramesBox;
  /// Images the game asks for, each a frame named image + ".png".
  std::span<const std::string_view> images;
};

enum class Tween { motion, none, blank };

struct ListedKeyframe {
  int first;
  int last;
  Tween tween;
};

struct ListedLayer {
  std::string_view sequence;  ///< what every element of the layer shows; "" for an empty layer
  std::span<const ListedKeyframe> keyframes;  ///< the layer's first keyframes, in order
  bool moreKeyframes;  ///< the layer has further keyframes after the listed ones
};

struct TimelineFacts {
  std::string_view name;
  std::string_view sheet;  ///< the sequence sheet its items come from
  std::string_view group;  ///< animation group; "" when no group lists it
  int position;            ///< place in the group's list, from 1; 0 when in no list
  bool shirtVariant;       ///< takes its plain twin's place once the T-shirt is owned
  int frameCount;
  std::span<const ListedLayer> layers;  ///< the module's first layers
  bool allLayers;                       ///< false: the module has more layers than listed
};

enum class Field {
  x,
  y,
  alpha,
  xScale,
  yScale,
  rotation,
  diffRotation,
  diffTransformX,
  diffTransformY
};

/// A value of the first element of a keyframe; keyframe 0 means every keyframe of the layer.
struct PinnedValue {
  std::string_view timeline;
  int layer;
  int keyframe;
  Field field;
  double value;
};

/// A custom-eased keyframe whose four curves are all this one.
struct PinnedCurve {
  std::string_view timeline;
  int layer;
  int keyframe;
  std::span<const engine::Point> points;
};

enum class Likeness {
  listedKeyframes,  ///< the listed keyframes of the first `layers` layers equal the reference's
  wholeModule,      ///< the whole data equals the reference's
  bytes             ///< the file is a byte copy of the reference's
};

/// A timeline that repeats another, with one library item optionally swapped for another.
struct SameData {
  std::string_view timeline;
  std::string_view reference;
  Likeness likeness;
  int layers;
  std::string_view itemFrom;
  std::string_view itemTo;
};

struct Catalogue {
  std::span<const SequenceSheetFacts> sequenceSheets;
  std::span<const FrameListFacts> frameLists;
  std::span<const TimelineFacts> timelines;
  std::span<const PinnedValue> pinnedValues;
  std::span<const PinnedCurve> pinnedCurves;
  std::span<const SameData> sameData;
};

/// Frames of every timeline run at this rate; `step` is exactly 1000.0 / 30.
inline constexpr int kTimelineFrameRate = 30;
inline constexpr double kSequenceFrameRate = 30;

const Catalogue& gameCatalogue();

}  // namespace artcheck
