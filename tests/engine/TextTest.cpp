/*
 * Tests how font names become faces and how text is laid out, measured and changed. A font name
 * goes through a table to a pattern, a resolver turns the pattern into a file, and the resulting
 * font measures the lines of a text. Most tests use the real fontconfig resolver and so need the
 * expected fonts to be installed. The fallback tests replace it with a small table, which makes a
 * missing face repeatable and records what was asked for.
 */
#include "engine/Text.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/Fonts.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Knows only the faces it was given; everything else is "not installed".
class TableResolver final : public FontResolver {
 public:
  // The transparent std::less<> lets the lookup take a string_view without building a temporary
  // string.
  explicit TableResolver(std::map<std::string, std::string, std::less<>> files)
      : files_(std::move(files)) {}
  [[nodiscard]] std::optional<std::string> resolve(std::string_view pattern) const override {
    // Recorded before the lookup, so a pattern that is not found is noted as well.
    asked.emplace_back(pattern);
    if (auto it = files_.find(pattern); it != files_.end()) return it->second;
    return std::nullopt;
  }
  // Mutable because resolve is const in the interface. Patterns are kept in the order they were
  // asked for, with repeats, so a test can tell a remembered answer from a new query.
  mutable std::vector<std::string> asked;

 private:
  std::map<std::string, std::string, std::less<>> files_;
};

class TextTest : public ::testing::Test {
 protected:
  // Declared before fonts because fonts is built from it, and members are built in the order of
  // declaration.
  FontconfigResolver system;
  Fonts fonts{system, {}};
};

TEST_F(TextTest, TheGameFontsAndTheSystemFontResolveOnThisMachine) {
  // Pairs a font name with a part of the file name it should lead to. The empty name asks for the
  // system font.
  const std::pair<const char*, const char*> expected[] = {
      {"PFDinTextCompPro-Regular", "RobotoCondensed-Regular"},
      {"PFDinTextCompPro-Medium", "RobotoCondensed-Medium"},
      {"KingCoolKCPro", "BebasNeue-Bold"},
      {"", "DejaVuSans"}};
  ::testing::internal::CaptureStderr();
  for (const auto& [name, file] : expected) {
    const auto font = fonts.get(name, 20);
    ASSERT_NE(font, nullptr) << name;
    EXPECT_THAT(font->file(), HasSubstr(file));
  }
  // A fallback prints a message, so empty output shows that the faces were found directly and not
  // replaced by one that happens to match.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "no fallback needed";
  EXPECT_THAT(system.resolve("DejaVu Sans").value_or(""), HasSubstr("DejaVuSans"));
  // Fontconfig matching normally offers the nearest installed face for an unknown family. The
  // resolver must treat such a substitute as not found, or a missing font would go unnoticed.
  EXPECT_EQ(system.resolve("No Such Family Anywhere"), std::nullopt);
}

TEST_F(TextTest, AMissingFontFallsBackToTheSystemFaceWithOneMessage) {
  const auto dejaVu = system.resolve("DejaVu Sans");
  ASSERT_TRUE(dejaVu);
  // The table holds the system face alone, so the pattern for KingCoolKCPro is bound to fail.
  TableResolver resolver({{"DejaVu Sans", *dejaVu}});
  Fonts table(resolver, {});
  ::testing::internal::CaptureStderr();
  const auto first = table.get("KingCoolKCPro", 20);
  // A different size, so this is not simply the same font again. The failed lookup must be
  // remembered by name and not by name and size.
  const auto second = table.get("KingCoolKCPro", 30);
  const std::string messages = ::testing::internal::GetCapturedStderr();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->file(), *dejaVu);
  EXPECT_EQ(second->file(), *dejaVu);
  EXPECT_THAT(messages, HasSubstr("KingCoolKCPro"));
  // Equal first and last positions mean a single occurrence. The check above is needed too, since
  // both searches would also agree if the name were absent.
  EXPECT_EQ(messages.find("KingCoolKCPro"), messages.rfind("KingCoolKCPro"));
  // Two queries for two requests: the wanted face, then the system face. The second size adds
  // none.
  EXPECT_THAT(resolver.asked, ElementsAre("Bebas Neue:style=Bold", "DejaVu Sans"));
}

