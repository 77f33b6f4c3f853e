// TimelineData: the data of a timeline module — one keyframe animation, a stack
// of layers, each a run of keyframes that show one library item (a sheet
// sequence or another timeline) held or tweened until the next keyframe.
//
// File format (keys in this order; the module name is the timeline's name and
// is not stored in the file, so two timelines can share their bytes):
//   { "frameRate": 30, "step": 33.333333333333336, "frameCount": 50,
//     "layers": [ { "name": "cloud",
//                   "frames": { "1": keyframe, "12": keyframe, ... } } ] }
// The map key of a keyframe is its first frame (`startFrame` + 1), written in
// ascending order. A keyframe:
//   { "elements": [element], "hasCustomEase": false, "tweenEasing": 0,
//     "customEase": { "position": [{"x", "y"}], "rotation", "scale", "color" },
//     "startFrame": 0, "duration": 366.66, "frameDuration": 11,
//     "tweenType": "motion" | "none", "name": "" }
// A blank keyframe (no elements) carries only "elements", "startFrame",
// "duration", "frameDuration" and "name". An element has 22 fields: "name",
// "symbolType" ("movie clip" | "graphic"), "alpha", "diffAlpha", "x", "y",
// "startX", "startY", "transformX", "transformY", "diffTransformX",
// "diffTransformY", "xScale", "yScale", "diffXScale", "diffYScale",
// "rotation", "diffRotation", "transformationPoint" {"x", "y"},
// "firstFrame", "loop" ("loop" | "play once" | "single frame"),
// "libraryItemName". Times in milliseconds, frames counted from 1 except
// `startFrame` (from 0), positions in content units with y down, rotations in
// degrees clockwise. Relations between fields are checked by
// validateTimeline, not by the reader.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ArtData.h"
#include "engine/Point.h"

namespace engine {

enum class SymbolType { movieClip, graphic };
enum class PlayType { loop, playOnce, singleFrame };
enum class TweenType { none, motion };

using EaseCurve = std::vector<Point>;

/// One curve per tweened property; an empty curve means the property eases linearly.
struct CustomEase {
  EaseCurve position;
  EaseCurve rotation;
  EaseCurve scale;
  EaseCurve color;
  bool operator==(const CustomEase&) const = default;
};

struct TimelineElement {
  std::string name;
  SymbolType symbolType = SymbolType::movieClip;
  double alpha = 1;
  double diffAlpha = 0;
  double x = 0;
  double y = 0;
  double startX = 0;
  double startY = 0;
  double transformX = 0;
  double transformY = 0;
  double diffTransformX = 0;
  double diffTransformY = 0;
  double xScale = 1;
  double yScale = 1;
  double diffXScale = 0;
  double diffYScale = 0;
  double rotation = 0;
  double diffRotation = 0;
  Point transformationPoint;
  int firstFrame = 1;
  PlayType loop = PlayType::loop;
  std::string libraryItemName;
  bool operator==(const TimelineElement&) const = default;
};

struct Keyframe {
  std::vector<TimelineElement> elements;  ///< empty: a blank keyframe
  bool hasCustomEase = false;
  double tweenEasing = 0;  ///< percent; 0 is linear
  CustomEase customEase;
  int startFrame = 0;   ///< counted from 0
  double duration = 0;  ///< milliseconds
  int frameDuration = 1;
  TweenType tweenType = TweenType::none;
  std::string name;
  [[nodiscard]] bool blank() const { return elements.empty(); }
  [[nodiscard]] int firstFrame() const { return startFrame + 1; }
  [[nodiscard]] int lastFrame() const { return startFrame + frameDuration; }
  bool operator==(const Keyframe&) const = default;
};

struct TimelineLayer {
  std::string name;
  std::map<int, Keyframe> frames;  ///< by first frame
  bool operator==(const TimelineLayer&) const = default;
};

struct TimelineData {
  int frameRate = 30;
  double step = 1000.0 / 30;  ///< milliseconds per frame
  int frameCount = 1;
  std::vector<TimelineLayer> layers;
  bool operator==(const TimelineData&) const = default;
};

/// Throws ArtDataError naming `fileName` and the field on bad data.
TimelineData readTimeline(std::string_view json, std::string_view fileName);
std::string writeTimeline(const TimelineData& timeline);

}  // namespace engine
