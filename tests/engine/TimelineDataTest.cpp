/*
 * Checks that timelines survive a trip through their JSON text and that damaged text is refused
 * with the exact place of the error. smallTimeline supplies the data, writeTimeline turns it into
 * text, and readTimeline turns the text back, taking a file name for its error messages. The error
 * cases edit one piece of that text before reading it, so they depend on the precise spelling that
 * writeTimeline produces.
 */
#include "engine/TimelineData.h"

#include <gmock/gmock.h>

#include <string>

namespace engine {
namespace {

using ::testing::HasSubstr;

// Twelve frames in two spans: key 1 covers frames 1 to 11 and key 12 the last one, blank. Map keys
// count from one while startFrame counts from zero, hence 12 with 11. The second layer has no
// keyframes at all.
TimelineData smallTimeline() {
  TimelineElement cloud{.symbolType = SymbolType::movieClip,
                        .alpha = 0,
                        .diffAlpha = 0.73,
                        .xScale = 0.127,
                        .yScale = 0.127,
                        .diffXScale = 1.237,
                        .diffYScale = 1.237,
                        .transformationPoint = {.x = -1.5, .y = 2},
                        .loop = PlayType::loop,
                        .libraryItemName = "cloud"};
  Keyframe motion{.elements = {cloud},
                  .hasCustomEase = true,
                  .customEase = {.position = {{0, 0}, {0.45, 0}, {0.6667, 0.6667}, {1, 1}}},
                  .startFrame = 0,
                  .duration = 11 * (1000.0 / 30),
                  .frameDuration = 11,
                  .tweenType = TweenType::motion};
  Keyframe blank{.startFrame = 11, .duration = 1000.0 / 30, .frameDuration = 1};
  return {.frameRate = 30,
          .step = 1000.0 / 30,
          .frameCount = 12,
          .layers = {{.name = "cloud", .frames = {{1, motion}, {12, blank}}}, {.name = "empty"}}};
}

TEST(TimelineData, WritesStableBytesThatReadBackEqual) {
  auto timeline = smallTimeline();
  auto bytes = writeTimeline(timeline);
  EXPECT_EQ(readTimeline(bytes, "t.json"), timeline);
  EXPECT_EQ(writeTimeline(readTimeline(bytes, "t.json")), bytes);
  // Enough digits are written for 1000.0 / 30 to read back as the very same double.
  EXPECT_THAT(bytes, HasSubstr("\"step\": 33.333333333333336,"));
  EXPECT_THAT(bytes, HasSubstr("\"frames\": {}"));
}

TEST(TimelineData, BlankKeyframesCarryOnlyTheirSpan) {
  auto bytes = writeTimeline(smallTimeline());
  auto blank = bytes.substr(bytes.find("\"12\": {"));
  // Cutting at the first closing brace works only because a blank keyframe holds no nested object.
  blank = blank.substr(0, blank.find('}'));
  EXPECT_THAT(blank, HasSubstr("\"elements\": []"));
  EXPECT_THAT(blank, Not(HasSubstr("tweenType")));
  EXPECT_THAT(blank, Not(HasSubstr("customEase")));
}

// The first occurrence of from is replaced by to; message is the complete expected error.
struct BadTimeline {
  std::string from;
  std::string to;
  std::string message;
};

// GoogleTest finds this through argument-dependent lookup, so a failing case is shown by its
// replacement text.
void PrintTo(const BadTimeline& bad, std::ostream* out) {
  *out << bad.to;
}

class TimelineDataErrors : public ::testing::TestWithParam<BadTimeline> {};

TEST_P(TimelineDataErrors, NameTheFileAndTheField) {
  auto bytes = writeTimeline(smallTimeline());
  auto at = bytes.find(GetParam().from);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, GetParam().from.size(), GetParam().to);
  try {
    readTimeline(bytes, "timeline_gasCloud.json");
    FAIL() << "no error";
  } catch (const ArtDataError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

// The path in a message gives layers and elements by zero-based index and keyframes by their
// quoted key. The key "01" is refused although its digits make 1, so a key has to be spelled
// without a leading zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineDataErrors,
    ::testing::Values(
        BadTimeline{
            "\"1\": {", "\"01\": {",
            "timeline_gasCloud.json: layers[0].frames.\"01\": the key is not a frame number"},
        BadTimeline{
            "\"1\": {", "\"x\": {",
            "timeline_gasCloud.json: layers[0].frames.\"x\": the key is not a frame number"},
        BadTimeline{"\"symbolType\": \"movie clip\"", "\"symbolType\": \"movieclip\"",
                    "timeline_gasCloud.json: layers[0].frames.\"1\".elements[0].symbolType: "
                    "expected \"movie clip\" or \"graphic\""},
        BadTimeline{"\"tweenType\": \"motion\"", "\"tweenType\": 1",
                    "timeline_gasCloud.json: layers[0].frames.\"1\".tweenType: expected a text"},
        BadTimeline{"\"position\": [", "\"wobble\": [",
                    "timeline_gasCloud.json: layers[0].frames.\"1\".customEase.\"wobble\": "
                    "not a property with an ease curve"},
        BadTimeline{"\"alpha\": 0.0", "\"alpha\": \"0\"",
                    "timeline_gasCloud.json: layers[0].frames.\"1\".elements[0].alpha: "
                    "expected a number"},
        BadTimeline{"\"frameCount\": 12", "\"frameCount\": 0",
                    "timeline_gasCloud.json: frameCount: expected a whole number of at least 1"}));

}  // namespace
}  // namespace engine
