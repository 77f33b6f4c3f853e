/*
 * Works out what each layer of a timeline shows at a given frame and time: its items, their
 * transforms and the frame each one displays. Both jump, which goes straight to a position, and
 * advance, which carries the present state on by a time step, find the covering keyframe, take it
 * in with enter and finish with pose. An item that is itself a timeline owns a child evaluator
 * driven through advanceChild, so the same path repeats at each nesting level. In a layer, items
 * and motions run parallel to the keyframe's elements, index by index.
 */
#include "engine/TimelineEvaluator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// A name added again replaces the earlier timing. poseSequence looks the timing up on each call,
// so the new one counts from the next pose.
void TimelineLibrary::addSequence(std::string name, SequenceTiming timing) {
  sequences_.insert_or_assign(std::move(name), timing);
}

// timeline() hands out a pointer that does not own the data, so after a name is replaced the old
// data lives only as long as someone else shares it.
void TimelineLibrary::addTimeline(std::string name, std::shared_ptr<const TimelineData> data) {
  timelines_.insert_or_assign(std::move(name), std::move(data));
}

const SequenceTiming* TimelineLibrary::sequence(std::string_view name) const {
  auto found = sequences_.find(name);
  return found == sequences_.end() ? nullptr : &found->second;
}

const TimelineData* TimelineLibrary::timeline(std::string_view name) const {
  auto found = timelines_.find(name);
  return found == timelines_.end() ? nullptr : found->second.get();
}

// Scales the item about its transformation point, then turns the offset (u, v) by rotation degrees
// around (transformX, transformY). With startX 0, transformationPoint.x and transformX 10, xScale
// 2, all y values 0 and no rotation, u is 0 - 10 - 10 = -20 and the result is x = -10.
Point registrationPoint(const TimelineElement& e, double xScale, double yScale, double rotation) {
  double u = e.startX + e.transformationPoint.x * (1 - xScale) - e.transformX;
  double v = e.startY + e.transformationPoint.y * (1 - yScale) - e.transformY;
  double a = rotation * std::numbers::pi / 180;
  return {.x = e.transformX + u * std::cos(a) - v * std::sin(a),
          .y = e.transformY + u * std::sin(a) + v * std::cos(a)};
}

// Frames count from 1. The small addend keeps a time that rounding left just under a boundary from
// falling into the frame before: with step 40, 80 gives frame 3 and 79 gives frame 2.
int frameAtTime(double playedTime, double step) {
  return static_cast<int>(std::floor(playedTime / step + 1e-9)) + 1;
}

namespace {

// A named sequence's frame lasts 500 / frameRate ms (its play time is frameCount / frameRate
// x 500 ms).
int ownTimingFrames(double age, const SequenceTiming& timing) {
  if (timing.frameRate <= 0) return 0;
  // Counts whole frames gone by, from 0: at frameRate 10 a frame lasts 50 ms, so age 120 gives 2.
  return static_cast<int>(std::floor(age * timing.frameRate / 500 + 1e-9));
}

ItemTransform startTransform(const TimelineElement& e) {
  return {.x = e.x,
          .y = e.y,
          .rotation = e.rotation,
          .xScale = e.xScale,
          .yScale = e.yScale,
          .alpha = e.alpha};
}

}  // namespace

TimelineEvaluator::TimelineEvaluator(const TimelineData& data, const TimelineLibrary& library)
    : TimelineEvaluator(data, library, {}) {}

TimelineEvaluator::TimelineEvaluator(const TimelineData& data, const TimelineLibrary& library,
                                     std::vector<const TimelineData*> ancestors)
    : data_(data),
      library_(library),
      ancestors_(std::move(ancestors)),
      layers_(data.layers.size()) {
  // The chain includes this timeline itself, so kindOf also refuses an element that names the
  // timeline it sits in.
  ancestors_.push_back(&data_);
}

// Throws std::out_of_range for a bad index. The span must not be kept across jump or advance,
// since enter may resize the items.
std::span<const ShownItem> TimelineEvaluator::layer(std::size_t index) const {
  return layers_.at(index).items;
}

// A sequence wins over a timeline of the same name. A timeline already in the ancestor chain
// counts as nothing, which ends the recursion when A holds B and B holds A.
ItemKind TimelineEvaluator::kindOf(std::string_view name) const {
  if (library_.sequence(name)) return ItemKind::sequence;
  const TimelineData* nested = library_.timeline(name);
  if (!nested || std::ranges::find(ancestors_, nested) != ancestors_.end())
    return ItemKind::nothing;
  return ItemKind::timeline;
}

const Keyframe* TimelineEvaluator::cover(const TimelineLayer& layer, int frame) const {
  // The candidate is the last keyframe whose key is not past the frame. It must still reach that
  // frame: with keyframes covering 1 to 10 and 15 to 20, frame 12 yields null.
  auto next = layer.frames.upper_bound(frame);
  if (next == layer.frames.begin()) return nullptr;
  const Keyframe& k = std::prev(next)->second;
  return k.firstFrame() <= frame && frame <= k.lastFrame() ? &k : nullptr;
}

