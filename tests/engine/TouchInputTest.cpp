/*
 * Sends touches through a stage of rectangles and groups and checks which listeners hear them, and
 * in what order. A touch is queued first and reaches listeners when the queue is delivered; the
 * fixture's `touch` does both steps at once. Listeners append to a shared list and answer whether
 * they swallow the touch, which decides if it travels on to objects beneath and to parents. Focus
 * can override the hit test, for one finger or for all of them. Several tests change the stage or
 * the listeners from inside a handler, while a delivery is still under way.
 */
#include "engine/TouchInput.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "TextureFixture.h"
#include "engine/Group.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"
#include "engine/Textures.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TouchTest : public ::testing::Test {
 protected:
  // With the top-left reference point, x and y name the corner, so a rect at 50 with size 100
  // covers 50 to 150. Objects inserted later lie above earlier ones in the same parent.
  std::shared_ptr<Rect> rectAt(Group& parent, double x, double y, double size = 100) {
    auto rect = std::make_shared<Rect>(Rect::Options{.width = size, .height = size});
    rect->setReferencePoint(ReferencePoint::topLeft);
    rect->x = x;
    rect->y = y;
    parent.insert(rect);
    return rect;
  }

  /// Records "name:phase" and answers `swallow`.
  void listen(DisplayObject& object, const std::string& name, bool swallow) {
    // The subscription goes into `held`, so it stays in place when this method returns.
    held.add(object.addTouchListener([this, name, swallow](const TouchEvent& e) {
      heard.push_back(name + ":" + std::to_string(static_cast<int>(e.phase)));
      return swallow;
    }));
  }

  // Queues and delivers in one step, so the caller can look at `heard` straight away.
  void touch(TouchPhase phase, double x, double y, int id = 0) {
    input.enqueue({.phase = phase, .id = id, .x = x, .y = y});
    input.deliverQueued();
  }
  void tap(double x, double y) { touch(TouchPhase::began, x, y); }

  Stage stage;
  TouchInput input{stage};
  std::vector<std::string> heard;
  Subscriptions held;
};

