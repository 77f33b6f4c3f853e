// The man's timelines: a rig of his side-view parts, posed by key poses. The body view and the
// two arm views share one space (the feet stand at the origin), so they line up when stacked.
//
// Every joint stays attached through a tween because each part turns about a point that moves
// in a straight line in step with its parent's: the torso and the head turn about the shoulder,
// which both arms hang from, so an arm keyed at the body's shoulder stays on it whatever either
// of them turns; the legs turn about the hip while the torso only sways a few degrees; and when
// he falls flat the whole man turns as one piece about the shoulder. The arm views keep the
// body's keys or put theirs where the body's shoulder runs straight.
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArtMan.h"
#include "TimelineKit.h"
#include "Timelines.h"

namespace artgen {
namespace {

using engine::TweenType;

constexpr Point kShoulder{2, -158};  // both arms hang here; the torso and the head turn here
constexpr Point kHip{0, -82};
constexpr double kForearm = 60;  // from the shoulder to the wrist

Point add(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
Point sub(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}
Point lerp(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

struct ManPose {
  Point shoulder = kShoulder;      ///< in the timeline's space
  double lean = 0;                 ///< torso and head, degrees clockwise
  double farLeg = 0, nearLeg = 0;  ///< against the torso
  double headTilt = 0;             ///< against the torso
  double breath = 1;               ///< depth of the belly
  double mouth = 0;                ///< opacity of the open mouth
};

/// The pose of a torso leaning `lean` over a hip at `hip`.
ManPose overHip(Point hip, double lean) {
  return {.shoulder = add(hip, turn(sub(kShoulder, kHip), lean)), .lean = lean};
}

ManPose between(const ManPose& a, const ManPose& b, double t) {
  auto mix = [t](double x, double y) { return x + (y - x) * t; };
  return {.shoulder = lerp(a.shoulder, b.shoulder, t),
          .lean = mix(a.lean, b.lean),
          .farLeg = mix(a.farLeg, b.farLeg),
          .nearLeg = mix(a.nearLeg, b.nearLeg),
          .headTilt = mix(a.headTilt, b.headTilt),
          .breath = mix(a.breath, b.breath),
          .mouth = mix(a.mouth, b.mouth)};
}

/// The pose turned by `degrees` about `centre`, as one rigid piece.
ManPose turnedAbout(ManPose pose, Point centre, double degrees) {
  pose.shoulder = add(centre, turn(sub(pose.shoulder, centre), degrees));
  pose.lean += degrees;
  return pose;
}

struct BodyKey {
  int frame;
  ManPose pose;
  TweenType tween = TweenType::motion;
  const engine::EaseCurve* ease = nullptr;
  bool oneBody = false;  ///< every part turns about the shoulder, the legs included
  bool pale = false;     ///< shows the pale parts: he has gone white in the face
};

struct ArmKey {
  int frame;
  double rotation = 0;  ///< the arm's turn on screen, degrees clockwise
  TweenType tween = TweenType::motion;
  const engine::EaseCurve* ease = nullptr;
  bool hidden = false;
};

// Where the body's shoulder is at a frame: between two keys it runs straight, unless the keyframe
// is custom-eased, where only the keys themselves are known.
Point shoulderAt(const std::vector<BodyKey>& body, int frame) {
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i].frame == frame) return body[i].pose.shoulder;
    const bool inside = i + 1 < body.size() && body[i].frame < frame && frame < body[i + 1].frame;
    if (!inside) continue;
    if (body[i].tween != TweenType::motion) return body[i].pose.shoulder;
    if (body[i].ease) throw std::runtime_error("an arm key inside an eased body keyframe");
    const double t = double(frame - body[i].frame) / (body[i + 1].frame - body[i].frame);
    return lerp(body[i].pose.shoulder, body[i + 1].pose.shoulder, t);
  }
  return body.back().pose.shoulder;
}

// ---- the body

enum class Bone { torso, head, farLeg, nearLeg };

struct Part {
  const char* layer;
  Point rest;  ///< registration point in the standing pose
  Bone bone;
  bool breathes = false;
};

struct BodyLook {
  bool pale = false;
  bool shirt = false;
};

struct BodyItem {
  Part part;
  std::string item;
};

std::vector<BodyItem> bodyItems(BodyLook look) {
  auto pick = [&](const char* plain, const char* shirt, const char* pale, const char* paleShirt) {
    return std::string(look.pale ? (look.shirt ? paleShirt : pale) : (look.shirt ? shirt : plain));
  };
  return {
      {{"far leg", {-4, -82}, Bone::farLeg}, "leg_left_side"},
      {{"far shorts", {-4, -84}, Bone::farLeg}, "shorts_left_forward"},
      {{"near leg", {4, -82}, Bone::nearLeg}, look.pale ? "paleLegRight" : "leg_right_side"},
      {{"near shorts", {4, -84}, Bone::nearLeg}, "shorts_right_forward"},
      {{"belly", {0, -82}, Bone::torso, true},
       pick("belly_side", "belly_shirt_side", "paleBelly", "paleBellyShirt")},
      {{"chest", {-2, -124}, Bone::torso},
       pick("chest_side", "chest_shirt_side", "paleChest", "paleChestShirt")},
      {{"head", {4, -160}, Bone::head}, look.pale ? "paleHead" : "head_side"},
      {{"eye", {24, -190}, Bone::head}, look.pale ? "eye_right_forward" : "eye_left_side"},
      {{"pupil", {27, -190}, Bone::head}, "pupil"},
      {{"moustache", {28, -174}, Bone::head}, look.pale ? "paleMoustache" : "moustache_forward"},
      {{"mouth", {31, -167}, Bone::head}, look.pale ? "paleMouth" : "mouth_open"},
      {{"visor", {8, -206}, Bone::head}, "visor_side"},
  };
}

double legTurn(const ManPose& pose, Bone bone) {
  return bone == Bone::farLeg ? pose.farLeg : pose.nearLeg;
}

Pose partPose(const ManPose& pose, const Part& part) {
  if (part.bone == Bone::farLeg || part.bone == Bone::nearLeg) {
    const Point hip = add(pose.shoulder, turn(sub(kHip, kShoulder), pose.lean));
    const double angle = pose.lean + legTurn(pose, part.bone);
    return {add(hip, turn(sub(part.rest, kHip), angle)), angle};
  }
  // The belly breathes front to back, about the shoulder's line.
  const double depth = part.breathes ? pose.breath : 1;
  const double angle = pose.lean + (part.bone == Bone::head ? pose.headTilt : 0);
  const Point offset = sub(part.rest, kShoulder);
  Pose placed{add(pose.shoulder, turn({offset.x * depth, offset.y}, angle)), angle, depth, 1};
  if (std::string(part.layer) == "mouth") placed.alpha = pose.mouth;
  return placed;
}

// The pivot of a part in its own space: its joint, or the shoulder when the man turns as one.
Point partPivot(const ManPose& pose, const Part& part, bool oneBody) {
  if (part.bone == Bone::torso || part.bone == Bone::head) return sub(kShoulder, part.rest);
  if (!oneBody) return sub(kHip, part.rest);
  return sub(turn(sub(kShoulder, kHip), -legTurn(pose, part.bone)), sub(part.rest, kHip));
}

std::vector<engine::TimelineLayer> bodyLayers(BodyLook look, const std::vector<BodyKey>& keys,
                                              const std::vector<BodyKey>& bellyKeys,
                                              int frameCount) {
  std::vector<engine::TimelineLayer> layers;
  const std::vector<BodyItem> plainItems = bodyItems(look);
  const std::vector<BodyItem> paleItems = bodyItems({.pale = true, .shirt = look.shirt});
  for (size_t i = 0; i < plainItems.size(); ++i) {
    const BodyItem& body = plainItems[i];
    LayerSpec params{.name = body.part.layer, .item = body.item, .pivot = {}, .keys = {}};
    for (const BodyKey& timed : body.part.breathes ? bellyKeys : keys) {
      Key key{timed.frame, timed.tween, partPose(timed.pose, body.part)};
      if (timed.pale && !look.pale) key.pose->item = paleItems[i].item;
      key.ease = timed.ease;
      key.pivot = partPivot(timed.pose, body.part, timed.oneBody);
      params.keys.push_back(key);
    }
    layers.push_back(buildLayer(params, frameCount));
  }
  return layers;
}

struct ShadowKey {
  int frame;
  double x, xScale, yScale;
  TweenType tween = TweenType::motion;
};

engine::TimelineLayer shadowLayer(const std::vector<ShadowKey>& keys, int frameCount) {
  LayerSpec params{.name = "shadow", .item = "walkingShadow", .pivot = {}, .keys = {}};
  for (const ShadowKey& key : keys) {
    params.keys.push_back({key.frame, key.tween, Pose{{key.x, -3}, 0, key.xScale, key.yScale}});
  }
  return buildLayer(params, frameCount);
}

engine::TimelineData body(int frameCount, const std::vector<ShadowKey>& shadow, BodyLook look,
                          const std::vector<BodyKey>& keys, const std::vector<BodyKey>& bellyKeys) {
  std::vector<engine::TimelineLayer> layers{shadowLayer(shadow, frameCount)};
  for (auto& layer : bodyLayers(look, keys, bellyKeys, frameCount)) {
    layers.push_back(std::move(layer));
  }
  return makeTimeline(frameCount, std::move(layers));
}

// ---- the arms, both hung on the body's shoulder; the hand turns with the near arm

Key armKey(const ArmKey& arm, const std::vector<BodyKey>& body) {
  if (arm.hidden) return blank(arm.frame);
  Key key{arm.frame, arm.tween, Pose{shoulderAt(body, arm.frame), arm.rotation}};
  key.ease = arm.ease;
  return key;
}

std::vector<engine::TimelineLayer> nearArmLayers(const std::string& hand,
                                                 const std::vector<BodyKey>& body,
                                                 const std::vector<ArmKey>& arms, int frameCount) {
  LayerSpec arm{.name = "arm", .item = "arm_side", .pivot = {}, .keys = {}};
  LayerSpec fist{.name = "hand", .item = hand, .pivot = {0, -kForearm}, .keys = {}};
  for (const ArmKey& key : arms) {
    arm.keys.push_back(armKey(key, body));
    Key wrist = armKey(key, body);
    wrist.pose->at = add(wrist.pose->at, turn({0, kForearm}, key.rotation));
    fist.keys.push_back(wrist);
  }
  return {buildLayer(arm, frameCount), buildLayer(fist, frameCount)};
}

engine::TimelineLayer farArmLayer(const std::string& item, const std::vector<BodyKey>& body,
                                  const std::vector<ArmKey>& arms, int frameCount) {
  LayerSpec params{.name = "arm", .item = item, .pivot = {}, .keys = {}};
  for (const ArmKey& key : arms) params.keys.push_back(armKey(key, body));
  return buildLayer(params, frameCount);
}

// ---- walking: two steps in 23 frames, contact at 1 and 13, passing at 7 and 19; frame 23 is
// the step just before frame 1, so the loop runs on without a held frame

ManPose walkPose(int phase) {
  const bool contact = phase % 2 == 0;
  const double swing = contact ? (phase == 0 ? -24 : 24) : 0;
  ManPose pose = overHip({0, contact ? -76.0 : -82.0}, 3);
  pose.farLeg = -swing;
  pose.nearLeg = swing;
  pose.headTilt = contact ? 2.0 : -1.0;
  return pose;
}

const engine::EaseCurve kSwingIn{{0, 0}, {0.75, 0}, {0.6667, 0.6667}, {1, 1}};
const engine::EaseCurve kSwingOut{{0, 0}, {0.6002, 0.1819}, {0.5907, 0.7098}, {1, 1}};

constexpr double kLoopEnd = 4.0 / 5;  // frame 23 of the five frames from 19 to the next 1

std::vector<BodyKey> walkBody() {
  return {{1, walkPose(0), TweenType::motion, &kSwingIn},
          {3, between(walkPose(0), walkPose(1), 2.0 / 6), TweenType::motion, &kSwingOut},
          {7, walkPose(1)},
          {13, walkPose(2)},
          {19, walkPose(3)},
          {23, between(walkPose(3), walkPose(0), kLoopEnd), TweenType::none}};
}

std::vector<ArmKey> walkNearArm() {
  return {{1, 22.85, TweenType::motion, &kSwingIn},
          {3, 17.8, TweenType::motion, &kSwingOut},
          {7, 7.84},
          {13, -16},
          {19, 4},
          {23, 4 + (22.85 - 4) * kLoopEnd, TweenType::none}};
}

std::vector<ArmKey> walkFarArm() {
  return {{1, -10, TweenType::motion, &kSwingIn},
          {3, -7, TweenType::motion, &kSwingOut},
          {7, 0},
          {13, 9},
          {19, 0},
          {23, -10 * kLoopEnd, TweenType::none}};
}

// ---- falling: a stagger on the spot, a stumble back, and a fall flat on his back, turning as
// one piece about a point at knee height

ManPose fallStand() {
  return overHip({0, -80}, 0);
}

ManPose fallStumble() {
  ManPose pose = fallStand();
  pose.shoulder = add(pose.shoulder, {-29.8, 2});
  pose.farLeg = 4;
  pose.nearLeg = -6;
  pose.headTilt = -10;
  pose.mouth = 1;
  return pose;
}

constexpr Point kFallCentre{-18, -42};
constexpr Point kLanding{0, -3};  // how high he bounces off the ground as he lands

ManPose lying() {
  ManPose pose = turnedAbout(fallStumble(), kFallCentre, -90);
  pose.headTilt = -6;
  return pose;
}

std::vector<BodyKey> fallBody() {
  // The shoulder runs straight from frame 1 to 10 and from 10 to 29 while he staggers, so the
  // arms keyed there stay on it; he reels well over to each side, his legs buckling against it.
  const Point swayFrom = add(fallStand().shoulder, {3, 1});
  const Point swayTo = add(fallStand().shoulder, {-1, 0});
  auto sway = [&](int frame, double lean, double tilt) {
    ManPose pose = fallStand();
    pose.shoulder = lerp(swayFrom, swayTo, (frame - 10) / 19.0);
    pose.lean = lean;
    pose.farLeg = -1.4 * lean;
    pose.nearLeg = -0.6 * lean;
    pose.headTilt = tilt;
    pose.mouth = frame >= 20 ? 1 : 0;
    return BodyKey{frame, pose};
  };
  // He tips over backwards from the stumble, slowly at first, goes white as he goes, lands flat
  // a little above where he comes to rest and settles.
  const ManPose stumble = fallStumble();
  auto tipped = [&](int frame, double degrees, Point lift = {}) {
    ManPose pose = turnedAbout(stumble, kFallCentre, degrees);
    pose.shoulder = add(pose.shoulder, lift);
    return BodyKey{frame, pose, TweenType::motion, nullptr, true, frame >= 34};
  };
  ManPose down = lying();
  down.mouth = 1;
  BodyKey landed = tipped(36, -90, kLanding);
  landed.pose.headTilt = down.headTilt - 8;
  // One key a frame: the hip swings on an arc about the shoulder while the legs' pivot runs
  // straight between keys, and short steps keep the two together.
  std::vector<BodyKey> keys{{1, fallStand()}};
  for (int frame = 4; frame < 10; frame += 3) {
    ManPose pose = fallStand();
    pose.shoulder = lerp(fallStand().shoulder, swayFrom, (frame - 1) / 9.0);
    pose.lean = 9.0 * (frame - 1) / 9;
    pose.farLeg = -1.4 * pose.lean;
    pose.nearLeg = -0.6 * pose.lean;
    keys.push_back({frame, pose});
  }
  for (int frame = 10; frame <= 29; ++frame) {
    const double reel =
        std::cos(std::numbers::pi * (frame - 10) / 5.0) * (1 - 0.7 * (frame - 10) / 19.0);
    keys.push_back(sway(frame, 9 * reel, -14 * reel));
  }
  for (BodyKey key :
       {BodyKey{32, stumble, TweenType::none}, tipped(33, -4), tipped(34, -32), tipped(35, -64),
        landed, BodyKey{37, down, TweenType::none, nullptr, true, true}})
    keys.push_back(key);
  return keys;
}

constexpr double kLyingArm = 311.81;  // the near arm flat beside him

// While he falls the near arm stays the plain, straight arm; it lands reaching down to the
// ground beside him and is laid flat, bent at the elbow, once he lies.
constexpr double kLandedArm = 296;

std::vector<ArmKey> fallNearArm() {
  return {{1, 22.85}, {10, 24.11}, {20, 21.3}, {29, 20},         {32, -40, TweenType::none},
          {33, -45},  {34, -70},   {35, -100}, {36, kLandedArm}, {37, kLandedArm, TweenType::none}};
}

// The far arm sways with the stagger and is gone behind him once he tips over.
std::vector<ArmKey> fallFarArm() {
  auto gone = [](int frame) { return ArmKey{.frame = frame, .hidden = true}; };
  return {{1, -6}, {10, -6 + 4.34}, {29, -6}, {32, -10, TweenType::none}, gone(33), gone(37)};
}

// ---- lying: he breathes, his foot twitches, the beer on his belly rises and falls with it

std::vector<BodyKey> downBody() {
  ManPose twitch = lying();
  twitch.farLeg = 1;
  return {{1, lying(), TweenType::none}, {5, twitch, TweenType::none}, {8, lying()}, {30, lying()}};
}

constexpr double kDeepBreath = 1.05;

std::vector<BodyKey> downBelly() {
  ManPose inhaled = lying();
  inhaled.breath = kDeepBreath;
  return {{1, inhaled}, {14, lying()}, {30, inhaled}};
}

// The hand with the can rests on the top of his belly and sinks as he breathes out.
Pose canOnBelly(Point lift = {}) {
  return {add(add(lying().shoulder, {40, -50}), lift), 0, 0.877, 0.876};
}

// Once he has landed, the can already rests on his belly where the lying pose goes on with it.
engine::TimelineLayer landedCan(const std::string& item) {
  LayerSpec params{.name = "landed hand", .item = item, .pivot = {}, .keys = {}};
  params.keys = {blank(1), motion(36, canOnBelly(kLanding)), hold(37, canOnBelly())};
  return buildLayer(params, 37);
}

engine::TimelineLayer downLeftArm(const std::string& item) {
  const Pose base = canOnBelly();
  Pose sunk = base;
  sunk.at = add(base.at, {0.95, 2.8});
  LayerSpec params{.name = "hand", .item = item, .pivot = {}, .keys = {}};
  params.keys = {motion(1, base), motion(14, sunk), motion(30, base)};
  return buildLayer(params, 30);
}

std::vector<engine::TimelineLayer> downRightArm(const std::string& hand, Point handTravel) {
  const Point shoulder = lying().shoulder;
  LayerSpec arm{.name = "arm", .item = "paleArmSide", .pivot = {}, .keys = {}};
  for (int frame : {1, 14, 30}) {
    Key key = hold(frame, Pose{shoulder, kLyingArm});
    key.heldDiffRotation = -360;
    arm.keys.push_back(key);
  }
  const Pose fist{add(shoulder, turn(kPaleArmWrist, kLyingArm)), 350.28};
  Pose rested = fist;
  rested.at = add(fist.at, handTravel);
  rested.rotation = 348.04;
  LayerSpec fistSpec{.name = "hand", .item = hand, .pivot = {}, .keys = {}};
  fistSpec.keys = {motion(1, fist), hold(6, rested), hold(8, rested)};
  return {buildLayer(arm, 30), buildLayer(fistSpec, 30)};
}

constexpr Point kLeftArmShift = kManRigShifts.leftArm();
constexpr Point kRightArmShift = kManRigShifts.rightArm();

engine::TimelineData shifted(engine::TimelineData timeline, Point by) {
  for (auto& layer : timeline.layers) {
    for (auto& [frame, keyframe] : layer.frames) {
      for (auto& element : keyframe.elements) {
        element.x += by.x;
        element.y += by.y;
        element.startX += by.x;
        element.startY += by.y;
        element.transformX += by.x;
        element.transformY += by.y;
      }
    }
  }
  return timeline;
}

}  // namespace

