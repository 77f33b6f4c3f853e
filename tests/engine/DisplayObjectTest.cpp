/*
 * Checks how an object's position, scale, rotation and reference point turn into content
 * coordinates and bounds. The expected boxes are worked out by hand, with y growing downward and
 * positive rotation turning clockwise. Most tests use a single object with no parent, so its x and
 * y are already content coordinates; one test nests a Rect in two groups on a Stage to take the
 * conversion through a chain of parents.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "engine/Group.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"

namespace engine {
namespace {

// The tolerance is there because rotated and scaled corners come out of floating-point arithmetic,
// where an exact comparison could fail on rounding alone.
void expectBounds(const Bounds& actual, const Bounds& expected) {
  EXPECT_NEAR(actual.xMin, expected.xMin, 1e-9);
  EXPECT_NEAR(actual.yMin, expected.yMin, 1e-9);
  EXPECT_NEAR(actual.xMax, expected.xMax, 1e-9);
  EXPECT_NEAR(actual.yMax, expected.yMax, 1e-9);
}

void expectPoint(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(ReferencePoint, ParsesTheNineKeysOnly) {
  EXPECT_EQ(parseReferencePoint("tl"), ReferencePoint::topLeft);
  EXPECT_EQ(parseReferencePoint("c"), ReferencePoint::center);
  EXPECT_EQ(parseReferencePoint("br"), ReferencePoint::bottomRight);
  EXPECT_EQ(parseReferencePoint("cl"), ReferencePoint::centerLeft);
  EXPECT_EQ(parseReferencePoint("bc"), ReferencePoint::bottomCenter);
  EXPECT_EQ(parseReferencePoint(""), std::nullopt);
  EXPECT_EQ(parseReferencePoint("TL"), std::nullopt);
  EXPECT_EQ(parseReferencePoint("center"), std::nullopt);
}

struct PlacementCase {
  const char* name;
  ReferencePoint point;
  double xScale, yScale, rotation;
  Bounds expected;  // of a 100 x 50 rectangle whose reference point is placed at (10, 20)
};

// Scaling about the centre doubles the half size of 50 x 25, so the box reaches 100 and 50 either
// side of (10, 20): x -90..110, y -30..70. A clockwise quarter turn sends a local (x, y) to (-y,
// x), so the rectangle covers x -50..0 and y 0..100 before the move to (10, 20).
TEST(ReferencePoint, XAndYPlaceThePointAndTransformsActAboutIt) {
  const PlacementCase cases[] = {
      {"top left", ReferencePoint::topLeft, 1, 1, 0, {10, 20, 110, 70}},
      {"centre", ReferencePoint::center, 1, 1, 0, {-40, -5, 60, 45}},
      {"bottom right", ReferencePoint::bottomRight, 1, 1, 0, {-90, -30, 10, 20}},
      {"centre, scaled 2", ReferencePoint::center, 2, 2, 0, {-90, -30, 110, 70}},
      {"top left, turned 90 clockwise", ReferencePoint::topLeft, 1, 1, 90, {-40, 20, 10, 120}},
      {"top left, mirrored", ReferencePoint::topLeft, -1, 1, 0, {-90, 20, 10, 70}},
      {"bottom centre, flipped", ReferencePoint::bottomCenter, 1, -1, 0, {-40, 20, 60, 70}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rect rect({.width = 100, .height = 50});
    // Set before x and y, because changing the reference point afterwards rewrites both of them to
    // hold the object still.
    rect.setReferencePoint(c.point);
    rect.x = 10;
    rect.y = 20;
    rect.xScale = c.xScale;
    rect.yScale = c.yScale;
    rect.rotation = c.rotation;
    expectBounds(rect.contentBounds(), c.expected);
  }
}

// With no scaling or turn, the top left at (10, 20) gives way to the bottom right at (110, 70)
// while the box stays put. The other transforms prove that the offset between the two points is
// scaled, mirrored and turned before it is added to x and y.
TEST(ReferencePoint, ChangingItKeepsTheObjectInPlace) {
  const double transforms[][3] = {{1, 1, 0}, {1.5, 0.5, 30}, {-1, 1, 0}, {-2, -1, 200}};
  for (const auto& [sx, sy, turn] : transforms) {
    SCOPED_TRACE(::testing::Message() << sx << " " << sy << " " << turn);
    Rect rect({.width = 100, .height = 50});
    rect.setReferencePoint(ReferencePoint::topLeft);
    rect.x = 10;
    rect.y = 20;
    rect.xScale = sx;
    rect.yScale = sy;
    rect.rotation = turn;
    const Bounds before = rect.contentBounds();
    // Taken while local coordinates still start at the top left, where (100, 50) is the far
    // corner. After the change the same corner is local (0, 0).
    const Point bottomRight = rect.localToContent({100, 50});

    rect.setReferencePoint(ReferencePoint::bottomRight);
    expectBounds(rect.contentBounds(), before);
    expectPoint({rect.x, rect.y}, bottomRight);
    expectPoint(rect.localToContent({0, 0}), bottomRight);
  }
}

TEST(DisplayObject, LocalAndContentConvertThroughEveryAncestor) {
  Stage stage;
  auto outer = std::make_shared<Group>();
  outer->x = 100;
  outer->y = 100;
  outer->xScale = 2;
  outer->yScale = 2;
  auto inner = std::make_shared<Group>();
  inner->x = 10;
  inner->rotation = 90;
  auto rect = std::make_shared<Rect>(Rect::Options{.width = 20, .height = 10});
  rect->setReferencePoint(ReferencePoint::topLeft);
  rect->x = 5;
  rect->y = 0;
  stage.insert(outer);
  outer->insert(inner);
  inner->insert(rect);

  // (3, 4) from the rect's top-left lies at (8, 4) in inner, turned to (-4, 8), moved to (6, 8),
  // then doubled and moved to (112, 116).
  expectPoint(rect->localToContent({3, 4}), {112, 116});
  expectPoint(rect->contentToLocal({112, 116}), {3, 4});
  // In inner the rect covers x 5..25, y 0..10; turned it is x -10..0, y 5..25, moved x 0..10, and
  // doubled and moved x 100..120, y 110..150. The quarter turn is why the 20 x 10 rect ends up
  // taller than wide.
  expectBounds(rect->contentBounds(), {100, 110, 120, 150});
  EXPECT_DOUBLE_EQ(rect->contentWidth(), 20);
  EXPECT_DOUBLE_EQ(rect->contentHeight(), 40);

  // A zero scale flattens the rect, so no inverse exists; the conversion reports that as NaN
  // instead of throwing.
  rect->xScale = 0;
  EXPECT_TRUE(std::isnan(rect->contentToLocal({0, 0}).x));
}

TEST(DisplayObject, PropertiesReadAndWriteByName) {
  Circle circle(5);
  const Property all[] = {Property::x,      Property::y,        Property::xScale,
                          Property::yScale, Property::rotation, Property::alpha};
  double value = 1;
  // The value is raised before each write, so x gets 2 and alpha gets 7. Distinct numbers expose
  // two properties wired to each other's field, and the 7 shows that alpha is stored without
  // clamping.
  for (Property p : all) circle.set(p, value += 1);
  EXPECT_EQ(circle.x, 2);
  EXPECT_EQ(circle.y, 3);
  EXPECT_EQ(circle.xScale, 4);
  EXPECT_EQ(circle.yScale, 5);
  EXPECT_EQ(circle.rotation, 6);
  EXPECT_EQ(circle.alpha, 7);
  value = 1;
  for (Property p : all) EXPECT_EQ(circle.get(p), value += 1);
}

TEST(DisplayObject, CircleAndLineGeometry) {
  Circle circle(10);
  circle.x = 50;
  circle.y = 60;
  expectBounds(circle.contentBounds(), {40, 50, 60, 70});

  Line line({.points = {{10, 10}, {30, 50}}, .width = 2});
  // A line's x and y lie midway between its two points, (10 + 30) / 2 and (10 + 50) / 2. Half the
  // stroke width of 2 then widens the bounds by 1 on each side.
  expectPoint({line.x, line.y}, {20, 30});
  expectBounds(line.contentBounds(), {9, 9, 31, 51});
}

}  // namespace
}  // namespace engine
