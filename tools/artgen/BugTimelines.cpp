// The timelines of the two bugs drawn by parts, the tough mosquito and the malaria bug, flying
// and biting in each damage state, and the bug-bomb gas cloud. The bug's thorax sits at the
// origin; every frame function below gives a part's pose at a key frame.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "TimelineKit.h"
#include "Timelines.h"

namespace artgen {
namespace {

using engine::TweenType;

// A key's place in time, together with how the layer moves from it to the next key.
struct Beat {
  int frame;
  TweenType tween;
};

// Keys on every second frame, the last one held.
std::vector<Beat> everyOther(int frameCount) {
  std::vector<Beat> beats;
  // For 18 frames this gives keys at 1, 3 and so on to 17, and then 18, ten in all. The final key
  // falls outside the loop, so it is present for odd and even lengths and appears only once.
  for (int frame = 1; frame < frameCount; frame += 2) beats.push_back({frame, TweenType::motion});
  beats.push_back({frameCount, TweenType::none});
  return beats;
}

// Builds a layer by asking for a pose at every beat. The function receives the frame for smooth
// movement and the beat's index for alternation, and it is called only during this call, so it may
// refer to the caller's locals.
engine::TimelineLayer animated(const std::string& name, const std::string& item,
                               const std::vector<Beat>& beats,
                               const std::function<Pose(int frame, size_t index)>& poseAt,
                               int frameCount) {
  LayerSpec params{.name = name, .item = item, .pivot = {}, .keys = {}};
  for (size_t i = 0; i < beats.size(); ++i) {
    params.keys.push_back({beats[i].frame, beats[i].tween, poseAt(beats[i].frame, i)});
  }
  return buildLayer(params, frameCount);
}

engine::TimelineLayer still(const std::string& name, const std::string& item, Pose pose,
                            const std::vector<int>& frames, int frameCount) {
  LayerSpec params{.name = name, .item = item, .pivot = {}, .keys = {}};
  // Each key holds the same pose, so extra frames in the list add keys without adding movement.
  for (int frame : frames) params.keys.push_back(hold(frame, pose));
  return buildLayer(params, frameCount);
}

Point offset(Point p, double dy) {
  return {p.x, p.y + dy};
}

// Each curve runs from (0, 0) to (1, 1), with the leg slowing towards the end of its way out and
// starting gently on its way back. Keys refer to these by pointer, so they are constants that
// outlive every layer built here.
const engine::EaseCurve kLegOut{{0, 0}, {0.3333, 0.3333}, {0.5833, 0.85}, {1, 1}};
const engine::EaseCurve kLegBack{{0, 0}, {0.45, 0}, {0.6667, 0.6667}, {1, 1}};

// Joints relative to the thorax, with y growing downwards. Flying and biting share them, so moving
// one shifts that part in both.
constexpr Point kFrontLeg{5, 7}, kMiddleLeg{0, 7}, kBackLeg{-5, 7}, kNeck{8, -3}, kWingRoot{2, -6};

// Names the items that fill the same roles in either bug, so that one function can build both.
struct Kind {
  std::string suffix;  ///< "Tough" or "Malaria"
  std::string frontLeg, middleLeg, backLeg, farWing, nearWing, foldedWings;
};

// In both kinds the item named as the right leg serves as the middle leg, and the left one as the
// front leg.
const Kind kTough{"Tough",         "legLeftTough",   "legRightTough", "backLegTough",
                  "wingLeftTough", "wingRightTough", "wingsTough"};
const Kind kMalaria{"Malaria",         "legLeftMalaria",   "legRightMalaria", "legBackMalaria",
                    "wingLeftMalaria", "wingRightMalaria", "wingsMalaria"};

// Wings beat on every second frame while the body bobs by `bob(frame)`.
std::vector<engine::TimelineLayer> flyingUpperLayers(const Kind& kind, const std::string& bodyItem,
                                                     const std::string& headItem,
                                                     const std::string& pupilItem,
                                                     const std::function<double(int)>& bob,
                                                     int frameCount) {
  const auto beats = everyOther(frameCount);
  // Up or down is chosen by the beat's index, because all frames but possibly the last are odd and
  // their parity would not alternate. The bob is captured by reference, which works since these
  // functions are used up before this call returns.
  auto wing = [&](double down, double up) {
    return [=, &bob](int frame, size_t i) {
      return Pose{offset(kWingRoot, bob(frame)), i % 2 ? up : down};
    };
  };
  auto fixed = [&](Point at, double rotation) {
    // Every part adds the same bob to its own joint, so the bug rises and sinks as one body
    // without parts sliding apart.
    return [=, &bob](int frame, size_t) { return Pose{offset(at, bob(frame)), rotation}; };
  };
  // Later layers lie over earlier ones, so the list runs from the far wing to the near wing.
  std::vector<engine::TimelineLayer> layers;
  layers.push_back(animated("far wing", kind.farWing, beats, wing(30, -20), frameCount));
  layers.push_back(animated("back leg", kind.backLeg, beats, fixed(kBackLeg, 25), frameCount));
  layers.push_back(
      animated("middle leg", kind.middleLeg, beats, fixed(kMiddleLeg, 10), frameCount));
  layers.push_back(animated("body", bodyItem, beats, fixed({0, 0}, 0), frameCount));
  layers.push_back(animated("head", headItem, beats, fixed(kNeck, 0), frameCount));
  // An empty name leaves the layer out, as for the malaria bug, whose head is a single item.
  if (!pupilItem.empty()) {
    layers.push_back(animated("pupil", pupilItem, beats, fixed({19, -5}, 0), frameCount));
  }
  layers.push_back(animated("near wing", kind.nearWing, beats, wing(40, -25), frameCount));
  return layers;
}

// ---- tough mosquito

engine::TimelineLayer toughFrontLeg(double travel) {
  LayerSpec params{.name = "front leg", .item = "legLeftTough", .pivot = {}, .keys = {}};
  // Starting at 360 instead of 0 makes the swing to 355.07 a small turn of 4.93. The last key's 0
  // points the same way as 360, so the cycle ends in the pose it began with.
  Key out = motion(1, Pose{kFrontLeg, 360});
  out.ease = &kLegOut;
  Key back = motion(9, Pose{offset(kFrontLeg, travel), 355.07});
  back.ease = &kLegBack;
  params.keys = {out, back, hold(18, Pose{kFrontLeg, 0})};
  return buildLayer(params, 18);
}

engine::TimelineData toughFlying(int damage, double travel) {
  std::vector<engine::TimelineLayer> layers{toughFrontLeg(travel)};
  // Dividing by 17, the steps from frame 1 to 18, makes one full wave: the offset is 0 on both
  // frames, so the loop closes. It is negative in the first half, so the body rises by up to 1.5
  // and then sinks as far.
  auto bob = [](int frame) { return -1.5 * std::sin((frame - 1) * 2 * std::numbers::pi / 17); };
  for (auto& layer : flyingUpperLayers(kTough, "body" + std::to_string(damage) + "Tough",
                                       "eyesSuckerTough", "pupilTough", bob, 18)) {
    layers.push_back(std::move(layer));
  }
  return makeTimeline(18, std::move(layers));
}

// What a biting bug's body shows: its swollen body, and over it, once hit, its hurt body, whose
// plasters and cracks then show on a belly that stays full.
struct BitingBody {
  std::string swollen;
  std::string hurt;  ///< empty while not hit
};

// The abdomen pumps while the sucker is in; the legs grip.
std::vector<engine::TimelineLayer> bitingUpperLayers(
    const BitingBody& bodyItems, const std::string& headItem, const std::string& suckerItem,
    Point suckerTwitch, const std::string& wingsItem, const std::vector<int>& pumpFrames,
    int frameCount) {
  std::vector<engine::TimelineLayer> layers;
  // Both bodies get the same keys and pivot, so the hurt drawing stays fitted to the swollen one
  // at every size. With keys at 1, 7, 13 and 19 the scale goes 1, 1.1, 1, 1.1.
  auto pumping = [&](const std::string& name, const std::string& item) {
    LayerSpec body{.name = name, .item = item, .pivot = {14, 0}, .keys = {}};
    for (size_t i = 0; i < pumpFrames.size(); ++i) {
      const double swell = i % 2 ? 1.1 : 1;
      // There is no key after the last one, so it is held instead of starting a movement.
      const bool last = i + 1 == pumpFrames.size();
      body.keys.push_back({pumpFrames[i], last ? TweenType::none : TweenType::motion,
                           Pose{{0, 0}, 0, swell, swell}});
    }
    return buildLayer(body, frameCount);
  };
  layers.push_back(pumping("body", bodyItems.swollen));
  if (!bodyItems.hurt.empty()) layers.push_back(pumping("hurt body", bodyItems.hurt));
  layers.push_back(still("head", headItem, Pose{kNeck, 0}, {1}, frameCount));
  if (!suckerItem.empty()) {
    const Point tip{18, 1};
    LayerSpec sucker{.name = "sucker", .item = suckerItem, .pivot = {}, .keys = {}};
    // Held keys make the sucker jump, not glide: for a twitch of (0.25, 0.5) it sits at (18, 1),
    // moves to (18.25, 1.5) on frame 7 and returns on frame 12.
    sucker.keys = {hold(1, Pose{tip}),
                   hold(7, Pose{{tip.x + suckerTwitch.x, tip.y + suckerTwitch.y}}),
                   hold(12, Pose{tip})};
    layers.push_back(buildLayer(sucker, frameCount));
  }
  layers.push_back(animated(
      "wings", wingsItem, everyOther(frameCount),
      [](int, size_t i) {
        // The folded wings quiver by 4 either way, again chosen by index.
        return Pose{kWingRoot, i % 2 ? 4.0 : -4.0};
      },
      frameCount));
  return layers;
}

engine::TimelineData toughBiting(const BitingBody& bodyItem) {
  // The legs are listed before the body layers and so lie behind them.
  std::vector<engine::TimelineLayer> layers{
      still("front leg", "legLeftTough", Pose{kFrontLeg, 43.68}, {1, 19}, 19),
      still("back leg", "backLegTough", Pose{kBackLeg, -20}, {1, 19}, 19),
      still("middle leg", "legRightTough", Pose{kMiddleLeg, 15}, {1}, 19)};
  for (auto& layer : bitingUpperLayers(bodyItem, "eyesStraight", "suckerBiting", {0.25, 0.5},
                                       "wingsTough", {1, 7, 13, 19}, 19)) {
    layers.push_back(std::move(layer));
  }
  return makeTimeline(19, std::move(layers));
}

// ---- malaria bug

engine::TimelineLayer malariaFrontLeg() {
  LayerSpec params{.name = "front leg", .item = "legLeftMalaria", .pivot = {}, .keys = {}};
  // The leg's 3.55 on frame 10 equals the peak of the body's bob, which keeps the joint on the
  // body; change both together.
  params.keys = {motion(1, Pose{kFrontLeg, 0}), motion(10, Pose{offset(kFrontLeg, 3.55), 3.81}),
                 hold(20, Pose{kFrontLeg, 0})};
  return buildLayer(params, 20);
}

engine::TimelineData malariaFlying(int damage) {
  std::vector<engine::TimelineLayer> layers;
  // This layer has no frames and so shows nothing, but it takes the first place and moves the
  // others one index up.
  if (damage == 2) layers.push_back({.name = "hit", .frames = {}});
  layers.push_back(malariaFrontLeg());
  auto bob = [](int frame) {
    // A straight ramp down to 3.55 on frame 10 and back to 0 on frame 20. Both formulas give 3.55
    // at frame 10, so there is no jump where they meet.
    return frame <= 10 ? 3.55 * (frame - 1) / 9 : 3.55 * (20 - frame) / 10;
  };
  // Only damage 2 selects the hurt body; every other value gets the plain one.
  const std::string body = damage == 2 ? "bodyMalaria2" : "bodyMalaria";
  for (auto& layer : flyingUpperLayers(kMalaria, body, "suckerEyesMalaria", "", bob, 20)) {
    layers.push_back(std::move(layer));
  }
  return makeTimeline(20, std::move(layers));
}

engine::TimelineData malariaBiting(const BitingBody& bodyItem, Point suckerTwitch) {
  std::vector<engine::TimelineLayer> layers{
      still("front leg", "legLeftMalaria", Pose{kFrontLeg, 35}, {1}, 20),
      still("back leg", "legBackMalaria", Pose{kBackLeg, -25}, {1}, 20)};
  // The sucker is built here, not by the shared function, so that it lies behind the middle leg
  // and the body. The empty sucker name passed below keeps a second one from being added.
  const Point tip{18, 2};
  LayerSpec sucker{.name = "sucker", .item = "suckerMalaria", .pivot = {}, .keys = {}};
  sucker.keys = {hold(1, Pose{tip}),
                 hold(7, Pose{{tip.x + suckerTwitch.x, tip.y + suckerTwitch.y}}),
                 hold(12, Pose{tip})};
  layers.push_back(buildLayer(sucker, 20));
  layers.push_back(still("middle leg", "legRightMalaria", Pose{kMiddleLeg, 10}, {1}, 20));
  for (auto& layer : bitingUpperLayers(bodyItem, "eyesBitingMalaria", "", {}, "wingsMalaria",
                                       {1, 8, 14, 20}, 20)) {
    layers.push_back(std::move(layer));
  }
  return makeTimeline(20, std::move(layers));
}

// ---- gas cloud

engine::TimelineData gasCloudTimeline() {
  // The cloud starts small and invisible, thickens to 0.98 by frame 31 and then fades out while
  // still growing, so it disperses instead of shrinking away.
  LayerSpec cloud{.name = "cloud", .item = "cloud", .pivot = {}, .keys = {}};
  cloud.keys = {motion(1, Pose{{0, 0}, 0, 0.127, 0.127, 0}),
                motion(12, Pose{{0, 0}, 0, 1.364, 1.364, 0.73}),
                motion(31, Pose{{-8.55, 2.7}, 0, 3.126, 3.126, 0.98}),
                hold(50, Pose{{-8.55, 2.7}, 0, 4.682, 4.682, 0})};
  LayerSpec puff{.name = "puff", .item = "cloud", .pivot = {}, .keys = {}};
  // The puff reuses the cloud's item. Its first two keys are the same invisible pose, which delays
  // it until frame 8, and it has faded out again by frame 40, before the main cloud.
  puff.keys = {
      motion(1, Pose{{14, -10}, 20, 0.1, 0.1, 0}), motion(8, Pose{{14, -10}, 20, 0.1, 0.1, 0}),
      motion(20, Pose{{30, -24}, 40, 1.6, 1.4, 0.8}), motion(40, Pose{{40, -30}, 60, 2.6, 2.3, 0}),
      hold(50, Pose{{40, -30}, 60, 2.6, 2.3, 0})};
  return makeTimeline(50, {buildLayer(cloud, 50), buildLayer(puff, 50)});
}

}  // namespace

std::vector<NamedTimeline> bugTimelines() {
  // Damage 2 and 3 look the same while biting, so one timeline is built and stored under both
  // names.
  engine::TimelineData hurtBiting = toughBiting({"bodyLanded", "body2Tough"});
  return {
      {"timeline_toughMosquito", toughFlying(1, 0)},
      {"timeline_toughMosquito2", toughFlying(2, 0.05)},
      {"timeline_toughMosquito3", toughFlying(3, 0.05)},
      {"timeline_toughMosquitoBiting", toughBiting({"bodyLanded", ""})},
      {"timeline_toughMosquito2Biting", hurtBiting},
      {"timeline_toughMosquito3Biting", hurtBiting},
      {"timeline_malaria", malariaFlying(1)},
      {"timeline_malariaBiting", malariaBiting({"bodyLanded2", ""}, {0.25, 0.5})},
      {"timeline_malaria2", malariaFlying(2)},
      {"timeline_malaria2Biting", malariaBiting({"bodyLanded2", "bodyMalaria2"}, {0.3, 0.55})},
      {"timeline_gasCloud", gasCloudTimeline()},
  };
}

}  // namespace artgen