TEST_F(TouchTest, WhatTakesATouch) {
  // One row of the table: what is set on the rect and on its group, and whether a tap inside must
  // be heard.
  struct Case {
    const char* name;
    double ownAlpha, groupAlpha;
    bool visible;
    Color fill;
    bool hit;
  };
  // Alpha counts only when it is exactly zero, on the object or on its group: 0.01 still takes a
  // touch. A fully clear fill does too, because the shape is hit, not its colour.
  const Case cases[] = {
      {"plain", 1, 1, true, {255, 0, 0, 255}, true},
      {"alpha 0", 0, 1, true, {255, 0, 0, 255}, false},
      {"alpha 0.01", 0.01, 1, true, {255, 0, 0, 255}, true},
      {"invisible", 1, 1, false, {255, 0, 0, 255}, false},
      {"inside an alpha 0 group", 1, 0, true, {255, 0, 0, 255}, false},
      {"clear fill", 1, 1, true, {0, 0, 0, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    auto group = std::make_shared<Group>();
    stage.insert(group);
    group->alpha = c.groupAlpha;
    auto rect = rectAt(*group, 0, 0);
    rect->alpha = c.ownAlpha;
    rect->isVisible = c.visible;
    rect->setFillColor(c.fill);
    listen(*rect, "rect", true);
    tap(50, 50);
    // The rect covers 0 to 100 on x, so this tap adds nothing and a hit leaves exactly one entry.
    tap(150, 50);  // outside
    EXPECT_EQ(heard.size(), c.hit ? 1u : 0u);
    // Takes this round's rect off the stage, so it can't catch the taps of the next case.
    group->removeSelf();
  }
}

TEST_F(TouchTest, UnswallowedTouchesGoBeneathThenToParents) {
  auto group = std::make_shared<Group>();
  stage.insert(group);
  auto below = rectAt(stage, 0, 0);
  // It was inserted after the group and would lie above it, so it is sent beneath.
  below->toBack();
  auto lower = rectAt(*group, 0, 0);
  auto upper = rectAt(*group, 50, 50);
  listen(*below, "below", false);
  listen(*lower, "lower", false);
  listen(*upper, "upper", false);
  listen(*group, "group", false);

  // The point lies in all three rects. The group hears the touch after both of its children and
  // before the rect beneath it, so a parent comes directly after its own subtree.
  tap(75, 75);
  EXPECT_THAT(heard, ElementsAre("upper:0", "lower:0", "group:0", "below:0"));

  heard.clear();
  tap(120, 120);  // only the upper rect lies there
  EXPECT_THAT(heard, ElementsAre("upper:0", "group:0"));

  heard.clear();
  // Added as the second listener on the same object. The first one still hears the touch, since a
  // swallow stops the way to other objects and not the remaining listeners here; the group and
  // `below` get nothing.
  listen(*lower, "lower-swallows", true);
  tap(75, 75);
  EXPECT_THAT(heard, ElementsAre("upper:0", "lower:0", "lower-swallows:0"));
}

TEST_F(TouchTest, RotatedAndMaskedHitTests) {
  auto turned = rectAt(stage, 100, 100, 50);
  turned->rotation = 90;  // now covers x 50..100, y 100..150
  listen(*turned, "turned", true);
  // Lies 25 left of and 25 below the corner at 100, 100, inside the turned rect. The next tap
  // would hit only if the rotation were ignored, as the unturned rect spans 100 to 150 on both
  // axes.
  tap(75, 125);
  tap(125, 125);
  EXPECT_THAT(heard, ElementsAre("turned:0"));

  heard.clear();
  TextureFolder folder;
  folder.writePng("mask.png", 40, 40);
  Textures textures({.resources = Resources(folder.path())});
  auto masked = std::make_shared<Group>();
  stage.insert(masked);
  masked->setMask(textures.load("mask.png"));
  masked->maskX = 20;
  masked->maskY = 20;
  masked->maskScaleX = 0.5;  // the mask spans 10..30 on x, 0..40 on y
  // The rect covers 0 to 100 on x and 200 to 300 on y, so it doesn't overlap the mask at first,
  // and a touch has to lie in both.
  listen(*rectAt(*masked, 0, 200), "masked", true);
  tap(20, 210);
  tap(5, 210);
  EXPECT_THAT(heard, IsEmpty()) << "the mask lies at y 0..40, above the rect";
  // The 40 high mask now spans 200 to 240 on y. The tap at x 20 lies within its 10 to 30, while
  // the one at x 5 is on the rect but outside the mask.
  masked->maskY = 220;
  tap(20, 210);
  tap(5, 210);
  EXPECT_THAT(heard, ElementsAre("masked:0"));
}

TEST_F(TouchTest, StageFocusFollowsEachFingerAndEndsWithItsTouch) {
  auto left = rectAt(stage, 0, 0);
  auto right = rectAt(stage, 200, 0);
  std::vector<std::string> seen;
  const auto record = [&](const std::string& name, const DisplayObject* self) {
    // `name` and `self` are copied because they are parameters of `record` and gone once it
    // returns, while `seen` outlives the callbacks' use. `self` is a raw pointer, so the listener
    // doesn't keep its own rect alive.
    return [&, name, self](const TouchEvent& e) {
      seen.push_back(name + " " + std::to_string(e.id) + " " + std::to_string(int(e.phase)) +
                     " from " + std::to_string(int(e.xStart)));
      EXPECT_EQ(e.target.get(), self);
      // Focus is set for this finger's id alone, so two fingers can hold different rects at the
      // same time.
      if (e.phase == TouchPhase::began) input.setFocus(e.target, e.id);
      return true;
    };
  };
  held.add(left->addTouchListener(record("left", left.get())));
  held.add(right->addTouchListener(record("right", right.get())));

  // After both fingers are down, they swap places. Each move still goes to the rect where its
  // finger began, and `xStart` keeps the first position, 50 or 250, even for the end at 900.
  touch(TouchPhase::began, 50, 50, 1);
  touch(TouchPhase::began, 250, 50, 2);
  touch(TouchPhase::moved, 250, 60, 1);  // finger 1 over the right rect
  touch(TouchPhase::moved, 50, 60, 2);   // finger 2 over the left rect
  touch(TouchPhase::ended, 900, 900, 1);
  touch(TouchPhase::began, 250, 50, 1);  // the focus ended with the touch
  EXPECT_THAT(seen, ElementsAre("left 1 0 from 50", "right 2 0 from 250", "left 1 1 from 50",
                                "right 2 1 from 250", "left 1 2 from 50", "right 1 0 from 250"));

  seen.clear();
  // A null target releases finger 2. Its next move is hit-tested again and reaches the left rect,
  // but the start stays at 250 because the touch itself goes on.
  input.setFocus(nullptr, 2);
  touch(TouchPhase::moved, 50, 60, 2);
  EXPECT_THAT(seen, ElementsAre("left 2 1 from 250"));

  seen.clear();
  // Without an id the focus holds for new fingers too, so finger 3 is sent to the right rect
  // although it lands on the left one.
  input.setFocus(right);  // every touch
  touch(TouchPhase::began, 50, 50, 3);
  right->removeSelf();  // focus on an object off the display is dropped
  touch(TouchPhase::moved, 50, 50, 3);
  EXPECT_THAT(seen, ElementsAre("right 3 0 from 50", "left 3 1 from 50"));
}

TEST_F(TouchTest, RemovingItselfInsideItsHandlerIsSafe) {
  auto below = rectAt(stage, 0, 0);
  listen(*below, "below", false);
  // Watches the rect without owning it. The inner block ends the test's own reference, so the
  // stage is left as the owner when the tap arrives.
  std::weak_ptr<Rect> watch;
  {
    auto self = rectAt(stage, 0, 0);
    watch = self;
    held.add(self->addTouchListener([&](const TouchEvent& e) {
      // The first call takes the rect off the stage and the second must do nothing. The delivery
      // has to hold a reference of its own, or the object would be destroyed while its handler
      // runs.
      e.target->removeSelf();
      e.target->removeSelf();
      heard.push_back("self");
      EXPECT_FALSE(watch.expired()) << "alive until the delivery ends";
      return false;
    }));
  }
  // The touch isn't swallowed, so it goes on to the rect beneath even though the object that
  // passed it on has left the stage.
  tap(10, 10);
  EXPECT_THAT(heard, ElementsAre("self", "below:0"));
  EXPECT_TRUE(watch.expired());
}

TEST_F(TouchTest, ListenersChangedInsideHandlersAndObjectsRemovedBeforeTheirTurn) {
  auto below = rectAt(stage, 0, 0);
  auto top = rectAt(stage, 0, 0);
  // Declared outside the handler so the added listener outlives the call that adds it.
  Subscription late;
  auto first = top->addTouchListener([&](const TouchEvent&) {
    heard.push_back("top");
    // Adds the listener just when none is active, so repeated taps don't pile up copies.
    if (!late.active())
      late = top->addTouchListener([&](const TouchEvent&) {
        heard.push_back("late");
        return false;
      });
    // Takes away an object that lies under the same touch before its turn comes, so its listener
    // must not be called.
    below->removeSelf();
    return false;
  });
  listen(*below, "below", false);
  // A listener added during a delivery waits for the next one: this tap gives "top" alone and the
  // second gives both.
  tap(10, 10);
  EXPECT_THAT(heard, ElementsAre("top"));
  heard.clear();
  tap(10, 10);
  EXPECT_THAT(heard, ElementsAre("top", "late"));
  EXPECT_TRUE(late.active());
  late.cancel();
  heard.clear();
  // The handler adds `late` again here, since it was cancelled, and once more the new listener
  // misses the running delivery.
  tap(10, 10);
  EXPECT_THAT(heard, ElementsAre("top"));
}

TEST_F(TouchTest, ScreenListenersHearEveryTouchAndQueuedTouchesWaitForTheFrame) {
  // Swallows touches on 0 to 320 while almost transparent, to show that swallowing on the stage
  // doesn't hide them from screen listeners.
  auto blocker = rectAt(stage, 0, 0, 320);
  blocker->alpha = 0.01;
  listen(*blocker, "blocker", true);
  std::vector<std::string> screen;
  auto listener = input.addScreenListener([&](const TouchEvent& e) {
    // A screen listener isn't tied to an object, so its events carry no target. Its answer of true
    // doesn't keep the touch from the blocker either.
    EXPECT_EQ(e.target, nullptr);
    screen.push_back(std::to_string(int(e.x)) + "," + std::to_string(int(e.yStart)));
    return true;
  });
  input.enqueue({.phase = TouchPhase::began, .x = 10, .y = 20});
  // At x 400 this misses the blocker, so only the screen listener hears it. Its y is 30, but
  // `yStart` still reads 20 from the touch's beginning.
  input.enqueue({.phase = TouchPhase::moved, .x = 400, .y = 30});
  EXPECT_THAT(heard, IsEmpty());
  input.deliverQueued();
  EXPECT_THAT(heard, ElementsAre("blocker:0"));
  EXPECT_THAT(screen, ElementsAre("10,20", "400,20"));
}

}  // namespace
}  // namespace engine
