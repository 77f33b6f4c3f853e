// TimelineEvaluator: what one view of a timeline shows — for every layer, the
// items of its covering keyframe with their place, turn, scale, opacity and
// frame. Pure maths over TimelineData; the animation player owns the clock
// (played time, frame, play type) and turns the answer into display objects.
//
// Two ways in, and the player says which one it means:
//   jump(frame, playedTime)     prepare and currentFrame(n): every layer
//                               enters the keyframe that covers the frame at
//                               that keyframe's own start, so a frame shows
//                               the same picture whichever way it was reached.
//   advance(frame, playedTime, realDelta)
//                               forward play, once per engine frame: a layer
//                               enters a new keyframe only when the frame has
//                               left its current one, at the played time of
//                               that update.
// Tween progress is always held within [0, 1]. Items that run on their own
// timing (multi-frame sequences, nested timelines) age by `realDelta`, the
// engine time of the update in milliseconds: the view's time scale does not
// reach them. A nested timeline that is already being shown by one of its
// ancestors draws nothing, so a cycle in the data cannot recurse.
//
// Lifetime: the data and the library must outlive the evaluator. Spans and
// child pointers it hands out stay valid until the next jump or advance.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KeyframeEase.h"
#include "engine/TimelineData.h"

namespace engine {

struct SequenceTiming {
  int frameCount = 1;
  double frameRate = 30;
};

/// What a group's timelines can show: the sequences of its sheet and its timelines.
class TimelineLibrary {
 public:
  void addSequence(std::string name, SequenceTiming timing);
  void addTimeline(std::string name, std::shared_ptr<const TimelineData> data);
  [[nodiscard]] const SequenceTiming* sequence(std::string_view name) const;
  [[nodiscard]] const TimelineData* timeline(std::string_view name) const;

 private:
  std::map<std::string, SequenceTiming, std::less<>> sequences_;
  std::map<std::string, std::shared_ptr<const TimelineData>, std::less<>> timelines_;
};

enum class ItemKind { sequence, timeline, nothing };

struct ItemTransform {
  double x = 0;
  double y = 0;
  double rotation = 0;  ///< degrees clockwise, about the registration point
  double xScale = 1;
  double yScale = 1;
  double alpha = 1;
};

/// The position rule: where an element's registration point lies at this scale and turn,
/// before any pivot travel. At the element's own scale and rotation it is its `x`, `y`.
Point registrationPoint(const TimelineElement& element, double xScale, double yScale,
                        double rotation);

/// floor(playedTime / step) + 1, the frame a clock shows; a played time that is a whole number
/// of steps counts as that frame even when it lands a hair below it.
[[nodiscard]] int frameAtTime(double playedTime, double step);

class TimelineEvaluator;

struct ShownItem {
  std::string libraryItemName;
  ItemKind kind = ItemKind::nothing;
  ItemTransform transform;
  int frame = 1;  ///< of the sequence, or of the nested timeline, counted from 1
  const TimelineEvaluator* child = nullptr;  ///< set for a nested timeline
};

class TimelineEvaluator {
 public:
  TimelineEvaluator(const TimelineData& data, const TimelineLibrary& library);

  void jump(int frame, double playedTime);
  void advance(int frame, double playedTime, double realDelta);

  [[nodiscard]] const TimelineData& data() const { return data_; }
  [[nodiscard]] int frame() const { return frame_; }
  [[nodiscard]] std::size_t layerCount() const { return layers_.size(); }
  [[nodiscard]] std::span<const ShownItem> layer(std::size_t index) const;

 private:
  enum Curve { position, rotation, scale, curveCount };
  struct Motion {
    std::array<CurveCursor, curveCount> cursors;
    double age = 0;        ///< engine time since the item started, ms
    double childTime = 0;  ///< a nested timeline's played time, ms
    std::unique_ptr<TimelineEvaluator> child;
  };
  struct Layer {
    const Keyframe* keyframe = nullptr;
    double entryTime = 0;
    std::vector<ShownItem> items;
    std::vector<Motion> motions;
  };

  TimelineEvaluator(const TimelineData& data, const TimelineLibrary& library,
                    std::vector<const TimelineData*> ancestors);

  [[nodiscard]] const Keyframe* cover(const TimelineLayer& layer, int frame) const;
  void enter(Layer& layer, const Keyframe* keyframe, double entryTime, double playedTime);
  void startItem(ShownItem& item, Motion& motion, const TimelineElement& element, double age);
  void advanceChild(ShownItem& item, Motion& motion, const TimelineElement& element,
                    double realDelta, bool jumped);
  void pose(Layer& layer, double playedTime, bool frameChanged);
  void poseSequence(ShownItem& item, const Motion& motion, const TimelineElement& element,
                    const Layer& layer, double playedTime, bool frameChanged) const;
  [[nodiscard]] ItemKind kindOf(std::string_view name) const;

  const TimelineData& data_;
  const TimelineLibrary& library_;
  std::vector<const TimelineData*> ancestors_;
  std::vector<Layer> layers_;
  int frame_ = 0;
};

}  // namespace engine