TEST_F(TextTest, MeasuresWithTheFontAndGrowsWithItsSize) {
  Text small({.text = "Options", .font = fonts.get("KingCoolKCPro", 20)});
  Text large({.text = "Options", .font = fonts.get("KingCoolKCPro", 40)});
  EXPECT_GT(small.width(), 20);
  EXPECT_GT(small.height(), 15);
  // Glyph widths may be rounded at each size, so the doubled width is accepted within a tenth of
  // the small one: for 60, anything from 114 to 126.
  EXPECT_NEAR(large.width(), 2 * small.width(), 0.1 * small.width());
  EXPECT_EQ(small.textColor(), defaultTextColor);
  EXPECT_EQ(defaultTextColor, (Color{255, 255, 255, 255}));
}

TEST_F(TextTest, ChangingTheTextKeepsTheReferencePointWhereItIs) {
  // The three points cover a fixed left edge, a fixed middle and a fixed bottom right corner, so
  // growth in either direction is tested on both axes.
  for (ReferencePoint point :
       {ReferencePoint::centerLeft, ReferencePoint::center, ReferencePoint::bottomRight}) {
    Text text({.text = "12", .font = fonts.get("PFDinTextCompPro-Regular", 24)});
    text.setReferencePoint(point);
    text.x = 100;
    text.y = 50;
    // With a scale other than 1, a correction made in unscaled units would move the text and be
    // noticed.
    text.xScale = text.yScale = 0.5;
    const Point before = text.localToContent({0, 0});
    const double widthBefore = text.contentWidth();
    const auto revision = text.revision();
    text.setText("12,345 ft");
    EXPECT_GT(text.contentWidth(), widthBefore);
    EXPECT_NE(text.revision(), revision);
    EXPECT_EQ(text.x, 100);
    EXPECT_DOUBLE_EQ(text.localToContent({0, 0}).x, before.x);
    EXPECT_DOUBLE_EQ(text.localToContent({0, 0}).y, before.y);
  }
  // With centerLeft the left edge sits at x, so a longer text must grow to the right and leave
  // xMin at 10.
  Text left({.text = "a", .font = fonts.get("", 10)});
  left.setReferencePoint(ReferencePoint::centerLeft);
  left.x = 10;
  left.setText("a much longer line");
  EXPECT_DOUBLE_EQ(left.contentBounds().xMin, 10);
}

TEST_F(TextTest, SettingTheShownTextAgainKeepsItsRevisionAndAnotherLaysItOutAgain) {
  Text text({.text = "00120 ft", .font = fonts.get("", 20)});
  const auto revision = text.revision();
  const double width = text.contentWidth();
  // Passed as a new string with equal content, so the comparison must be by value. An unchanged
  // revision means that no new layout took place.
  text.setText(std::string("00120 ft"));
  EXPECT_EQ(text.revision(), revision);
  text.setText("00121 ft\nmore");
  EXPECT_NE(text.revision(), revision);
  EXPECT_THAT(text.lines(), ElementsAre("00121 ft", "more"));
  // Returning to the first text must restore its width and single line, with nothing left over
  // from the two-line layout.
  text.setText("00120 ft");
  EXPECT_DOUBLE_EQ(text.contentWidth(), width);
  EXPECT_THAT(text.lines(), ElementsAre("00120 ft"));
}

