/*
 * Drives a whole engine frame by frame with stepFrame() and checks what comes out: time and
 * timers, the order of ticks, touches and drawing, content scaling, and the log lines of failing
 * calls. Input is queued first and delivered by stepFrame(); the tests then read vectors filled by
 * their listeners, or the draw list the renderer keeps. An Engine built without arguments draws
 * through HeadlessRenderer, so these checks need no window.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Shapes.h"
#include "headless/HeadlessRenderer.h"

namespace engine {
namespace {

TEST(EngineTest, HeadlessByDefaultAndStepsThirtyFramesASecond) {
  Engine engine;
  std::vector<std::string> heard;
  auto listener = engine.systemEvents().listeners().add(
      [&](const SystemEvent& event) { heard.push_back(event.type); });
  int fired = 0;
  engine.timers().start({.delay = 1000}, [&](const TimerEvent&) { ++fired; });
  engine.systemEvents().queue("applicationExit");
  // At 30 frames a second, 29 frames reach about 966.7 ms, short of the timer's 1000; the 30th
  // lands on it. The time is compared exactly, so rounding must not build up from frame to frame.
  for (int i = 0; i < 29; ++i) engine.stepFrame();
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(engine.stepFrame().time, 1000);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(heard, std::vector<std::string>{"applicationExit"});
  EXPECT_TRUE(engine.files().writeDocument("data.txt", "saved"));
  EXPECT_EQ(engine.files().readDocument("data.txt"), "saved");
}

TEST(EngineTest, AFrameDeliversTouchesAfterTheTickAndRendersWhatTheyChanged) {
  Engine engine;
  auto button = std::make_shared<Rect>(Rect::Options{.width = 40, .height = 40});
  button->x = 100;
  button->y = 100;
  engine.stage().insert(button);
  std::vector<std::string> order;
  auto tick = engine.ticks().add([&](const FrameEvent&) { order.push_back("tick"); });
  auto touch = button->addTouchListener([&](const TouchEvent& event) {
    order.push_back("touch");
    // Hiding the button here shows in the same frame's draw list only because drawing comes after
    // touch delivery.
    event.target->isVisible = false;
    return true;
  });

  engine.touch().enqueue({.phase = TouchPhase::began, .x = 100, .y = 100});
  engine.stepFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"tick", "touch"}));
  // The cast to a reference throws std::bad_cast for another renderer type, so it also checks
  // which renderer the engine chose.
  const auto& renderer = dynamic_cast<const HeadlessRenderer&>(engine.renderer());
  EXPECT_EQ(renderer.framesRendered(), 1u);
  EXPECT_TRUE(renderer.lastList().commands.empty()) << "the hidden button is not drawn";
}

TEST(EngineTest, TheOverlayLayerDrawsAndTakesTouchesAboveAnythingOnTheStage) {
  Engine engine;
  std::vector<std::string> touched;
  Subscriptions listeners;
  const auto square = [&](Group& root, std::string name, Color color) {
    auto rect = std::make_shared<Rect>(Rect::Options{.width = 40, .height = 40});
    rect->x = rect->y = 100;
    rect->setFillColor(color);
    // The name is captured by value because it is a parameter of square(), gone by the time a
    // touch arrives.
    listeners.add(rect->addTouchListener([&touched, name](const TouchEvent&) {
      // Returning false lets the touch go on to what lies beneath; with true the stage's square
      // would not be expected to hear it.
      touched.push_back(name);
      return false;
    }));
    root.insert(rect);
  };
  square(engine.overlay(), "overlay", {.r = 255});
  square(engine.stage(), "stage", {.g = 255});  // added later, yet beneath

  engine.touch().enqueue({.phase = TouchPhase::began, .x = 100, .y = 100});
  engine.stepFrame();
  EXPECT_EQ(touched, (std::vector<std::string>{"overlay", "stage"}));
  const DrawList& list = dynamic_cast<const HeadlessRenderer&>(engine.renderer()).lastList();
  // Must be an ASSERT, since back() on an empty vector is undefined. The last vertex belongs to
  // whatever was drawn last, and so on top.
  ASSERT_FALSE(list.vertices.empty());
  EXPECT_EQ(list.vertices.back().color, (Color{.r = 255}));
}

// The scale is content units per window pixel, taken from the tighter side. For 640 x 720 the
// default 320 x 480 area could grow 2 times across but 1.5 times down, so 1.5 wins and the scale
// is 1 / 1.5.
TEST(EngineTest, ContentScaleComesFromTheLetterboxedWindow) {
  const struct {
    int width, height;
    double scale;
  } cases[] = {{320, 480, 1}, {480, 720, 1 / 1.5}, {640, 720, 1 / 1.5}, {640, 960, 0.5}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(letterboxContentScale(ContentConfig{}, c.width, c.height), c.scale)
        << c.width << "x" << c.height;
}

TEST(EngineTest, ContentSizeFrameRateAndVariantComeFromTheConfigurationItIsGiven) {
  // A 160 x 240 area in a 480 x 720 window is 3 pixels a unit: "@2x" only from 3.5, so "@1_5x".
  const ApplicationConfig config{
      .content = {
          .width = 160, .height = 240, .fps = 60, .imageSuffix = {{"@2x", 3.5}, {"@1_5x", 2.5}}}};
  Engine engine({.windowWidth = 480, .windowHeight = 720}, {}, config);
  EXPECT_EQ(engine.config().content.width, 160);
  EXPECT_DOUBLE_EQ(engine.contentScale(), 1.0 / 3);
  EXPECT_EQ(engine.resolution().imageSuffix, "@1_5x");
  EXPECT_EQ(engine.textures().suffix(), "@1_5x");
  // With 60 frames a second, 59 frames reach about 983.3 ms and the 60th makes the full second, so
  // the configured rate really drives the clock.
  for (int i = 0; i < 59; ++i) engine.stepFrame();
  EXPECT_EQ(engine.stepFrame().time, 1000);

  Engine unconfigured({.windowWidth = 480, .windowHeight = 720}, {},
                      {.content = {.fps = std::nullopt, .imageSuffix = {}}});
  EXPECT_EQ(unconfigured.resolution().imageSuffix, "") << "no suffixes: the base art";
  EXPECT_DOUBLE_EQ(unconfigured.stepFrame().time, 1000.0 / 30) << "no frame rate: 30";

  // The threshold 2.5 passes above beside "@1_5x"; paired with "@3x" it makes the constructor
  // itself throw, so no engine exists with that table.
  EXPECT_THROW(Engine({}, {}, {.content = {.imageSuffix = {{"@3x", 2.5}}}}), std::invalid_argument);
}

TEST(EngineTest, EveryMessageGoesThroughTheLogItIsGiven) {
  Log log;
  std::vector<std::string> lines;
  Subscription routed = log.route([&lines](std::string_view line) { lines.emplace_back(line); });
  Engine engine({}, {.log = log});
  // Four failing calls give five lines: the refused sound name is logged once by the name check
  // and once more by the sound loader.
  EXPECT_EQ(engine.textures().load("missing.png"), nullptr);
  EXPECT_EQ(engine.audio().loadSound("../outside.mp3"), nullptr);
  EXPECT_FALSE(engine.files().writeDocument("a/b/c.txt", "x"));
  // Channel 0 stands for "nothing was started".
  EXPECT_EQ(engine.audio().play(nullptr), 0);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_THAT(lines[0], ::testing::HasSubstr("cannot load image \"missing.png\""));
  EXPECT_EQ(lines[1], "refused resource name '../outside.mp3'");
  EXPECT_EQ(lines[2], "could not load sound '../outside.mp3'");
  EXPECT_EQ(lines[3], "could not save a/b/c.txt: the name is not a document name");
  EXPECT_EQ(lines[4], "cannot play a sound that is not loaded");

  routed.cancel();  // back to standard error
  engine.audio().play(nullptr);
  EXPECT_EQ(lines.size(), 5u);
}

}  // namespace
}  // namespace engine
