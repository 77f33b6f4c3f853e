/*
 * Converts an animation timeline between JSON text and TimelineData, from the root through layers
 * and keyframes down to elements and ease curves. Tables that pair texts with enum values or curve
 * members serve both directions, so the name read is the name written. Reading checks the kind and
 * range of single fields and throws ArtDataError at the first failure; how keyframes relate to
 * each other is not examined here. The writer leaves out what the reader can do without: empty
 * curves, and the ease and tween fields of blank keyframes.
 */
#include "engine/TimelineData.h"

#include <array>
#include <charconv>
#include <utility>

#include "JsonField.h"

namespace engine {

using anim::finite;
using anim::JsonField;
using anim::OrderedJson;

namespace {

// Matching is exact, including case and blanks. The failure lists the choices, for example:
// expected "loop" or "play once" or "single frame".
template <typename Enum, std::size_t N>
Enum readChoice(const JsonField& f, const std::array<std::pair<std::string_view, Enum>, N>& names) {
  auto text = f.text();
  for (const auto& [name, value] : names) {
    if (text == name) return value;
  }
  std::string expected;
  for (const auto& [name, value] : names) {
    expected += (expected.empty() ? "\"" : " or \"") + std::string(name) + "\"";
  }
  f.fail("expected " + expected);
}

template <typename Enum, std::size_t N>
std::string_view choiceName(Enum value,
                            const std::array<std::pair<std::string_view, Enum>, N>& names) {
  for (const auto& [name, v] : names) {
    if (v == value) return name;
  }
  // Reached when the enum holds a value absent from the table, so a choice added to the type needs
  // a row there before it can be written.
  throw ArtDataError("timeline writer: unknown choice");
}

constexpr std::array<std::pair<std::string_view, SymbolType>, 2> kSymbolTypes{
    {{"movie clip", SymbolType::movieClip}, {"graphic", SymbolType::graphic}}};
constexpr std::array<std::pair<std::string_view, PlayType>, 3> kPlayTypes{
    {{"loop", PlayType::loop},
     {"play once", PlayType::playOnce},
     {"single frame", PlayType::singleFrame}}};
constexpr std::array<std::pair<std::string_view, TweenType>, 2> kTweenTypes{
    {{"motion", TweenType::motion}, {"none", TweenType::none}}};

// Ties a JSON key to the CustomEase member that holds its curve, so that reading and writing can
// loop over kCurves instead of naming each curve.
struct CurveSlot {
  std::string_view name;
  EaseCurve CustomEase::*curve;
};
// The order here is the order in which customEaseJson() writes the curves.
constexpr std::array<CurveSlot, 4> kCurves{{{"position", &CustomEase::position},
                                            {"rotation", &CustomEase::rotation},
                                            {"scale", &CustomEase::scale},
                                            {"color", &CustomEase::color}}};

Point readPoint(const JsonField& f) {
  return {.x = f.at("x").number(), .y = f.at("y").number()};
}

CustomEase readCustomEase(const JsonField& f) {
  CustomEase ease;
  // Curves may be absent and then stay empty, but a key outside kCurves is an error, so a misspelt
  // name is not silently dropped.
  f.forEachMember([&](const std::string& key, const JsonField& list) {
    for (const auto& slot : kCurves) {
      if (key != slot.name) continue;
      list.forEachItem([&](const JsonField& p) { (ease.*slot.curve).push_back(readPoint(p)); });
      return;
    }
    list.fail("not a property with an ease curve");
  });
  return ease;
}

// Every field is required. Scales, offsets and alpha are taken with any sign or size, while
// firstFrame counts from 1.
TimelineElement readElement(const JsonField& f) {
  return {.name = f.at("name").text(),
          .symbolType = readChoice(f.at("symbolType"), kSymbolTypes),
          .alpha = f.at("alpha").number(),
          .diffAlpha = f.at("diffAlpha").number(),
          .x = f.at("x").number(),
          .y = f.at("y").number(),
          .startX = f.at("startX").number(),
          .startY = f.at("startY").number(),
          .transformX = f.at("transformX").number(),
          .transformY = f.at("transformY").number(),
          .diffTransformX = f.at("diffTransformX").number(),
          .diffTransformY = f.at("diffTransformY").number(),
          .xScale = f.at("xScale").number(),
          .yScale = f.at("yScale").number(),
          .diffXScale = f.at("diffXScale").number(),
          .diffYScale = f.at("diffYScale").number(),
          .rotation = f.at("rotation").number(),
          .diffRotation = f.at("diffRotation").number(),
          .transformationPoint = readPoint(f.at("transformationPoint")),
          .firstFrame = f.at("firstFrame").wholeAtLeast(1),
          .loop = readChoice(f.at("loop"), kPlayTypes),
          .libraryItemName = f.at("libraryItemName").text()};
}

Keyframe readKeyframe(const JsonField& f) {
  Keyframe k;
  f.at("elements").forEachItem([&](const JsonField& e) { k.elements.push_back(readElement(e)); });
  k.startFrame = f.at("startFrame").wholeAtLeast(0);
  k.duration = f.at("duration").number();
  k.frameDuration = f.at("frameDuration").wholeAtLeast(1);
  k.name = f.at("name").text();
  // A blank keyframe needs no further fields: its ease and tween values keep their defaults, and
  // keyframeJson() omits them in turn.
  if (k.blank()) return k;
  k.hasCustomEase = f.at("hasCustomEase").boolean();
  // builtInEase() divides its easing by 100, so these bounds keep the blend factor between -1 and
  // 1.
  k.tweenEasing = f.at("tweenEasing").numberIn(-100, 100);
  k.customEase = readCustomEase(f.at("customEase"));
  k.tweenType = readChoice(f.at("tweenType"), kTweenTypes);
  return k;
}

int readFrameKey(const std::string& key, const JsonField& f) {
  int frame = 0;
  auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), frame);
  // Turning the number back into text refuses spellings such as "007", which parses as 7. Each
  // frame thus has one valid key, and two different keys of a layer cannot collide. Trailing
  // characters, values too large for an int and numbers below 1 fail too.
  if (error != std::errc() || end != key.data() + key.size() || frame < 1 ||
      std::to_string(frame) != key) {
    f.fail("the key is not a frame number");
  }
  return frame;
}

