/*
 * Builds small display trees and inspects the draw list made from them: vertex positions, colours,
 * texture coordinates, batches and masks. The builder walks the stage in display order, applies
 * each group's transform and alpha, and writes indexed triangles into commands. A new command
 * starts when the texture, text or mask changes. Nothing reaches a screen; the last test hands
 * lists to a renderer that merely records them.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "TextureFixture.h"
#include "engine/DrawList.h"
#include "engine/Group.h"
#include "engine/Image.h"
#include "engine/Shapes.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/Textures.h"
#include "headless/HeadlessRenderer.h"

namespace engine {
namespace {

constexpr Color red{255, 0, 0, 255};
constexpr Color green{0, 255, 0, 255};
constexpr Color blue{0, 0, 255, 255};

// With the top-left reference point, x and y name the rectangle's corner, which keeps the expected
// coordinates in the tests simple.
std::shared_ptr<Rect> rectIn(Group& parent, Color color, double x = 0, double y = 0,
                             double width = 10, double height = 10) {
  auto rect = std::make_shared<Rect>(Rect::Options{.width = width, .height = height});
  rect->setReferencePoint(ReferencePoint::topLeft);
  rect->x = x;
  rect->y = y;
  rect->setFillColor(color);
  parent.insert(rect);
  return rect;
}

/// The colour of the first vertex of each drawn triangle.
std::vector<Color> triangleColors(const DrawList& list) {
  // Three indices make a triangle, so a plain filled rectangle contributes its colour twice.
  std::vector<Color> out;
  for (const auto& command : list.commands)
    for (std::uint32_t i = 0; i < command.indexCount; i += 3)
      out.push_back(list.vertices[list.indices[command.firstIndex + i]].color);
  return out;
}

Bounds vertexBounds(const DrawList& list) {
  // Starts inside out so that the first vertex replaces all four limits; a list without vertices
  // returns this inverted box.
  Bounds out{1e9, 1e9, -1e9, -1e9};
  for (const auto& v : list.vertices)
    out = {std::min<double>(out.xMin, v.x), std::min<double>(out.yMin, v.y),
           std::max<double>(out.xMax, v.x), std::max<double>(out.yMax, v.y)};
  return out;
}

class DrawListTest : public ::testing::Test {
 protected:
  Stage stage;
  // build returns a reference to a list whose storage the next build reuses, so finish reading one
  // list before building another.
  DrawListBuilder builder;
};

// Alpha multiplies down the tree: 255 * 0.5 * 0.5 = 63.75 becomes 64 for the red rectangle, and
// 255 * 0.5 = 127.5 becomes 128 for the blue. A rectangle that is invisible, has alpha 0 or sits
// in an invisible group adds no triangles.
TEST_F(DrawListTest, FollowsTheDisplayOrderAndMultipliesAlphaDown) {
  auto group = std::make_shared<Group>();
  stage.insert(group);
  group->alpha = 0.5;
  rectIn(*group, red)->alpha = 0.5;
  rectIn(*group, blue);
  rectIn(stage, green);
  rectIn(stage, red)->isVisible = false;
  rectIn(stage, red)->alpha = 0;
  auto hiddenGroup = std::make_shared<Group>();
  stage.insert(hiddenGroup);
  hiddenGroup->isVisible = false;
  rectIn(*hiddenGroup, red);

  const DrawList& list = builder.build(stage);
  EXPECT_THAT(triangleColors(list),
              ::testing::ElementsAre(Color{255, 0, 0, 64}, Color{255, 0, 0, 64},
                                     Color{0, 0, 255, 128}, Color{0, 0, 255, 128}, green, green));
  ASSERT_EQ(list.commands.size(), 1u) << "coloured triangles share one batch";

  // The front is drawn last, so the green rectangle outside the group now comes first in the list.
  group->toFront();
  EXPECT_EQ(triangleColors(builder.build(stage)).front(), green);
}

TEST_F(DrawListTest, VerticesAreInContentSpace) {
  auto group = std::make_shared<Group>();
  stage.insert(group);
  group->x = 100;
  group->y = 50;
  group->xScale = 2;
  rectIn(*group, red, 5, 5, 10, 20);
  // The scale applies to the child's offset as well as its size: x runs from 100 + 2 * 5 = 110 to
  // 110 + 2 * 10 = 130. The y axis is unscaled, from 50 + 5 = 55 to 55 + 20 = 75.
  const Bounds bounds = vertexBounds(builder.build(stage));
  EXPECT_FLOAT_EQ(bounds.xMin, 110);
  EXPECT_FLOAT_EQ(bounds.xMax, 130);
  EXPECT_FLOAT_EQ(bounds.yMin, 55);
  EXPECT_FLOAT_EQ(bounds.yMax, 75);
}

TEST_F(DrawListTest, TexturesAndTextsSplitTheBatches) {
  TextureFolder folder;
  folder.writePng("pic.png", 64, 32);
  folder.writePng("sheet.png", 100, 100);
  Textures textures({.resources = Resources(folder.path())});
  FontconfigResolver resolver;
  Fonts fonts(resolver, {});

  rectIn(stage, red);
  auto image = std::make_shared<Image>(
      Image::Options{.texture = textures.load("pic.png"), .width = 32, .height = 16});
  stage.insert(image);
  auto sprite =
      std::make_shared<Sprite>(textures.load("sheet.png"), SpriteFrame{.sourceX = 10,
                                                                       .sourceY = 20,
                                                                       .sourceWidth = 30,
                                                                       .sourceHeight = 40,
                                                                       .untrimmedWidth = 50,
                                                                       .untrimmedHeight = 60,
                                                                       .trimX = 5,
                                                                       .trimY = 6});
  sprite->setReferencePoint(ReferencePoint::topLeft);
  sprite->x = sprite->y = 0;
  stage.insert(sprite);
  auto text =
      std::make_shared<Text>(Text::Options{.text = "Hi", .font = fonts.get("", 20), .color = blue});
  stage.insert(text);
  rectIn(stage, green);

  const DrawList& list = builder.build(stage);
  // The red and green rectangles are both untextured but cannot share a batch, because the three
  // objects between them must be drawn in between.
  ASSERT_EQ(list.commands.size(), 5u);
  EXPECT_EQ(list.commands[0].texture, nullptr);
  EXPECT_EQ(list.commands[1].texture, image->texture().get());
  EXPECT_EQ(list.commands[2].texture, sprite->texture().get());
  EXPECT_EQ(list.commands[3].text, text.get());
  EXPECT_EQ(list.commands[4].texture, nullptr);
  EXPECT_EQ(list.vertices[list.indices[list.commands[3].firstIndex]].color, blue);

  // The sprite's quad: the trimmed picture inside its untrimmed box, cut from its source rectangle.
  const auto& first = list.vertices[list.indices[list.commands[2].firstIndex]];
  // The sprite's box starts at 0, 0, so the first corner lies at the trim offset. Its texture
  // coordinates are the source corner divided by the 100 pixel sheet: 10 / 100 and 20 / 100.
  EXPECT_FLOAT_EQ(first.x, 5);
  EXPECT_FLOAT_EQ(first.y, 6);
  EXPECT_FLOAT_EQ(first.u, 0.1f);
  EXPECT_FLOAT_EQ(first.v, 0.2f);
  // The width is that of the untrimmed box, not the 30 pixels cut from the sheet.
  EXPECT_DOUBLE_EQ(sprite->width(), 50);
  // The largest coordinates belong to the far corner of the source rectangle: (10 + 30) / 100 =
  // 0.4 and (20 + 40) / 100 = 0.6.
  float uMax = 0.0f, vMax = 0.0f;
  for (std::uint32_t i = 0; i < list.commands[2].indexCount; ++i) {
    const auto& v = list.vertices[list.indices[list.commands[2].firstIndex + i]];
    uMax = std::max(uMax, v.u);
    vMax = std::max(vMax, v.v);
  }
  EXPECT_FLOAT_EQ(uMax, 0.4f);
  EXPECT_FLOAT_EQ(vMax, 0.6f);
}

TEST_F(DrawListTest, RoundShapesAreTessellatedInsideTheirOutline) {
  auto circle = std::make_shared<Circle>(20);
  circle->x = 100;
  circle->y = 100;
  stage.insert(circle);
  const DrawList& circles = builder.build(stage);
  EXPECT_GE(circles.vertices.size(), 32u);
  // Every vertex must lie on the outline itself, so a triangle fan with a vertex at the centre
  // would fail here.
  for (const auto& v : circles.vertices) EXPECT_NEAR(std::hypot(v.x - 100, v.y - 100), 20, 1e-3);

  // The loop below checks every vertex in the list, so the circle has to leave the stage first.
  circle->removeSelf();
  auto rounded =
      std::make_shared<Rect>(Rect::Options{.width = 40, .height = 20, .cornerRadius = 5});
  rounded->setReferencePoint(ReferencePoint::topLeft);
  rounded->x = rounded->y = 0;
  stage.insert(rounded);
  const DrawList& rects = builder.build(stage);
  EXPECT_GT(rects.vertices.size(), 8u);
  for (const auto& v : rects.vertices) {
    EXPECT_GE(v.x, -1e-4);
    EXPECT_LE(v.x, 40 + 1e-4);
    // How far the vertex lies beyond the centres of the corner arcs, or 0 between them. The
    // cut-off corner 40, 20 would give 5 and 5, a distance of about 7.07, and fail; 40, 10 on the
    // straight edge gives 5 and 0 and passes.
    const double cornerX = std::max({0.0, 5.0 - v.x, v.x - 35.0});
    const double cornerY = std::max({0.0, 5.0 - v.y, v.y - 15.0});
    EXPECT_LE(std::hypot(cornerX, cornerY), 5 + 1e-3) << v.x << "," << v.y;
  }
}

TEST_F(DrawListTest, GradientAndStroke) {
  auto rect = rectIn(stage, red, 0, 0, 10, 20);
  rect->setFillGradient({.top = {0, 0, 0, 200}, .bottom = {0, 0, 0, 0}});
  const DrawList& gradient = builder.build(stage);
  // The rectangle's top edge is at y = 0, so its vertices carry the top alpha of 200 and the rest
  // the bottom alpha of 0.
  for (const auto& v : gradient.vertices) EXPECT_EQ(v.color.a, v.y == 0 ? 200 : 0);

  // A fully transparent fill must add no vertices, since every vertex checked below has to be
  // green.
  rect->setFillColor({0, 0, 0, 0});
  rect->strokeWidth = 2;
  rect->strokeColor = green;
  const DrawList& stroke = builder.build(stage);
  const Bounds bounds = vertexBounds(stroke);
  // The stroke is centred on the outline: of its width of 2, one unit falls outside, giving -1 on
  // the left and 20 + 1 = 21 at the bottom.
  EXPECT_FLOAT_EQ(bounds.xMin, -1);
  EXPECT_FLOAT_EQ(bounds.yMax, 21);
  for (const auto& v : stroke.vertices) {
    EXPECT_EQ(v.color, green);
    EXPECT_TRUE(std::abs(v.x) <= 1 || std::abs(v.x - 10) <= 1) << v.x;
  }
}

TEST_F(DrawListTest, MaskedGroupsNameTheirMask) {
  TextureFolder folder;
  folder.writePng("mask.png", 40, 20);
  Textures textures({.resources = Resources(folder.path())});
  auto masked = std::make_shared<Group>();
  stage.insert(masked);
  masked->x = 100;
  masked->setMask(textures.load("mask.png"));
  masked->maskScaleX = masked->maskScaleY = 0.5;
  // The mask is placed relative to its group and centred there. 40 by 20 pixels at scale 0.5 cover
  // 20 by 10 units around 100, 10, so it spans 90 to 110 across and 5 to 15 down.
  masked->maskY = 10;
  rectIn(*masked, red);
  rectIn(stage, green);

  const DrawList& list = builder.build(stage);
  ASSERT_EQ(list.masks.size(), 1u);
  EXPECT_EQ(list.masks[0].texture, masked->mask().get());
  // -1 stands for no mask, here no enclosing one; a command's `mask` is otherwise an index into
  // `masks`.
  EXPECT_EQ(list.masks[0].parent, -1);
  EXPECT_FLOAT_EQ(list.masks[0].corners[0].x, 90);
  EXPECT_FLOAT_EQ(list.masks[0].corners[0].y, 5);
  EXPECT_FLOAT_EQ(list.masks[0].corners[2].x, 110);
  EXPECT_FLOAT_EQ(list.masks[0].corners[2].y, 15);
  ASSERT_EQ(list.commands.size(), 2u);
  EXPECT_EQ(list.commands[0].mask, 0);
  EXPECT_EQ(list.commands[1].mask, -1);
}

TEST_F(DrawListTest, ASteadyFrameReusesItsStorageAndTheRecorderKeepsTheLastList) {
  for (int i = 0; i < 20; ++i) rectIn(stage, red, i, i);
  auto circle = std::make_shared<Circle>(30);
  stage.insert(circle);
  const DrawList& first = builder.build(stage);
  // The addresses are taken before the second build; an unchanged stage must fit into the same
  // buffers without a new allocation.
  const auto* vertices = first.vertices.data();
  const auto* indices = first.indices.data();
  const DrawList& second = builder.build(stage);
  EXPECT_EQ(second.vertices.data(), vertices);
  EXPECT_EQ(second.indices.data(), indices);

  HeadlessRenderer renderer;
  renderer.render(second);
  circle->removeSelf();
  renderer.render(builder.build(stage));
  EXPECT_EQ(renderer.framesRendered(), 2u);
  // The circle is gone from the second list rendered, leaving 20 rectangles of 4 vertices and 6
  // indices each.
  EXPECT_EQ(renderer.lastList().vertices.size(), 20u * 4);
  EXPECT_EQ(renderer.lastList().indices.size(), 20u * 6);
}

}  // namespace
}  // namespace engine