std::vector<NamedTimeline> manTimelines() {
  const std::vector<ShadowKey> walkShadow{{1, 0, 1.168, 1.168},
                                          {7, 0, 1.141, 1.141},
                                          {13, 0, 1.168, 1.168},
                                          {19, 0, 1.141, 1.141},
                                          {23, 0, 1.168, 1.168, TweenType::none}};
  const std::vector<ShadowKey> fallShadow{{1, 0, 1.168, 1.168},
                                          {29, 0, 1.168, 1.168},
                                          {32, -30, 1.168, 1.168},
                                          {37, -82.95, 1.641, 1.168}};
  const std::vector<ShadowKey> downShadow{{1, -82.95, 1.641, 1.168, TweenType::none}};

  std::vector<NamedTimeline> all;
  for (bool shirt : {false, true}) {
    const std::string variant = shirt ? "Shirt" : "";
    all.push_back({"timeline_guyWalking" + variant,
                   body(23, walkShadow, {.shirt = shirt}, walkBody(), walkBody())});
    all.push_back({"timeline_guyFalling" + variant,
                   body(37, fallShadow, {.shirt = shirt}, fallBody(), fallBody())});
    all.push_back({"timeline_guyDown" + variant,
                   body(30, downShadow, {.pale = true, .shirt = shirt}, downBody(), downBelly())});
  }

  for (const auto& [variant, hand] :
       {std::pair<std::string, std::string>{"", "fist_side"}, {"RarUdu", "mit_side"}}) {
    all.push_back({"timeline_guyWalkingRightArm" + variant,
                   shifted(makeTimeline(23, nearArmLayers(hand, walkBody(), walkNearArm(), 23)),
                           kRightArmShift)});
    all.push_back({"timeline_guyFallingRightArm" + variant,
                   shifted(makeTimeline(37, nearArmLayers(hand, fallBody(), fallNearArm(), 37)),
                           kRightArmShift)});
  }
  all.push_back(
      {"timeline_guyDownRightArm",
       shifted(makeTimeline(30, downRightArm("paleFist", {-0.2, 0.15})), kRightArmShift)});
  all.push_back(
      {"timeline_guyDownRightArmRarUdu",
       shifted(makeTimeline(30, downRightArm("paleMitSide", {-0.2, 0.2})), kRightArmShift)});

  for (const auto& [variant, can] :
       {std::pair<std::string, std::string>{"", "beer"}, {"Boost", "boost"}}) {
    const std::string item = "guy_arm_left_" + can;
    all.push_back({"timeline_guyWalkingLeftArm" + variant,
                   shifted(makeTimeline(23, {farArmLayer(item, walkBody(), walkFarArm(), 23)}),
                           kLeftArmShift)});
    const std::string paleHand = can == "beer" ? "paleBeerHand" : "paleBoostHand";
    all.push_back({"timeline_guyFallingLeftArm" + variant,
                   shifted(makeTimeline(37, {farArmLayer(item, fallBody(), fallFarArm(), 37),
                                             landedCan(paleHand)}),
                           kLeftArmShift)});
    all.push_back({"timeline_guyDownLeftArm" + variant,
                   shifted(makeTimeline(30, {downLeftArm(paleHand)}), kLeftArmShift)});
  }
  return all;
}

}  // namespace artgen
