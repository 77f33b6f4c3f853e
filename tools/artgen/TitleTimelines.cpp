// The title's timelines: the seated man quiet and talking, in the tank top and in the T-shirt,
// with a small mosquito pestering him; the logo with a big mosquito; and the moustache twitch
// that no group lists.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "TimelineKit.h"
#include "Timelines.h"

namespace artgen {
namespace {

using engine::TweenType;

// The list of quarters in seated() ends on this frame by its own literal 100, so the two have to
// change together.
constexpr int kSeatedFrames = 100;

engine::TimelineLayer keyed(const std::string& name, const std::string& item, std::vector<Key> keys,
                            int frameCount) {
  return buildLayer({.name = name, .item = item, .pivot = {}, .keys = std::move(keys)}, frameCount);
}

// The same pose at every key frame, held.
engine::TimelineLayer steady(const std::string& name, const std::string& item, Pose pose,
                             const std::vector<int>& frames, int frameCount) {
  std::vector<Key> keys;
  for (int frame : frames) keys.push_back(hold(frame, pose));
  return keyed(name, item, std::move(keys), frameCount);
}

// A pose that swings between `from` and `to` over the key frames, last one held.
std::vector<Key> swinging(const std::vector<int>& frames, const std::vector<Pose>& poses) {
  // Goes round the poses in a circle, so there must be at least one. With the five quarters and
  // two poses the order is 0, 1, 0, 1, 0: an odd number of keys ends on the pose it began with, so
  // the last frame matches the first.
  std::vector<Key> keys;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Pose& pose = poses[i % poses.size()];
    keys.push_back({frames[i], i + 1 == frames.size() ? TweenType::none : TweenType::motion, pose});
  }
  return keys;
}

// Odd frames, then the last frame itself. The loop stops short of frameCount, so an odd count gets
// no duplicate: 28 gives 1, 3 ... 27, 28, which is fifteen keys, and 15 would give 1, 3 ... 13,
// 15.
std::vector<int> everyOther(int frameCount) {
  std::vector<int> frames;
  for (int frame = 1; frame < frameCount; frame += 2) frames.push_back(frame);
  frames.push_back(frameCount);
  return frames;
}

Point plus(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}

// A mosquito of the title sheet's parts, flying at `centre` with its wings beating.
std::vector<engine::TimelineLayer> mosquitoLayers(const std::string& size, Point centre,
                                                  const std::vector<Point>& drift, int frameCount) {
  const bool full = size == "Full";
  const double k = full ? 1.3 : 0.8;
  const std::vector<int> beats = everyOther(frameCount);
  // The factor k spreads the parts around the centre but leaves the drift unscaled. The beats
  // share out the drift points by integer division: with 51 beats and 8 points, beats 0 to 6 take
  // point 0, beat 7 takes 56 / 51 = 1 and beat 50 takes 400 / 51 = 7, so the index stays in range
  // as long as the drift is not empty.
  auto at = [&](Point part, size_t i, double rotation = 0) {
    const Point d = drift[i * drift.size() / beats.size()];
    return Pose{plus(plus(centre, d), {part.x * k, part.y * k}), rotation};
  };
  // Even beats take the down angle and odd ones the up angle. The frame counts used here, 100 and
  // 28, give 51 and 15 beats, both odd, so the wings end at the angle they began with. Parts with
  // two equal angles only follow the drift.
  auto layer = [&](const std::string& name, const std::string& item, Point part, double down,
                   double up) {
    std::vector<Key> keys;
    for (size_t i = 0; i < beats.size(); ++i) {
      keys.push_back({beats[i], i + 1 == beats.size() ? TweenType::none : TweenType::motion,
                      at(part, i, i % 2 ? up : down)});
    }
    return keyed(name, item, std::move(keys), frameCount);
  };
  return {
      layer("far wing", full ? "wingLeftFull" : "wingLeft", {2, -6}, 30, -20),
      layer("back leg", full ? "legBackFull" : "legBack", {-5, 7}, 25, 25),
      layer("front leg", full ? "legFrontLeftFull" : "leftFrontLeft", {5, 7}, 5, 5),
      layer("middle leg", full ? "legFrontRightFull" : "legFrontRight", {0, 7}, 12, 12),
      layer("body", full ? "bodyFull" : "body", {0, 0}, 0, 0),
      layer("sucker", full ? "eyeSuckerFull" : "sucker", full ? Point{8, -3} : Point{20, 0},
            full ? 0 : -50, full ? 0 : -50),
      layer("eyes", full ? "eyeSuckerFull" : "eyes", {8, -3}, 0, 0),
      layer("near wing", full ? "wingRightFull" : "wingRight", {2, -6}, 40, -25),
  };
}

struct SeatedLook {
  bool shirt = false;
  bool talking = false;
};

engine::TimelineData seated(SeatedLook look) {
  const int n = kSeatedFrames;
  const std::vector<int> quarters{1, 25, 50, 75, 100};
  std::vector<engine::TimelineLayer> layers;
  layers.push_back(steady("chair", "chair", Pose{{8.1, -14.1}}, quarters, n));
  layers.push_back(steady("left leg", "leg_left_forward", Pose{{22, -20}}, {1}, n));
  layers.push_back(steady("right leg", "leg_right_forward", Pose{{-20, -20}}, {1}, n));
  layers.push_back(steady("left shorts", "shorts_left_forward", Pose{{20, -32}}, {1}, n));
  layers.push_back(steady("right shorts", "shorts_right_forward", Pose{{-18, -32}}, {1}, n));

  // The belly and the tank top get the same keys, and so do the chest and the straps, so cloth and
  // body swell together: largest at frames 25 and 75, at rest at 1, 50 and 100.
  auto breathing = [&](Point at) {
    return swinging(quarters, {Pose{at}, Pose{at, 0, 1.03, 1.04}});
  };
  layers.push_back(
      keyed("belly", look.shirt ? "belly_chair_shirt" : "belly_chair", breathing({1, -50}), n));
  if (!look.shirt) layers.push_back(keyed("tank top", "shirtBelly", breathing({1, -50}), n));
  layers.push_back(
      keyed("chest", look.shirt ? "chest_forward_shirt" : "chest_forward", breathing({1, -84}), n));
  if (!look.shirt) layers.push_back(keyed("tank top straps", "shirtChest", breathing({1, -84}), n));

  layers.push_back(steady("left arm", "arm_upper_left_forward", Pose{{40, -112}, -8}, {1}, n));
  layers.push_back(steady("left hand", "hand_left_chair", Pose{{44, -68}}, {1}, n));
  const std::vector<Pose> gesture =
      look.talking ? std::vector<Pose>{Pose{{-40, -112}, 0}, Pose{{-40, -112}, 28}}
                   : std::vector<Pose>{Pose{{-40, -112}, 0}, Pose{{-40, -112}, 4}};
  layers.push_back(keyed("right arm", "arm_right_chair", swinging(quarters, gesture), n));

  const double nod = look.talking ? 4 : 1.5;
  const std::vector<Pose> head{Pose{{1, -118}, -nod}, Pose{{1, -118}, nod}};
  const std::string headItem = look.talking ? "head_forward_talking" : "head_forward";
  layers.push_back(keyed("head", headItem, swinging(quarters, head), n));

  // Face parts ride on the head: each turns about the neck with it. `blink` shows the part
  // from frame 40 to 42 only.
  const Point neck{1, -118};
  auto onHead = [&](const std::string& name, const std::string& item, Point at, bool blink) {
    // The pivot is the neck as seen from the part: for the left eye at {15, -158} it is {-14, 40}.
    const Point pivot{neck.x - at.x, neck.y - at.y};
    // Turns the pivot by the head's angle and places the part so that the turned pivot still falls
    // on the neck. At angle 0 the left eye comes back to its own {15, -158}.
    auto poseAt = [&](double angle, double alpha) {
      const Point offset = turn(pivot, angle);
      Pose pose{{neck.x - offset.x, neck.y - offset.y}, angle};
      pose.alpha = alpha;
      return pose;
    };
    const double open = blink ? 0 : 1;
    std::vector<Key> keys;
    for (size_t i = 0; i < quarters.size(); ++i) {
      const bool last = i + 1 == quarters.size();
      keys.push_back({quarters[i], last ? TweenType::none : TweenType::motion,
                      poseAt(head[i % 2].rotation, open)});
      if (blink && quarters[i] == 25) {
        // Works out the angle on a straight line from the head's second pose at frame 25 to its
        // first at frame 50, so the extra keys keep the lid on the face. For the quiet man frame
        // 40 gives 1.5 - 3 * 15 / 25 = -0.3.
        auto angleAt = [&](int frame) {
          return head[1].rotation + (head[0].rotation - head[1].rotation) * (frame - 25) / 25.0;
        };
        // The lid is hidden up to the blink and shown whole for three frames.
        keys.push_back(motion(39, poseAt(angleAt(39), 0)));
        // The hidden key at 39 confines the change of alpha to one frame; without it the lid would
        // fade in all the way from 25.
        keys.push_back(hold(40, poseAt(angleAt(40), 1)));
        // Ends the hold: without this key the lid would stay shut until frame 50.
        keys.push_back(motion(43, poseAt(angleAt(43), 0)));
      }
    }
    return buildLayer({.name = name, .item = item, .pivot = pivot, .keys = std::move(keys)}, n);
  };
  layers.push_back(onHead("left eye", "eye_left_forward", {15, -158}, false));
  layers.push_back(onHead("right eye", "eye_right_forward", {-13, -158}, false));
  layers.push_back(onHead("left pupil", "pupil", {16, -157}, false));
  layers.push_back(onHead("right pupil", "pupil", {-12, -157}, false));
  layers.push_back(onHead("left lid", "eye_closed", {15, -158}, true));
  layers.push_back(onHead("right lid", "eye_closed", {-13, -158}, true));
  layers.push_back(onHead("moustache", look.talking ? "timeline_moustache" : "moustache_forward",
                          {1, -141}, false));
  layers.push_back(onHead("visor", "visor_forward", {1, -190}, false));

  // Eight points of a figure of eight lying on its side: {14, 0}, {9.9, 8}, {0, 0}, {-9.9, -8},
  // {-14, 0} and back through the centre.
  std::vector<Point> drift;
  for (int i = 0; i < 8; ++i) {
    const double a = i * 2 * std::numbers::pi / 8;
    drift.push_back({14 * std::cos(a), 8 * std::sin(2 * a)});
  }
  for (auto& layer : mosquitoLayers("", {78, -176}, drift, n)) layers.push_back(std::move(layer));
  return makeTimeline(n, std::move(layers));
}

engine::TimelineData logoTimeline() {
  const int n = 28;
  const Pose word{{0, 78.95}};
  std::vector<engine::TimelineLayer> layers;
  layers.push_back(
      keyed("word", "zumbrelLogo", {motion(1, word), motion(18, word), motion(28, word)}, n));
  layers.push_back(keyed("subtitle", "mosquito",
                         swinging({1, 14, 28}, {Pose{{0, 150}}, Pose{{0, 150}, 0, 1.06, 1.06}}),
                         n));
  // Up and down by 3: the offsets are 0, 3, 0 and -3, and with fifteen beats they last four, four,
  // four and three beats.
  std::vector<Point> drift;
  for (int i = 0; i < 4; ++i) drift.push_back({0, 3 * std::sin(i * std::numbers::pi / 2)});
  // The mosquito hovers over the word's first letters, inside the word's frame, so the logo's
  // bounds, and with them its centre, are the word's.
  for (auto& layer : mosquitoLayers("Full", {-105, 22}, drift, n))
    layers.push_back(std::move(layer));
  return makeTimeline(n, std::move(layers));
}

// Every key is held, so the moustache jumps between heights instead of gliding, and frame 15
// stands at the same 0 as frame 1.
engine::TimelineData moustacheTimeline() {
  std::vector<Key> keys;
  const std::pair<int, double> twitch[] = {{1, 0},    {4, 0.8},  {6, 0.2}, {9, -0.5},
                                           {11, 0.2}, {13, 0.8}, {15, 0}};
  for (const auto& [frame, y] : twitch) keys.push_back(hold(frame, Pose{{0, y}}));
  return makeTimeline(15, {keyed("moustache", "moustache_forward", std::move(keys), 15)});
}

}  // namespace

// The name timeline_moustache is also the item that the talking man's moustache layer asks for, so
// renaming it here means renaming it in seated().
std::vector<NamedTimeline> titleTimelines() {
  return {
      {"timeline_guySitting", seated({})},
      {"timeline_guySittingShirt", seated({.shirt = true})},
      {"timeline_guySittingTalking", seated({.talking = true})},
      {"timeline_guySittingTalkingShirt", seated({.shirt = true, .talking = true})},
      {"timeline_logo", logoTimeline()},
      {"timeline_moustache", moustacheTimeline()},
  };
}

}  // namespace artgen
