#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {
namespace {

TEST(EngineTest, HeadlessByDefaultAndStepsThirtyFramesASecond) {
  Engine engine;
  std::vector<std::string> heard;
  engine.systemEvents().listeners().add(
      SystemListeners::makeHandle([&](const SystemEvent& event) { heard.push_back(event.type); }));
  int fired = 0;
  engine.timers().start({.delay = 1000}, [&](const TimerEvent&) { ++fired; });
  engine.systemEvents().queue("applicationExit");
  for (int i = 0; i < 29; ++i) engine.stepFrame();
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(engine.stepFrame().time, 1000);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(heard, std::vector<std::string>{"applicationExit"});
  EXPECT_TRUE(engine.files().writeDocument("data.txt", "saved"));
  EXPECT_EQ(engine.files().readDocument("data.txt"), "saved");
}

}  // namespace
}  // namespace engine
