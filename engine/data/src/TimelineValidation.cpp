/*
 * Checks a timeline's data for consistency and returns the problems as readable lines instead of
 * throwing or stopping at the first. validateTimeline walks the keyframes of each layer in key
 * order, checking that they join up without gaps, that each tween ends where the next keyframe
 * begins, and that curves and elements are well formed. A single Report gathers the lines and
 * remembers the current place, so at must be called before the checks that add to it.
 */
#include "engine/TimelineValidation.h"

#include <cmath>
#include <sstream>

#include "engine/TimelineEvaluator.h"

namespace engine {
namespace {

// An absolute tolerance, the same for times, positions, scales and angles.
constexpr double kTolerance = 1e-6;

bool near(double a, double b) {
  return std::abs(a - b) <= kTolerance;
}

class Report {
 public:
  // Keeps a view of the name and a reference to the list, so both must outlive the report.
  Report(std::string_view timeline, std::vector<std::string>& problems)
      : timeline_(timeline), problems_(problems) {}

  // Sets the prefix of every later add until the next call. Keyframe 0 means the layer as a whole
  // and leaves the keyframe out.
  void at(std::size_t layer, const TimelineLayer& data, int keyframe) {
    std::ostringstream where;
    where << timeline_ << " layer " << layer << " (\"" << data.name << "\")";
    if (keyframe > 0) where << " keyframe " << keyframe;
    where_ = where.str();
  }

  void add(const std::string& problem) { problems_.push_back(where_ + ": " + problem); }

  void timelineProblem(const std::string& problem) {
    problems_.push_back(std::string(timeline_) + ": " + problem);
  }

