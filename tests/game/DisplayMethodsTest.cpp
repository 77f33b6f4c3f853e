/*
 * Checks the helpers that fade, place, measure and resize display objects, and the registry of
 * methods that can be injected by name. The fades run on the engine's tweens, so those tests
 * advance time with runFor() and then look at the alpha, the callbacks and whether the object was
 * removed. The geometry helpers take effect at once and need no frames.
 */
#include "QuarnelLib/DisplayMethods.h"

#include <gmock/gmock.h>

#include "LibraryFixture.h"

namespace game {
namespace {

class DisplayMethodsTest : public LibraryFixture {
 protected:
  DisplayMethods& methods() { return lib_->methods; }
  std::shared_ptr<engine::Rect> box() {
    return lib_->display.newRect({.x = 100, .y = 100, .width = 10, .height = 20, .key = "c"});
  }
};

TEST_F(DisplayMethodsTest, FadeOutWithRemovalRemovesTheObjectAtTheEnd) {
  auto object = box();
  int called = 0;
  methods().fadeOut(object, {.time = 250, .remove = true});
  runFor(200);
  EXPECT_FALSE(object->isRemoved());
  EXPECT_GT(object->alpha, 0);
  runFor(100);
  EXPECT_TRUE(object->isRemoved());

  auto kept = box();
  methods().fadeOut(kept, {.time = 100, .onComplete = [&] { ++called; }});
  auto removedAfterCall = box();
  // The callback runs before the removal, so it can still use the object. It captures locals by
  // reference, which is fine because the fade ends within the runFor() below.
  methods().fadeOut(removedAfterCall, {.time = 100,
                                       .onComplete =
                                           [&] {
                                             EXPECT_FALSE(removedAfterCall->isRemoved());
                                             ++called;
                                           },
                                       .remove = true});
  runFor(200);
  EXPECT_EQ(called, 2);
  EXPECT_FALSE(kept->isRemoved());
  EXPECT_EQ(kept->alpha, 0);
  EXPECT_TRUE(removedAfterCall->isRemoved());
}

TEST_F(DisplayMethodsTest, ANewFadeCancelsTheRunningOne) {
  auto object = box();
  bool outEnded = false;
  methods().fadeOut(object, {.onComplete = [&] { outEnded = true; }, .remove = true});
  runFor(100);
  // Starting the new fade drops the old one together with its callback and its removal. The fade
  // in begins from alpha 0, not from the value reached so far.
  methods().fadeIn(object);
  EXPECT_EQ(object->alpha, 0);
  runFor(1000);
  EXPECT_FALSE(outEnded);
  EXPECT_FALSE(object->isRemoved());
  EXPECT_EQ(object->alpha, 1);

  // Sets the time for this object's fades that don't name one. 134 ms cover four frames at 30 per
  // second, enough for a fade of 100 ms.
  methods().setFadeTime(object, 100);
  methods().fadeOut(object);
  EXPECT_TRUE(engine_->tweens().isRunning(methods().fader(*object)));
  runFor(134);
  EXPECT_EQ(object->alpha, 0);
}

TEST_F(DisplayMethodsTest, GeometryHelpers) {
  auto object = box();
  EXPECT_EQ(DisplayMethods::distanceTo(*object, 103, 104), 5);
  // Distances are rounded up: the square root of 2, about 1.41, gives 2, while the offset of 3 and
  // 4 above gives exactly 5.
  EXPECT_EQ(DisplayMethods::distanceTo(*object, 101, 101), 2);
  struct Case {
    double x, y, angle;
  };
  // Angles start at 0 straight up and grow clockwise, with y pointing down: the point right of the
  // object is at 90, the one up and to the right at 45.
  for (const Case& c : {Case{100, 50, 0}, Case{150, 100, 90}, Case{100, 150, 180},
                        Case{50, 100, 270}, Case{150, 50, 45}}) {
    EXPECT_EQ(DisplayMethods::angleTo(*object, c.x, c.y), c.angle) << c.x << "," << c.y;
  }
  // Positions count from the screen's top left corner, not from the content origin.
  methods().setPos(*object, 5, 6);
  EXPECT_EQ(object->x, lib_->screen.screenX + 5);
  EXPECT_EQ(object->y, lib_->screen.screenY + 6);
  methods().center(*object, "x");
  EXPECT_EQ(object->x, 160);
  EXPECT_EQ(object->y, lib_->screen.screenY + 6);
  methods().center(*object);
  EXPECT_EQ(object->y, 240);
  DisplayMethods::setScale(*object, 2);
  EXPECT_EQ(object->yScale, 2);
  DisplayMethods::setScaleP(*object, 2, 3);
  EXPECT_EQ(object->yScale, 3);
  // The height comes before the width.
  DisplayMethods::setSize(*object, 40, 30);
  EXPECT_EQ(object->contentHeight(), 40);
  EXPECT_EQ(object->contentWidth(), 30);
}

TEST_F(DisplayMethodsTest, InjectedMethodsKeepTheEarlierOneAsCached) {
  // The inner catch checks the message and rethrows, so that EXPECT_THROW can still check the
  // type.
  EXPECT_THROW(
      {
        try {
          methods().injectDisplayMethod("wiggle", nullptr);
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "Please pass a method to inject");
          throw;
        }
      },
      std::runtime_error);
  auto object = box();
  methods().injectDisplayMethod("wiggle", [](engine::DisplayObject& o, auto) {
    o.rotation = 10;
    return engine::Value(1);
  });
  methods().injectDisplayMethod("wiggle", [](engine::DisplayObject&, auto args) {
    return args.empty() ? engine::Value(2) : args[0];
  });
  EXPECT_EQ(methods().callMethod(*object, "wiggle"), engine::Value(2));
  const engine::Value argument("x");
  EXPECT_EQ(methods().callMethod(*object, "wiggle", std::span(&argument, 1)), argument);
  // The first version, moved to the cached name by the second injection, is the one that sets the
  // rotation checked below.
  EXPECT_EQ(methods().callMethod(*object, "cachedwiggle"), engine::Value(1));
  EXPECT_EQ(object->rotation, 10);
  EXPECT_EQ(methods().callMethod(*object, "nothing"), std::nullopt);
}

}  // namespace
}  // namespace game
