/*
 * Checks the JSON form of sequence sheets and frame lists in both directions. A sample sheet is
 * written to text and read back to prove that nothing is lost, and the same text with one spot
 * damaged must make the reader throw an ArtDataError with an exact message. Broken syntax, numbers
 * too large to hold and unusable module names are covered as well.
 */
#include "engine/SequenceSheetData.h"

#include <gmock/gmock.h>

#include <string>

#include "engine/FrameListData.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Builds a one-frame sequence that plays once and a two-frame one with loop count 0. The second
// starts as a copy of the first, so both share the same sizes and rectangles; the error cases
// below rely on the first match in the written text lying in sequences[0].
SequenceSheetData twoSequenceSheet() {
  SequenceFrame frame{.name = "arm_side-1",
                      .spriteColorRect = {.x = 1, .y = 2},
                      .textureRect = {.x = 0, .y = 0, .width = 10, .height = 12},
                      .spriteSourceSize = {.width = 13, .height = 15},
                      .spriteTrimmed = true};
  SequenceData single{.name = "arm_side",
                      .startFrame = 1,
                      .frameCount = 1,
                      .frameRate = 30,
                      .loopCount = 1,
                      .xReference = 0.5,
                      .yReference = -3.5,
                      .spriteSourceSize = {.width = 13, .height = 15},
                      .unscaledSpriteRect = {.x = 0, .y = 0, .width = 10, .height = 12},
                      .frames = {frame},
                      .skip = false};
  SequenceData flipbook = single;
  flipbook.name = "timeline_bee";
  flipbook.startFrame = 2;
  flipbook.frameCount = 2;
  flipbook.loopCount = 0;
  flipbook.frames = {frame, frame};
  flipbook.frames[0].name = "timeline_bee-1";
  flipbook.frames[1].name = "timeline_bee-2";
  return {.texture = "spritesAnimations.png", .sequences = {single, flipbook}};
}

TEST(SequenceSheetData, WritesStableBytesThatReadBackEqual) {
  auto sheet = twoSequenceSheet();
  auto bytes = writeSequenceSheet(sheet);
  EXPECT_EQ(readSequenceSheet(bytes, "a.json"), sheet);
  // Equal data is not enough: writing what was read must also give the same bytes, so that
  // rewriting an unchanged sheet leaves its file unchanged.
  EXPECT_EQ(writeSequenceSheet(readSequenceSheet(bytes, "a.json")), bytes);
  EXPECT_THAT(bytes, HasSubstr("\"xReference\": 0.5,\n"));
  // The field was set from the whole number 30, yet the writer must keep the decimal part for a
  // floating-point field.
  EXPECT_THAT(bytes, HasSubstr("\"frameRate\": 30.0,\n"));
  EXPECT_EQ(bytes.back(), '\n');
}

TEST(SequenceSheetData, FrameListWritesStableBytesThatReadBackEqual) {
  FrameListData sheet{.texture = "spritesBg.png",
                      .frames = {{.name = "arrow.png",
                                  .spriteColorRect = {.x = 0, .y = 0, .width = 58, .height = 97},
                                  .textureRect = {.x = 3, .y = 4, .width = 58, .height = 97},
                                  .spriteSourceSize = {.width = 58, .height = 97},
                                  .spriteTrimmed = true,
                                  .textureRotated = false}}};
  auto bytes = writeFrameList(sheet);
  EXPECT_EQ(readFrameList(bytes, "spritesBg.json"), sheet);
  EXPECT_EQ(writeFrameList(readFrameList(bytes, "spritesBg.json")), bytes);
}

// One way to damage a well-formed sheet: the first occurrence of `from` becomes `to`, and reading
// must then fail with exactly `message`.
struct BadSheet {
  std::string from;
  std::string to;
  std::string message;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter,
// so a failing case shows just the damaged text.
void PrintTo(const BadSheet& bad, std::ostream* out) {
  *out << bad.to;
}

class SequenceSheetDataErrors : public ::testing::TestWithParam<BadSheet> {};

TEST_P(SequenceSheetDataErrors, NameTheFileAndTheField) {
  auto bytes = writeSequenceSheet(twoSequenceSheet());
  auto at = bytes.find(GetParam().from);
  // Stops the case if the writer's formatting has changed, since the replacement would otherwise
  // have no valid position to work on.
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, GetParam().from.size(), GetParam().to);
  try {
    readSequenceSheet(bytes, "spritesAnimations.json");
    FAIL() << "no error";
  } catch (const ArtDataError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

// Each replacement leaves valid JSON, so the field checks are reached rather than the syntax
// error. In the last case the old list moves under "x", which keeps its brackets balanced while
// "sequences" becomes 3. Indices in the messages count from 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceSheetDataErrors,
    ::testing::Values(BadSheet{"\"width\": 10", "\"width\": 10.5",
                               "spritesAnimations.json: sequences[0].unscaledSpriteRect.width: "
                               "expected a whole number"},
                      BadSheet{"\"width\": 10", "\"width\": 0",
                               "spritesAnimations.json: sequences[0].unscaledSpriteRect.width: "
                               "expected a whole number of at least 1"},
                      BadSheet{"\"skip\": false", "\"skipped\": false",
                               "spritesAnimations.json: sequences[0].skip: missing"},
                      BadSheet{"\"spriteTrimmed\": true", "\"spriteTrimmed\": 1",
                               "spritesAnimations.json: sequences[0].frames[0].spriteTrimmed: "
                               "expected true or false"},
                      BadSheet{"\"sequences\": [", "\"sequences\": 3, \"x\": [",
                               "spritesAnimations.json: sequences: expected a list"}));

TEST(SequenceSheetData, BrokenJsonIsReportedWithTheFileName) {
  try {
    readSequenceSheet("{\"texture\": ", "spritesTitle.json");
    FAIL() << "no error";
  } catch (const ArtDataError& error) {
    EXPECT_THAT(error.what(), HasSubstr("spritesTitle.json: not valid JSON"));
  }
}

TEST(SequenceSheetData, ANumberOutOfRangeIsAnArtDataErrorNamingTheField) {
  // 1e999 is beyond the largest double, about 1.8e308. Its first digit is the 66th character,
  // counting from 1. The first sequence lacks most fields too, but the number is what gets
  // reported.
  const char* text = R"({"texture": "a.png", "sequences": [{"name": "x"}, {"xReference": 1e999}]})";
  try {
    readSequenceSheet(text, "spritesTitle.json");
    FAIL() << "no error";
  } catch (const ArtDataError& error) {
    EXPECT_STREQ(error.what(),
                 "spritesTitle.json: not valid JSON at line 1, column 66, in "
                 "sequences[1].xReference: a number is out of range");
  }
}

TEST(SequenceSheetData, ModuleFileNamesFollowTheResourceNameRule) {
  EXPECT_EQ(artFileName("spritesAnimations@2"), "spritesAnimations@2.json");
  EXPECT_EQ(artFileName("title/logo"), "title/logo.json");
  // Empty names, dot names, a step to the parent folder, backslashes and a leading slash are
  // refused, while a slash between two parts is accepted above.
  for (const char* bad : {"", ".", "..", "../x", "a\\b", "/x"}) {
    EXPECT_THROW(artFileName(bad), ArtDataError) << bad;
  }
}

}  // namespace
}  // namespace engine
