/*
 * Checks the factory for texts, shapes, images, groups and paragraphs. Objects are placed by a
 * reference point key, and they go to the stage unless a parent is given. Texts are built at twice
 * their size and shown at half scale, which the insert and paragraph tests also have to respect.
 * Line breaking is a free function and is tested without the library.
 */
#include "QuarnelLib/Display.h"

#include <gmock/gmock.h>

#include "LibraryFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DisplayTest : public LibraryFixture {
 protected:
  Display& display() { return lib_->display; }
  engine::Stage& stage() { return engine_->stage(); }
};

// A space follows each word but doesn't count at the line's end: "aaa bbb" is exactly 7 wide and
// stays together. A word longer than the width isn't cut but moves to a new line, which leaves an
// empty one before it. A line break acts only as a word of its own between spaces.
TEST(ParagraphLines, BreakAtTheWidthAndAtLineBreakWords) {
  struct Case {
    const char* text;
    std::size_t width;
    std::vector<std::string> lines;
  };
  for (const Case& c : {
           Case{"aaa bbb ccc", 7, {"aaa bbb ", "ccc "}},
           Case{"abcdefghij xy", 7, {"", "abcdefghij ", "xy "}},
           Case{"one \n two", 37, {"one ", "two "}},
           Case{"\n", 10, {"", ""}},
           Case{"", 10, {""}},
           Case{"aa bb", 5, {"aa bb "}},
       }) {
    EXPECT_EQ(paragraphLines(c.text, c.width), c.lines) << c.text;
  }
}

TEST_F(DisplayTest, TextIsMadeAtDoubleSizeAndShownAtHalfScale) {
  // The key tl puts the top left corner on (100, 50), and the requested size of 20 becomes a font
  // of 40.
  auto text = display().newText({.text = "Coins", .x = 100, .y = 50, .size = 20, .key = "tl"});
  ASSERT_TRUE(text->font());
  EXPECT_EQ(text->font()->size(), 40);
  EXPECT_EQ(text->xScale, 0.5);
  EXPECT_EQ(text->yScale, 0.5);
  EXPECT_EQ(text->contentBounds().xMin, 100);
  EXPECT_EQ(text->contentBounds().yMin, 50);
  EXPECT_EQ(text->parent(), &stage());

  auto group = display().newGroup();
  // The wrapping box is doubled as well, to 200 by 80, and the half scale brings it back to the
  // 100 by 40 asked for.
  auto wrapped = display().newText(
      {.parent = group, .text = "a long line", .width = 100, .height = 40, .size = 10});
  EXPECT_EQ(wrapped->parent(), group.get());
  EXPECT_EQ(wrapped->width(), 200);
  EXPECT_EQ(wrapped->height(), 80);
  EXPECT_EQ(wrapped->contentWidth(), 100);
}

TEST_F(DisplayTest, ShapesArePlacedByTheirReferencePoint) {
  // Without a key, x and y are the top left corner.
  auto topLeft = display().newRect({.x = 10, .y = 20, .width = 30, .height = 40});
  EXPECT_EQ(topLeft->contentBounds().xMin, 10);
  EXPECT_EQ(topLeft->contentBounds().yMin, 20);
  auto centred = display().newRect({.x = 10, .y = 20, .width = 30, .height = 40, .key = "c"});
  EXPECT_EQ(centred->contentBounds().xMin, -5);
  EXPECT_EQ(centred->contentBounds().yMin, 0);
  // A key that isn't known falls back to the centre, so the left edge is 10 - 30 / 2 = -5.
  auto unknownKey = display().newRoundedRect(
      {.x = 10, .y = 20, .width = 30, .height = 40, .cornerRadius = 4, .key = "middle"});
  EXPECT_EQ(unknownKey->contentBounds().xMin, -5);
  auto circle = display().newCircle({.x = 300, .y = 20, .radius = 5, .key = "tr"});
  EXPECT_EQ(circle->contentBounds().xMax, 300);
  EXPECT_EQ(circle->contentBounds().yMin, 20);
  auto line = display().newLine({.x1 = 0, .y1 = 0, .x2 = 50, .y2 = 10});
  EXPECT_NEAR(line->contentBounds().xMax, 50, 0.5);  // the points stay where they lie
}