TimelineLayer readLayer(const JsonField& f) {
  TimelineLayer layer{.name = f.at("name").text(), .frames = {}};
  // Keys arrive in text order, "10" before "2", and are stored under their numeric value.
  f.at("frames").forEachMember([&](const std::string& key, const JsonField& k) {
    layer.frames.emplace(readFrameKey(key, k), readKeyframe(k));
  });
  return layer;
}

OrderedJson pointJson(const Point& p) {
  return {{"x", finite(p.x)}, {"y", finite(p.y)}};
}

OrderedJson customEaseJson(const CustomEase& ease) {
  // object() keeps an ease without curves a record, written as {}; null would make forEachMember()
  // fail on reading.
  OrderedJson curves = OrderedJson::object();
  for (const auto& slot : kCurves) {
    const auto& curve = ease.*slot.curve;
    if (curve.empty()) continue;
    OrderedJson points = OrderedJson::array();
    for (const auto& p : curve) points.push_back(pointJson(p));
    curves[slot.name] = points;
  }
  return curves;
}

OrderedJson elementJson(const TimelineElement& e) {
  return {{"name", e.name},
          {"symbolType", choiceName(e.symbolType, kSymbolTypes)},
          {"alpha", finite(e.alpha)},
          {"diffAlpha", finite(e.diffAlpha)},
          {"x", finite(e.x)},
          {"y", finite(e.y)},
          {"startX", finite(e.startX)},
          {"startY", finite(e.startY)},
          {"transformX", finite(e.transformX)},
          {"transformY", finite(e.transformY)},
          {"diffTransformX", finite(e.diffTransformX)},
          {"diffTransformY", finite(e.diffTransformY)},
          {"xScale", finite(e.xScale)},
          {"yScale", finite(e.yScale)},
          {"diffXScale", finite(e.diffXScale)},
          {"diffYScale", finite(e.diffYScale)},
          {"rotation", finite(e.rotation)},
          {"diffRotation", finite(e.diffRotation)},
          {"transformationPoint", pointJson(e.transformationPoint)},
          {"firstFrame", e.firstFrame},
          {"loop", choiceName(e.loop, kPlayTypes)},
          {"libraryItemName", e.libraryItemName}};
}

OrderedJson keyframeJson(const Keyframe& k) {
  OrderedJson elements = OrderedJson::array();
  for (const auto& e : k.elements) elements.push_back(elementJson(e));
  // Keys are written in the order they are assigned, so moving a line changes the file's bytes;
  // this is also why blank() is tested twice.
  OrderedJson out;
  out["elements"] = elements;
  if (!k.blank()) {
    out["hasCustomEase"] = k.hasCustomEase;
    out["tweenEasing"] = finite(k.tweenEasing);
    out["customEase"] = customEaseJson(k.customEase);
  }
  out["startFrame"] = k.startFrame;
  out["duration"] = finite(k.duration);
  out["frameDuration"] = k.frameDuration;
  if (!k.blank()) out["tweenType"] = choiceName(k.tweenType, kTweenTypes);
  out["name"] = k.name;
  return out;
}

}  // namespace

TimelineData readTimeline(std::string_view json, std::string_view fileName) {
  auto document = JsonField::parse(json, fileName);
  // The layers are read through cursors that refer to document and to the characters of fileName,
  // so both must last until the reading ends.
  JsonField root(document, fileName, "");
  TimelineData timeline{.frameRate = root.at("frameRate").wholeAtLeast(1),
                        .step = root.at("step").number(),
                        .frameCount = root.at("frameCount").wholeAtLeast(1),
                        .layers = {}};
  if (timeline.step <= 0) root.at("step").fail("expected a positive number");
  root.at("layers").forEachItem(
      [&](const JsonField& l) { timeline.layers.push_back(readLayer(l)); });
  return timeline;
}

std::string writeTimeline(const TimelineData& timeline) {
  OrderedJson layers = OrderedJson::array();
  for (const auto& layer : timeline.layers) {
    OrderedJson frames = OrderedJson::object();
    for (const auto& [first, keyframe] : layer.frames) {
      // Plain decimal text without leading zeros is the one form readFrameKey() accepts.
      frames[std::to_string(first)] = keyframeJson(keyframe);
    }
    layers.push_back(OrderedJson{{"name", layer.name}, {"frames", frames}});
  }
  return anim::dumpStable({{"frameRate", timeline.frameRate},
                           {"step", finite(timeline.step)},
                           {"frameCount", timeline.frameCount},
                           {"layers", layers}});
}

}  // namespace engine
