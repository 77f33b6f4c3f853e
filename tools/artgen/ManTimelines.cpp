// The man's timelines: a rig of his side-view parts, posed by key poses. The body view and the
// two arm views share one space: the feet stand at the origin and the hip is the root every part
// hangs from, so the three views line up when they are stacked.
#include <string>
#include <vector>

#include "TimelineKit.h"
#include "Timelines.h"

namespace artgen {
namespace {

using engine::TweenType;

constexpr Point kHip{0, -82};
constexpr Point kNeck{4, -160};
constexpr Point kNearShoulder{2, -158};
constexpr Point kFarShoulder{-8, -160};
constexpr double kForearm = 60;  // from the shoulder to the wrist

struct ManPose {
  Point hip = kHip;
  double lean = 0;  ///< the whole body, degrees clockwise
  double farLeg = 0, nearLeg = 0;
  double headTilt = 0;
  double farArm = 0, nearArm = 0;  ///< against the body
  double fist = 0;                 ///< against the near arm
  double breath = 1;               ///< scale of belly and chest
  double mouth = 0;                ///< opacity of the open mouth
};

enum class Bone { torso, farLeg, nearLeg, head };

struct Part {
  const char* layer;
  Point rest;  ///< registration point in the standing pose
  Bone bone;
  bool breathes = false;
};

Point add(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
Point sub(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}

Point onBody(const ManPose& pose, Point rest) {
  return add(pose.hip, turn(sub(rest, kHip), pose.lean));
}

Pose partPose(const ManPose& pose, const Part& part) {
  switch (part.bone) {
    case Bone::farLeg:
      return {onBody(pose, part.rest), pose.lean + pose.farLeg};
    case Bone::nearLeg:
      return {onBody(pose, part.rest), pose.lean + pose.nearLeg};
    case Bone::head: {
      const double angle = pose.lean + pose.headTilt;
      return {add(onBody(pose, kNeck), turn(sub(part.rest, kNeck), angle)), angle};
    }
    case Bone::torso:
      break;
  }
  const double scale = part.breathes ? pose.breath : 1;
  return {onBody(pose, part.rest), pose.lean, scale, scale};
}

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
      {{"chest", {-2, -124}, Bone::torso, true},
       pick("chest_side", "chest_shirt_side", "paleChest", "paleChestShirt")},
      {{"head", kNeck, Bone::head}, look.pale ? "paleHead" : "head_side"},
      {{"eye", {24, -190}, Bone::head}, look.pale ? "eye_right_forward" : "eye_left_side"},
      {{"pupil", {27, -190}, Bone::head}, "pupil"},
      {{"moustache", {28, -174}, Bone::head}, look.pale ? "paleMoustache" : "moustache_forward"},
      {{"mouth", {31, -167}, Bone::head}, look.pale ? "paleMouth" : "mouth_open"},
      {{"visor", {8, -206}, Bone::head}, "visor_side"},
  };
}

struct TimedPose {
  int frame;
  ManPose pose;
  TweenType tween = TweenType::motion;
  bool hidden = false;  ///< a blank keyframe: the part is not shown
};

// Every body part hangs from the hip: each pivots there, so a fall turns the body as one piece.
std::vector<engine::TimelineLayer> bodyLayers(BodyLook look, const std::vector<TimedPose>& poses,
                                              int frameCount) {
  std::vector<engine::TimelineLayer> layers;
  for (const BodyItem& body : bodyItems(look)) {
    LayerSpec spec{
        .name = body.part.layer, .item = body.item, .pivot = sub(kHip, body.part.rest), .keys = {}};
    for (const TimedPose& timed : poses) {
      Pose pose = partPose(timed.pose, body.part);
      if (std::string(body.part.layer) == "mouth") pose.alpha = timed.pose.mouth;
      spec.keys.push_back({timed.frame, timed.tween, pose});
    }
    layers.push_back(buildLayer(spec, frameCount));
  }
  return layers;
}

struct ShadowKey {
  int frame;
  double x, xScale, yScale;
  TweenType tween = TweenType::motion;
};

engine::TimelineLayer shadowLayer(const std::vector<ShadowKey>& keys, int frameCount) {
  LayerSpec spec{.name = "shadow", .item = "walkingShadow", .pivot = {}, .keys = {}};
  for (const ShadowKey& key : keys) {
    spec.keys.push_back({key.frame, key.tween, Pose{{key.x, -3}, 0, key.xScale, key.yScale}});
  }
  return buildLayer(spec, frameCount);
}

Pose nearArmPose(const ManPose& pose) {
  return {onBody(pose, kNearShoulder), pose.lean + pose.nearArm};
}

Pose fistPose(const ManPose& pose) {
  const Pose arm = nearArmPose(pose);
  return {add(arm.at, turn({0, kForearm}, arm.rotation)), arm.rotation + pose.fist};
}

Pose farArmPose(const ManPose& pose) {
  return {onBody(pose, kFarShoulder), pose.lean + pose.farArm};
}

// The near arm and its hand: both turn about the shoulder.
std::vector<engine::TimelineLayer> nearArmLayers(const std::string& hand,
                                                 const std::vector<TimedPose>& poses,
                                                 int frameCount) {
  LayerSpec arm{.name = "arm", .item = "arm_side", .pivot = {}, .keys = {}};
  LayerSpec fist{.name = "hand", .item = hand, .pivot = {0, -kForearm}, .keys = {}};
  for (const TimedPose& timed : poses) {
    arm.keys.push_back({timed.frame, timed.tween, nearArmPose(timed.pose)});
    fist.keys.push_back({timed.frame, timed.tween, fistPose(timed.pose)});
  }
  return {buildLayer(arm, frameCount), buildLayer(fist, frameCount)};
}

engine::TimelineLayer farArmLayer(const std::string& item, const std::vector<TimedPose>& poses,
                                  int frameCount,
                                  const std::vector<const engine::EaseCurve*>& eases) {
  LayerSpec spec{.name = "arm", .item = item, .pivot = {}, .keys = {}};
  for (size_t i = 0; i < poses.size(); ++i) {
    Key key = poses[i].hidden ? blank(poses[i].frame)
                              : Key{poses[i].frame, poses[i].tween, farArmPose(poses[i].pose)};
    if (i < eases.size()) key.ease = eases[i];
    spec.keys.push_back(key);
  }
  return buildLayer(spec, frameCount);
}

// ---- walking: two steps in 23 frames, contact at 1 and 13, passing at 7 and 19

ManPose walkPose(double phase) {
  // phase 0 and 2: near foot forward; 1 and 3: passing
  const bool contact = static_cast<int>(phase) % 2 == 0;
  const double swing = contact ? (static_cast<int>(phase) == 0 ? -24 : 24) : 0;
  return {.hip = {0, contact ? -76.0 : -82.0},
          .lean = 3,
          .farLeg = -swing,
          .nearLeg = swing,
          .headTilt = contact ? 2.0 : -1.0};
}

std::vector<TimedPose> walkBody() {
  return {{1, walkPose(0)},
          {7, walkPose(1)},
          {13, walkPose(2)},
          {19, walkPose(3)},
          {23, walkPose(0), TweenType::none}};
}

ManPose walkArms(ManPose body, double nearArm, double farArm) {
  body.nearArm = nearArm - body.lean;
  body.farArm = farArm - body.lean;
  return body;
}

ManPose between(const ManPose& a, const ManPose& b, double t) {
  auto mix = [t](double x, double y) { return x + (y - x) * t; };
  return {.hip = {mix(a.hip.x, b.hip.x), mix(a.hip.y, b.hip.y)},
          .lean = mix(a.lean, b.lean),
          .farLeg = mix(a.farLeg, b.farLeg),
          .nearLeg = mix(a.nearLeg, b.nearLeg),
          .headTilt = mix(a.headTilt, b.headTilt)};
}

std::vector<TimedPose> walkArmPoses() {
  const ManPose at3 = between(walkPose(0), walkPose(1), 2.0 / 6);
  return {{1, walkArms(walkPose(0), 22.85, -10)},
          {3, walkArms(at3, 17.8, -7)},
          {7, walkArms(walkPose(1), 7.84, 0)},
          {13, walkArms(walkPose(2), -16, 9)},
          {19, walkArms(walkPose(3), 4, 0)},
          {23, walkArms(walkPose(0), 22.85, -10), TweenType::none}};
}

const engine::EaseCurve kSwingIn{{0, 0}, {0.75, 0}, {0.6667, 0.6667}, {1, 1}};
const engine::EaseCurve kSwingOut{{0, 0}, {0.6002, 0.1819}, {0.5907, 0.7098}, {1, 1}};

// ---- falling: a stagger on the spot, a stumble back, a fall flat on his back

const ManPose kLying{.hip = {-58, -32},
                     .lean = -90,
                     .farLeg = 4,
                     .nearLeg = -6,
                     .headTilt = -6,
                     .farArm = 0,
                     .nearArm = 41.81,
                     .fist = 38.47};

std::vector<TimedPose> fallBody() {
  auto stagger = [](double x, double lean, double tilt) {
    return ManPose{
        .hip = {x, -80}, .lean = lean, .farLeg = lean * 0.5, .nearLeg = -lean, .headTilt = tilt};
  };
  ManPose stumble = stagger(-28.8, 0, -10);
  stumble.mouth = 1;
  ManPose tipping = stumble;
  tipping.hip = {-45, -64};
  tipping.lean = -50;
  tipping.nearLeg = -20;
  ManPose landed = kLying;
  landed.mouth = 1;
  ManPose lastWobble = stagger(0, 0, -4);
  return {{1, stagger(0, 0, 0)},
          {5, stagger(3, 5, -8)},
          {10, stagger(-2, -4, 6)},
          {15, stagger(2, 4, -6)},
          {20, stagger(-2, -3, 8)},
          {25, stagger(1, 2, -4)},
          {29, lastWobble},
          {32, stumble},
          {34, tipping},
          {36, landed},
          {37, landed}};
}

ManPose withArms(ManPose body, double nearArm, double farArm) {
  body.nearArm = nearArm;
  body.farArm = farArm;
  return body;
}

std::vector<TimedPose> fallRightArm() {
  const std::vector<TimedPose> body = fallBody();
  auto at = [&](size_t i, double nearArm) {
    return withArms(body[i].pose, nearArm - body[i].pose.lean, 0);
  };
  ManPose lying = kLying;
  return {{1, at(0, 22.85)}, {10, at(2, 24.11)}, {20, at(4, 21.3)}, {29, at(6, 20)},
          {32, at(7, -40)},  {34, at(8, -70)},   {36, lying},       {37, lying}};
}

std::vector<TimedPose> fallLeftArm() {
  const std::vector<TimedPose> body = fallBody();
  auto at = [&](const ManPose& pose, double farArm) {
    return withArms(pose, 0, farArm - pose.lean);
  };
  const ManPose start{.hip = {0, -80}};
  return {{1, at(start, -6)},
          {10, at(ManPose{.hip = {-2, -80}}, -6 + 4.34)},
          {29, at(body[6].pose, -6)},
          {32, at(body[7].pose, -6), TweenType::none},
          {33, {}, TweenType::none, true},
          {37, {}, TweenType::none, true}};
}

// ---- lying: he breathes, his foot twitches, his beer bobs

std::vector<TimedPose> downBody() {
  ManPose twitch = kLying;
  twitch.farLeg = 1;
  ManPose inhale = kLying;
  inhale.breath = 1.04;
  return {{1, kLying, TweenType::none},
          {5, twitch, TweenType::none},
          {8, kLying},
          {19, inhale},
          {30, kLying}};
}

Pose lyingLeftArm() {
  Pose pose = farArmPose(kLying);
  pose.xScale = 0.877;
  pose.yScale = 0.876;
  return pose;
}

// Once he lands, the raised arm lies where the lying pose has it, pale.
engine::TimelineLayer landedLeftArm(const std::string& item) {
  Pose unseen = lyingLeftArm();
  unseen.alpha = 0;
  LayerSpec spec{.name = "landed arm", .item = item, .pivot = {}, .keys = {}};
  spec.keys = {hold(1, unseen), hold(33, lyingLeftArm())};
  return buildLayer(spec, 37);
}

engine::TimelineLayer downLeftArm(const std::string& item) {
  const Pose base = lyingLeftArm();
  Pose raised = base;
  raised.at = add(base.at, {0.95, 2.8});
  LayerSpec spec{.name = "arm", .item = item, .pivot = {}, .keys = {}};
  spec.keys = {motion(1, base), motion(14, raised), motion(30, base)};
  return buildLayer(spec, 30);
}

std::vector<engine::TimelineLayer> downRightArm(const std::string& hand, Point handTravel) {
  Pose arm = nearArmPose(kLying);
  arm.item = "paleArmSide";
  LayerSpec armSpec{.name = "arm", .item = "paleArmSide", .pivot = {}, .keys = {}};
  for (int frame : {1, 14, 30}) {
    Key key = hold(frame, arm);
    key.heldDiffRotation = -360;
    armSpec.keys.push_back(key);
  }
  Pose fist = fistPose(kLying);
  fist.rotation = 350.28;
  Pose rested = fist;
  rested.at = add(fist.at, handTravel);
  rested.rotation = 348.04;
  LayerSpec fistSpec{.name = "hand", .item = hand, .pivot = {}, .keys = {}};
  fistSpec.keys = {motion(1, fist), hold(6, rested), hold(8, rested)};
  return {buildLayer(armSpec, 30), buildLayer(fistSpec, 30)};
}

std::vector<engine::TimelineLayer> withShadow(engine::TimelineLayer shadow,
                                              std::vector<engine::TimelineLayer> rest) {
  rest.insert(rest.begin(), std::move(shadow));
  return rest;
}

engine::TimelineData body(int frameCount, const std::vector<ShadowKey>& shadow, BodyLook look,
                          const std::vector<TimedPose>& poses) {
  return makeTimeline(
      frameCount, withShadow(shadowLayer(shadow, frameCount), bodyLayers(look, poses, frameCount)));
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
    all.push_back(
        {"timeline_guyWalking" + variant, body(23, walkShadow, {.shirt = shirt}, walkBody())});
    all.push_back(
        {"timeline_guyFalling" + variant, body(37, fallShadow, {.shirt = shirt}, fallBody())});
    all.push_back({"timeline_guyDown" + variant,
                   body(30, downShadow, {.pale = true, .shirt = shirt}, downBody())});
  }