TEST_F(DisplayTest, AnUnreadableImageApologisesAndMakesNothing) {
  auto group = display().newGroup();
  Printer printer({.simulator = true, .console = [this](std::string_view t) { out_ += t; }});
  // This second Display reports to a printer whose console appends to out_, so the test can read
  // the message.
  Display loud({.stage = stage(),
                .textures = engine_->textures(),
                .animation = lib_->animation,
                .fonts = engine_->fonts(),
                .printer = printer,
                .screen = lib_->screen});
  EXPECT_EQ(loud.newImage({.parent = group, .file = "missing.png"}), nullptr);
  EXPECT_EQ(loud.newImageRect({.parent = group, .file = "missing.png"}), nullptr);
  EXPECT_EQ(group->numChildren(), 0u);
  EXPECT_THAT(out_, HasSubstr("\n\n\n\n\nMy deepest apologies, but there was a problem creating "
                              "your display object... \n could you have mistyped your path?"
                              "\n\n\n\n\n"));
}

TEST_F(DisplayTest, GroupsInsertManyObjectsAndTheResetFlagKeepsTextsAtHalfScale) {
  auto a = display().newRect({.width = 1, .height = 1});
  auto b = display().newRect({.width = 1, .height = 1});
  auto group = display().newGroup({a, b});
  EXPECT_THAT(std::vector(group->children().begin(), group->children().end()), ElementsAre(a, b));

  auto c = display().newRect({.x = 5, .width = 1, .height = 1});
  auto d = display().newRect({.width = 1, .height = 1});
  // Position 0 applies to each object in turn: c goes first, then d is put before it, so the list
  // ends up reversed. Without the reset flag c keeps its x of 5.
  display().insert(*group, {c, d}, {.position = 0});
  EXPECT_EQ(group->child(0), d);
  EXPECT_EQ(group->child(1), c);
  EXPECT_EQ(c->x, 5);

  auto text = display().newText({.text = "t", .x = 40, .y = 40, .size = 12});
  auto paragraph = display().newParagraph("p", 10, 12);
  // The reset moves objects to 0 and sets their scale to 1, but texts and paragraphs go to 0.5; at
  // 1 they would appear at double size.
  display().insert(*group, {text, paragraph, c}, {.resetTransform = true});
  EXPECT_EQ(text->xScale, 0.5);
  EXPECT_EQ(text->yScale, 0.5);
  EXPECT_EQ(text->x, 0);
  EXPECT_EQ(paragraph->xScale, 0.5);
  EXPECT_EQ(c->x, 0);
  EXPECT_EQ(c->xScale, 1);
}

TEST_F(DisplayTest, ParagraphsMakeOneTextPerLine) {
  auto paragraph = display().newParagraph(
      "aaa bbb \n ccc", 7,
      {.size = 17, .lineHeight = 1.2, .align = "right", .textColor = TextColor("ff8800")});
  EXPECT_EQ(paragraph->text, "aaa bbb ccc ");
  ASSERT_EQ(paragraph->numChildren(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    auto* line = dynamic_cast<engine::Text*>(paragraph->child(i).get());
    ASSERT_TRUE(line);
    // The first line already sits one line height down: 17 * 1.2 = 20.4, and the second is at
    // 40.8.
    EXPECT_DOUBLE_EQ(line->y, 17 * 1.2 * static_cast<double>(i + 1));
    EXPECT_EQ(line->x, 0);
    EXPECT_DOUBLE_EQ(line->contentBounds().xMax, 0);  // right-aligned on x 0
    EXPECT_EQ(line->textColor(), (engine::Color{.r = 255, .g = 136, .b = 0, .a = 255}));
  }
  EXPECT_EQ(alignmentKey("left"), "cl");
  EXPECT_EQ(alignmentKey("centered"), "c");
  // An alignment that isn't known is treated as centred.
  EXPECT_EQ(alignmentKey("justify"), "c");
}

}  // namespace
}  // namespace game