void TimelineEvaluator::jump(int frame, double playedTime) {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const Keyframe* k = cover(data_.layers[i], frame);
    // The entry time is the keyframe's own start, so tweens and new items stand where playing up
    // to here would have put them: startFrame 10 at step 40 enters at 400, and playedTime 480 is
    // 80 ms in.
    enter(layers_[i], k, k ? k->startFrame * data_.step : playedTime, playedTime);
  }
  frame_ = frame;
  for (auto& layer : layers_) pose(layer, playedTime, true);
}

void TimelineEvaluator::advance(int frame, double playedTime, double realDelta) {
  // Items age before any keyframe changes, so one that carries on has this step's time included,
  // while one started by enter below begins at age 0.
  for (auto& layer : layers_) {
    for (std::size_t j = 0; j < layer.items.size(); ++j) {
      layer.motions[j].age += realDelta;
      if (layer.motions[j].child) {
        advanceChild(layer.items[j], layer.motions[j], layer.keyframe->elements[j], realDelta,
                     false);
      }
    }
  }
  bool changed = frame != frame_;
  if (changed) {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
      const Keyframe* current = layers_[i].keyframe;
      if (current && current->firstFrame() <= frame && frame <= current->lastFrame()) continue;
      // Unlike in jump, the keyframe counts as entered now, so its tween starts from 0 on the
      // first update that shows it, even a late one.
      enter(layers_[i], cover(data_.layers[i], frame), playedTime, playedTime);
    }
  }
  frame_ = frame;
  for (auto& layer : layers_) pose(layer, playedTime, changed);
}

void TimelineEvaluator::enter(Layer& layer, const Keyframe* keyframe, double entryTime,
                              double playedTime) {
  layer.keyframe = keyframe;
  layer.entryTime = entryTime;
  std::size_t count = keyframe ? keyframe->elements.size() : 0;
  double age = std::max(0.0, playedTime - entryTime);
  for (std::size_t j = 0; j < count; ++j) {
    const TimelineElement& e = keyframe->elements[j];
    if (j == layer.items.size()) {
      layer.items.emplace_back();
      layer.motions.emplace_back();
      startItem(layer.items[j], layer.motions[j], e, age);
    } else {
      ShownItem& item = layer.items[j];
      ItemKind kind = kindOf(e.libraryItemName);
      // An item at the same index with the same kind and name keeps its age and child across
      // keyframes. A nested timeline does so only as a movie clip; other symbol types start over.
      bool carriesOn = item.kind == kind && item.libraryItemName == e.libraryItemName &&
                       (kind != ItemKind::timeline || e.symbolType == SymbolType::movieClip);
      if (!carriesOn) startItem(item, layer.motions[j], e, age);
    }
    // Even an item that carries on needs fresh cursors, because the old ones were following the
    // previous keyframe's curves.
    for (auto& cursor : layer.motions[j].cursors) cursor.reset();
    layer.items[j].transform = startTransform(e);
  }
  // Drops items beyond the new keyframe's elements, or all of them for a null keyframe. Both lists
  // must end at this length, as pose and advance index the elements by item.
  layer.items.resize(count);
  layer.motions.resize(count);
}

void TimelineEvaluator::startItem(ShownItem& item, Motion& motion, const TimelineElement& e,
                                  double age) {
  item.libraryItemName = e.libraryItemName;
  item.kind = kindOf(e.libraryItemName);
  item.frame = 1;
  motion.age = age;
  motion.child.reset();
  // The item only points at the child; the motion owns it, so the pointer has to be cleared or
  // renewed whenever the motion's child is.
  item.child = nullptr;
  if (item.kind != ItemKind::timeline) return;
  const TimelineData& nested = *library_.timeline(e.libraryItemName);
  motion.child.reset(new TimelineEvaluator(nested, library_, ancestors_));
  item.child = motion.child.get();
  int first = std::clamp(e.firstFrame, 1, nested.frameCount);
  // Starts at the beginning of the element's first frame plus the time already gone: firstFrame 3,
  // step 40 and age 100 give 80 + 100 = 180.
  motion.childTime = (first - 1) * nested.step + age;
  advanceChild(item, motion, e, 0, true);
}