  for (const auto& [variant, hand] :
       {std::pair<std::string, std::string>{"", "fist_side"}, {"RarUdu", "mit_side"}}) {
    all.push_back({"timeline_guyWalkingRightArm" + variant,
                   makeTimeline(23, nearArmLayers(hand, walkArmPoses(), 23))});
    all.push_back({"timeline_guyFallingRightArm" + variant,
                   makeTimeline(37, nearArmLayers(hand, fallRightArm(), 37))});
  }
  all.push_back(
      {"timeline_guyDownRightArm", makeTimeline(30, downRightArm("paleFist", {-0.2, 0.15}))});
  all.push_back({"timeline_guyDownRightArmRarUdu",
                 makeTimeline(30, downRightArm("paleMitSide", {-0.2, 0.2}))});

  for (const auto& [variant, can] :
       {std::pair<std::string, std::string>{"", "beer"}, {"Boost", "boost"}}) {
    const std::string item = "guy_arm_left_" + can;
    all.push_back(
        {"timeline_guyWalkingLeftArm" + variant,
         makeTimeline(23, {farArmLayer(item, walkArmPoses(), 23, {&kSwingIn, &kSwingOut})})});
    const std::string paleHand = can == "beer" ? "paleBeerHand" : "paleBoostHand";
    all.push_back(
        {"timeline_guyFallingLeftArm" + variant,
         makeTimeline(37, {farArmLayer(item, fallLeftArm(), 37, {}), landedLeftArm(paleHand)})});
    all.push_back({"timeline_guyDownLeftArm" + variant,
                   makeTimeline(30, {downLeftArm(std::string(can == "beer" ? "paleBeerHand"
                                                                           : "paleBoostHand"))})});
  }
  return all;
}

}  // namespace artgen