TEST_F(TextTest, AChangedTextIsLaidOutAsAFreshOneOfTheSameText) {
  struct Case {
    const char* before;
    const char* after;
    std::optional<double> wrapWidth;
  };
  // The pairs shrink and grow the number of lines, move the longest line, switch between wrapped
  // and unwrapped results, and go to and from an empty text. An empty third field means no
  // wrapping.
  const Case cases[] = {{"one\ntwo\nthree", "one", {}},
                        {"one", "one\ntwo\nthree", {}},
                        {"a much longer first line\nb", "a\nmuch longer second line", {}},
                        {"one two three four five six", "seven", 100},
                        {"seven", "one two three four five six", 100},
                        {"x", "", {}},
                        {"", "  leading spaces\n\nand an empty line", {}}};
  // The second pass has no font at all. Changing the text must work there too and agree with a
  // fresh object.
  for (const auto& font : {fonts.get("", 20), std::shared_ptr<const Font>{}}) {
    for (const auto& [before, after, wrapWidth] : cases) {
      Text changed({.text = before, .font = font, .wrapWidth = wrapWidth});
      changed.setText(after);
      const Text fresh({.text = after, .font = font, .wrapWidth = wrapWidth});
      EXPECT_EQ(changed.lines(), fresh.lines()) << before << " -> " << after;
      EXPECT_DOUBLE_EQ(changed.width(), fresh.width()) << before << " -> " << after;
      EXPECT_DOUBLE_EQ(changed.height(), fresh.height()) << before << " -> " << after;
    }
  }
}

TEST_F(TextTest, WrapsWordsInsideTheWrapWidthAndBreaksAtLineBreaks) {
  const auto font = fonts.get("", 20);
  Text one({.text = "one", .font = font});
  Text wrapped({.text = "one two three four\nfive", .font = font, .wrapWidth = 100});
  // A wrapped text reports the wrap width itself, not the width of its longest line.
  EXPECT_DOUBLE_EQ(wrapped.width(), 100);
  EXPECT_GE(wrapped.lines().size(), 3u);
  EXPECT_EQ(wrapped.lines().back(), "five");
  EXPECT_EQ(wrapped.lines().front().substr(0, 3), "one");
  // Measures each line on its own without wrapping, which shows that the breaks really keep the
  // words within 100.
  for (const auto& line : wrapped.lines())
    EXPECT_LE(font->layout(line, std::nullopt).width, 100) << line;
  EXPECT_NEAR(wrapped.height(), one.height() * wrapped.lines().size(), one.height());

  // A given box height replaces the height of the laid out lines.
  Text boxed({.text = "x", .font = font, .wrapWidth = 50, .boxHeight = 80});
  EXPECT_DOUBLE_EQ(boxed.height(), 80);
  Text fontless({.text = "x"});
  EXPECT_DOUBLE_EQ(fontless.width(), 0);
}

TEST_F(TextTest, AScaledFaceIsSetAtItsShareOfTheSizeButAFallbackAtTheSizeAsked) {
  const auto dejaVu = system.resolve("DejaVu Sans");
  ASSERT_TRUE(dejaVu);
  TableResolver resolver({{"DejaVu Sans", *dejaVu}});
  // Both names have a scale of 0.5, but the pattern "Gone" is not in the resolver, so "Missing"
  // ends up with the system face.
  Fonts table(resolver, {.table = {.faces = {{"Wide", "DejaVu Sans"}, {"Missing", "Gone"}},
                                   .systemFace = "DejaVu Sans",
                                   .scales = {{"Wide", 0.5}, {"Missing", 0.5}}}});
  ::testing::internal::CaptureStderr();
  const auto plain = table.get("", 40);
  const auto wide = table.get("Wide", 40);
  const auto missing = table.get("Missing", 40);
  (void)::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(plain && wide && missing);
  // 40 times 0.5 gives 20. The width is compared with the unscaled system face, which is the same
  // file, so about half is expected.
  EXPECT_DOUBLE_EQ(wide->size(), 20);
  EXPECT_NEAR(wide->layout("MORE GAMES", std::nullopt).width,
              plain->layout("MORE GAMES", std::nullopt).width / 2, 2);
  // The scale belongs to the face that was wanted. Applied to the fallback, it would give 20
  // instead of the 40 asked for.
  EXPECT_DOUBLE_EQ(missing->size(), 40);
}

}  // namespace
}  // namespace engine