void TimelineEvaluator::advanceChild(ShownItem& item, Motion& motion, const TimelineElement& e,
                                     double realDelta, bool jumped) {
  TimelineEvaluator& child = *motion.child;
  const TimelineData& nested = child.data();
  int first = std::clamp(e.firstFrame, 1, nested.frameCount);
  // Movie clips loop whatever the element's own play type says.
  PlayType mode = e.symbolType == SymbolType::movieClip ? PlayType::loop : e.loop;
  if (nested.frameCount == 1) mode = PlayType::playOnce;
  if (mode == PlayType::singleFrame) {
    // The child is placed once and gets no further time, so whatever is nested inside it stands
    // still as well.
    if (jumped) child.jump(first, (first - 1) * nested.step);
    item.frame = first;
    return;
  }
  motion.childTime += realDelta;
  double start = (first - 1) * nested.step;
  double span = (nested.frameCount - first + 1) * nested.step;
  // Loops return to the first frame chosen by the element, not to frame 1. With 10 frames, first 4
  // and step 40, start is 120 and span 280, so time 410 wraps to 130, which is frame 4 again.
  if (mode == PlayType::loop && motion.childTime >= start + span) {
    motion.childTime = start + std::fmod(motion.childTime - start, span);
  }
  // The cap holds playOnce on the last frame while childTime goes on growing.
  int frame = std::min(frameAtTime(motion.childTime, nested.step), nested.frameCount);
  if (jumped) {
    child.jump(frame, motion.childTime);
  } else {
    child.advance(frame, motion.childTime, realDelta);
  }
  item.frame = frame;
}

void TimelineEvaluator::pose(Layer& layer, double playedTime, bool frameChanged) {
  if (!layer.keyframe) return;
  const Keyframe& k = *layer.keyframe;
  // A keyframe without duration counts as finished, and time past the end stays at 1 rather than
  // overshooting.
  double t =
      k.duration > 0 ? std::clamp((playedTime - layer.entryTime) / k.duration, 0.0, 1.0) : 1.0;
  for (std::size_t j = 0; j < layer.items.size(); ++j) {
    const TimelineElement& e = k.elements[j];
    ShownItem& item = layer.items[j];
    Motion& motion = layer.motions[j];
    // Without a motion tween the item keeps the start transform that enter gave it.
    if (k.tweenType == TweenType::motion) {
      double sx, sy, a, travelX, travelY;
      if (k.hasCustomEase) {
        double us = motion.cursors[scale].value(k.customEase.scale, t);
        double ur = motion.cursors[rotation].value(k.customEase.rotation, t);
        double up = motion.cursors[position].value(k.customEase.position, t);
        sx = e.xScale + us * e.diffXScale;
        sy = e.yScale + us * e.diffYScale;
        a = e.rotation + ur * e.diffRotation;
        travelX = up * e.diffTransformX;
        travelY = up * e.diffTransformY;
        // Alpha follows plain time here, not an ease curve: alpha 0.2 with diffAlpha 0.5 is 0.45
        // at t = 0.5.
        item.transform.alpha =
            e.diffAlpha != 0 ? std::min(1.0, e.alpha + t * e.diffAlpha) : e.alpha;
      } else {
        double strength = k.tweenEasing;
        sx = builtInEase(t, e.xScale, e.diffXScale, strength);
        sy = builtInEase(t, e.yScale, e.diffYScale, strength);
        a = builtInEase(t, e.rotation, e.diffRotation, strength);
        travelX = builtInEase(t, 0, e.diffTransformX, strength);
        travelY = builtInEase(t, 0, e.diffTransformY, strength);
        item.transform.alpha = builtInEase(t, e.alpha, e.diffAlpha, strength);
      }
      // The position is derived from the eased scale and rotation, and the travel is added
      // afterwards, so the item turns about its transformation point while that point moves.
      Point at = registrationPoint(e, sx, sy, a);
      item.transform.x = at.x + travelX;
      item.transform.y = at.y + travelY;
      item.transform.rotation = a;
      item.transform.xScale = sx;
      item.transform.yScale = sy;
    }
    if (item.kind == ItemKind::sequence) {
      poseSequence(item, motion, e, layer, playedTime, frameChanged);
    }
  }
}

void TimelineEvaluator::poseSequence(ShownItem& item, const Motion& motion,
                                     const TimelineElement& e, const Layer& layer,
                                     double playedTime, bool frameChanged) const {
  const SequenceTiming& timing = *library_.sequence(item.libraryItemName);
  // At least one frame, so the modulo below never divides by zero.
  int count = std::max(1, timing.frameCount);
  if (e.symbolType == SymbolType::movieClip) {
    item.frame = ownTimingFrames(motion.age, timing) % count + 1;
    return;
  }
  int first = layer.keyframe->firstFrame();
  // A keyframe that begins after frame 1 but within the sequence starts it at that same frame
  // number; otherwise the element's firstFrame decides. With 8 frames, a keyframe at 5 starts at 5
  // and one at 12 uses firstFrame.
  int start = std::clamp(first > 1 && first <= count ? first : e.firstFrame, 1, count);
  switch (e.loop) {
    case PlayType::loop:
      item.frame = (start - 1 + ownTimingFrames(motion.age, timing)) % count + 1;
      break;
    case PlayType::singleFrame:
      item.frame = start;
      break;
    case PlayType::playOnce:
      // Moves only when the timeline's frame changes or after a jump; in between, the item keeps
      // the frame it has.
      if (frameChanged) {
        double elapsed = std::max(0.0, playedTime - layer.entryTime);
        long advanced = std::lround(elapsed * timing.frameRate / 1000);
        item.frame = static_cast<int>(std::min<long>(count, start + advanced));
      }
      break;
  }
}

}  // namespace engine
