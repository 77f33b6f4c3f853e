/*
 * Checks the rules of the display tree: the order of children, moving between parents, refused
 * insertions, removal, and bounds derived from children. Children run from back to front, so index
 * 0 is the bottom. Objects are held by shared pointers in both the tests and the groups, which is
 * why removal is checked through state as well as lifetime.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "engine/Group.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"

namespace engine {
namespace {

// The top-left reference point makes x and y the box's corner, so expected bounds can be read
// straight from the arguments.
std::shared_ptr<Rect> box(double width, double height, double x, double y) {
  auto rect = std::make_shared<Rect>(Rect::Options{.width = width, .height = height});
  rect->setReferencePoint(ReferencePoint::topLeft);
  rect->x = x;
  rect->y = y;
  return rect;
}

// Raw pointers serve only to compare identity; they stay valid while the group or the test owns
// the children.
std::vector<DisplayObject*> order(const Group& group) {
  std::vector<DisplayObject*> out;
  for (const auto& child : group.children()) out.push_back(child.get());
  return out;
}

using ::testing::ElementsAre;

TEST(Group, InsertAtPositionsReparentAndFrontBack) {
  Group a, b;
  auto one = box(1, 1, 0, 0), two = box(1, 1, 0, 0), three = box(1, 1, 0, 0);
  a.insert(one);
  a.insert(two);
  // Position 0 puts the child beneath the others. A position past the end, like the 99 below, is
  // taken as the top.
  a.insert(0, three);
  EXPECT_THAT(order(a), ElementsAre(three.get(), one.get(), two.get()));
  a.insert(99, three);  // already a child: moves to the top
  EXPECT_THAT(order(a), ElementsAre(one.get(), two.get(), three.get()));

  two->toFront();
  EXPECT_THAT(order(a), ElementsAre(one.get(), three.get(), two.get()));
  two->toBack();
  EXPECT_THAT(order(a), ElementsAre(two.get(), one.get(), three.get()));

  // No removal from a is needed first: inserting into b takes the child out of its old parent.
  b.insert(one);
  EXPECT_EQ(one->parent(), &b);
  EXPECT_THAT(order(a), ElementsAre(two.get(), three.get()));
  EXPECT_EQ(a.numChildren(), 2u);
  EXPECT_EQ(a.child(1), three);
  EXPECT_THROW((void)a.child(2), std::out_of_range);
}

// Covers cycles, a group put into itself, a stage used as a child, null, and an object already
// removed. Each insertion throws, and the final check shows that the tree is left as it was.
TEST(Group, MisuseRaises) {
  auto stage = std::make_shared<Stage>();
  auto outer = std::make_shared<Group>();
  auto inner = std::make_shared<Group>();
  outer->insert(inner);
  EXPECT_THROW(inner->insert(outer), std::runtime_error);
  EXPECT_THROW(outer->insert(outer), std::runtime_error);
  EXPECT_THROW(outer->insert(stage), std::runtime_error);
  EXPECT_THROW(outer->insert(nullptr), std::runtime_error);
  auto gone = box(1, 1, 0, 0);
  gone->removeSelf();
  EXPECT_THROW(outer->insert(gone), std::runtime_error);
  EXPECT_EQ(inner->parent(), outer.get());
}

TEST(Group, RemovalIsSafeTwiceAndTakesTheChildrenAlong) {
  Stage stage;
  auto group = std::make_shared<Group>();
  auto child = box(1, 1, 0, 0);
  // Watches without owning. Once the test drops its own pointer, the group expires only if neither
  // the stage nor the child still holds it.
  std::weak_ptr<Group> watch = group;
  stage.insert(group);
  group->insert(child);
  EXPECT_TRUE(child->isOnDisplay());

  group->removeSelf();
  // The second call finds the group already removed and must do nothing.
  group->removeSelf();
  EXPECT_TRUE(group->isRemoved());
  EXPECT_TRUE(child->isRemoved());
  EXPECT_FALSE(child->isOnDisplay());
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(stage.numChildren(), 0u);
  group.reset();
  EXPECT_TRUE(watch.expired());

  auto loose = box(1, 1, 0, 0);
  // An object that was never inserted is off display without being removed, so it can still be put
  // on a stage.
  EXPECT_FALSE(loose->isOnDisplay());
  EXPECT_FALSE(loose->isRemoved());
  stage.insert(loose);
  stage.remove(0);
  EXPECT_TRUE(loose->isRemoved());
  // A stage ignores its own removal and stays usable.
  stage.removeSelf();
  EXPECT_FALSE(stage.isRemoved());
}

// Together the boxes span x -30..30 and y 0..40 in the group, which gives 60 x 40. With the group
// at (100, 200) the left edge is 70 and the bottom 240.
TEST(Group, BoundsComeFromTheChildren) {
  Stage stage;
  auto group = std::make_shared<Group>();
  stage.insert(group);
  group->x = 100;
  group->y = 200;
  group->insert(box(20, 10, 10, 10));
  group->insert(box(10, 40, -30, 0));
  EXPECT_DOUBLE_EQ(group->width(), 60);
  EXPECT_DOUBLE_EQ(group->height(), 40);
  const Bounds bounds = group->contentBounds();
  EXPECT_DOUBLE_EQ(bounds.xMin, 70);
  EXPECT_DOUBLE_EQ(bounds.yMax, 240);

  // The origin places an unpointed group; a reference point comes from the children's box.
  group->setReferencePoint(ReferencePoint::center);
  EXPECT_DOUBLE_EQ(group->x, 100);  // centre of x -30..30
  // The box's centre is at local y 20, so y becomes 220 while the bounds stay where they were.
  EXPECT_DOUBLE_EQ(group->y, 220);
  EXPECT_DOUBLE_EQ(group->contentBounds().xMin, 70);

  // Scaling now acts about the centre (100, 220): the half width of 30 grows to 60, giving x
  // 40..160, and the half height of 20 grows to 40, giving a top of 180.
  group->xScale = group->yScale = 2;
  const Bounds scaled = group->contentBounds();
  EXPECT_DOUBLE_EQ(scaled.xMin, 40);
  EXPECT_DOUBLE_EQ(scaled.xMax, 160);
  EXPECT_DOUBLE_EQ(scaled.yMin, 180);

  // Later children leave the point where it was set.
  group->insert(box(100, 100, 0, 0));
  // The box now spans x -30..100. Were the centre worked out again it would move to 35 and the
  // left edge to -30; with the point kept at local 0 the edge stays at 100 - 60 = 40.
  EXPECT_DOUBLE_EQ(group->contentBounds().xMin, 40);

  // With no children there is no box to measure, and the width comes out as 0.
  Group empty;
  EXPECT_DOUBLE_EQ(empty.width(), 0);
}

}  // namespace
}  // namespace engine