 private:
  std::string_view timeline_;
  std::vector<std::string>& problems_;
  std::string where_;
};

std::string number(double value) {
  std::ostringstream out;
  // Ten digits, because with the default six a mismatch such as 1.000002 against 1 would print as
  // two equal numbers.
  out.precision(10);
  out << value;
  return out.str();
}

void checkCurve(const EaseCurve& curve, std::string_view property, Report& report) {
  if (curve.empty()) return;
  std::string name = "the " + std::string(property) + " ease curve";
  // The curve is a chain of cubic pieces that share their end points, so 4, 7 or 10 points fit and
  // 5 do not. An empty curve is accepted above.
  if (curve.size() < 4 || (curve.size() - 1) % 3 != 0) {
    report.add(name + " has " + std::to_string(curve.size()) + " points, not 3k + 1");
    return;
  }
  if (curve.front() != Point{0, 0} || curve.back() != Point{1, 1}) {
    report.add(name + " does not run from (0, 0) to (1, 1)");
  }
  for (const auto& p : curve) {
    if (p.x < 0 || p.x > 1 || p.y < 0 || p.y > 1) {
      report.add(name + " has a point outside 0 to 1");
      // One report per curve is enough, however many points lie outside.
      return;
    }
  }
}

void checkEase(const Keyframe& k, Report& report) {
  const CustomEase& ease = k.customEase;
  if (!k.hasCustomEase && ease != CustomEase{}) {
    report.add("customEase holds curves but hasCustomEase is false");
  }
  // The curves are checked even when hasCustomEase is false.
  checkCurve(ease.position, "position", report);
  checkCurve(ease.rotation, "rotation", report);
  checkCurve(ease.scale, "scale", report);
  checkCurve(ease.color, "color", report);
}

void checkElement(const TimelineElement& e, std::size_t index, Report& report) {
  std::string element = "element " + std::to_string(index);
  if (e.alpha < 0 || e.alpha > 1) report.add(element + " has alpha " + number(e.alpha));
  // Applies the evaluator's own position rule to the starting scale and rotation. If the stored x
  // and y disagreed with it, the item would jump as soon as a motion tween posed it.
  Point p = registrationPoint(e, e.xScale, e.yScale, e.rotation);
  if (!near(p.x, e.x) || !near(p.y, e.y)) {
    report.add(element + " is at (" + number(e.x) + ", " + number(e.y) +
               ") but the position rule puts it at (" + number(p.x) + ", " + number(p.y) + ")");
  }
}

void checkArrival(const Keyframe& k, const Keyframe& next, Report& report) {
  if (k.tweenType != TweenType::motion || next.blank()) return;
  // Elements are paired by index, which means nothing when the counts differ, so such keyframes
  // are passed over without a report.
  if (k.elements.size() != next.elements.size()) return;
  for (std::size_t i = 0; i < k.elements.size(); ++i) {
    const auto& e = k.elements[i];
    const auto& n = next.elements[i];
    struct Arrival {
      const char* field;
      double reached;
      double expected;
    };
    const Arrival arrivals[] = {{"alpha", e.alpha + e.diffAlpha, n.alpha},
                                {"xScale", e.xScale + e.diffXScale, n.xScale},
                                {"yScale", e.yScale + e.diffYScale, n.yScale},
                                {"transformX", e.transformX + e.diffTransformX, n.transformX},
                                {"transformY", e.transformY + e.diffTransformY, n.transformY}};
    for (const auto& a : arrivals) {
      if (!near(a.reached, a.expected)) {
        report.add("element " + std::to_string(i) + " reaches " + a.field + " " +
                   number(a.reached) + " but the next keyframe starts at " + number(a.expected));
      }
    }
    // Whole turns do not count: 350 plus a diffRotation of 20 reaches 370, which matches a next
    // rotation of 10. The remainder lies between -180 and 180, so a tiny shortfall stays near 0
    // instead of showing up near 360.
    double turn = std::remainder(e.rotation + e.diffRotation - n.rotation, 360);
    if (!near(turn, 0)) {
      report.add("element " + std::to_string(i) + " reaches rotation " +
                 number(e.rotation + e.diffRotation) + " but the next keyframe starts at " +
                 number(n.rotation) + " (modulo 360)");
    }
  }
}

}  // namespace

std::vector<std::string> validateTimeline(const TimelineData& timeline, std::string_view name) {
  std::vector<std::string> problems;
  Report report(name, problems);
  // The tolerance lets a rounded step through: at frameRate 24, 41.6666667 passes and 41.67 is
  // reported.
  if (!near(timeline.step, 1000.0 / timeline.frameRate)) {
    report.timelineProblem("step " + number(timeline.step) + " is not 1000 / frameRate");
  }
  for (std::size_t i = 0; i < timeline.layers.size(); ++i) {
    const TimelineLayer& layer = timeline.layers[i];
    int expectedFirst = 1;
    const Keyframe* previous = nullptr;
    for (const auto& [key, k] : layer.frames) {
      if (previous) {
        // A tween that misses its target is reported under the keyframe that holds the tween, so
        // the place is set back to the previous one first.
        report.at(i, layer, previous->firstFrame());
        checkArrival(*previous, k, report);
      }
      report.at(i, layer, key);
      if (key != k.firstFrame()) {
        report.add("its key is not startFrame + 1 (startFrame " + std::to_string(k.startFrame) +
                   ")");
      }
      if (key != expectedFirst) {
        report.add("starts at frame " + std::to_string(key) + " but the layer reaches frame " +
                   std::to_string(expectedFirst));
      }
      if (!near(k.duration, k.frameDuration * timeline.step)) {
        report.add("duration " + number(k.duration) + " is not frameDuration x step");
      }
      if (!k.blank()) checkEase(k, report);
      for (std::size_t e = 0; e < k.elements.size(); ++e) checkElement(k.elements[e], e, report);
      // Counts on from the actual key, so one gap gives one report: a keyframe at 1 lasting 10
      // frames expects 11, and if the next sits at 15, the count resumes from 15.
      expectedFirst = key + k.frameDuration;
      previous = &k;
    }
    // A layer without keyframes is fine. Otherwise the count must end one past the last frame, 21
    // for a timeline of 20 frames.
    if (!layer.frames.empty() && expectedFirst != timeline.frameCount + 1) {
      report.at(i, layer, 0);
      report.add("its last keyframe ends at frame " + std::to_string(expectedFirst - 1) +
                 ", not at frame " + std::to_string(timeline.frameCount));
    }
  }
  return problems;
}

}  // namespace engine
