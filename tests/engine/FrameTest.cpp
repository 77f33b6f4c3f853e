/*
 * Checks the order of the steps inside one frame and what tick listeners receive. The FrameRunner
 * is assembled by hand from its parts, and each part's callback appends a word to one shared log,
 * so a run can be compared with a list of words. Nothing moves until frame.run() is called.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Frame.h"
#include "engine/Group.h"

namespace engine {
namespace {

// Holds a reference to the log, so the log has to outlive it; the fixture declares the log first.
class RecordingInput final : public InputSource {
 public:
  explicit RecordingInput(std::vector<std::string>& log) : log_(log) {}
  void poll() override { log_.push_back("poll"); }

 private:
  std::vector<std::string>& log_;
};

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() { folder_.write("sfx.mp3", "x"); }

  // The order of these members matters. Timers, tweens and audio are built on the clock, resources
  // on the folder's path, and frame refers to nearly all of them, so it comes last.
  TempFolder folder_;
  std::vector<std::string> log;
  FakeClock clock;
  Timers timers{clock};
  Tweens tweens{clock};
  HeadlessAudioDevice device;
  Resources resources{folder_.path()};
  Audio audio{clock, device, resources};
  TickListeners ticks;
  RecordingInput input{log};
  Keys keys;
  SystemEvents systemEvents;
  FrameRunner frame{{.clock = clock,
                     .timers = timers,
                     .tweens = tweens,
                     .audio = audio,
                     .ticks = ticks,
                     .input = input,
                     .keys = keys,
                     .systemEvents = systemEvents},
                    {.deliverTouches = [this] { log.push_back("touches"); },
                     .render = [this] { log.push_back("render"); }}};
};

// Every step is given something to do before the frame starts, and the tween is registered ahead
// of the timer, so the log shows the runner's order and not the order of registration. Zero delay
// and zero time make both due in the first frame.
TEST_F(FrameTest, StepsRunInTheDocumentedOrder) {
  auto object = std::make_shared<Group>();
  tweens.to(object, {.x = 1, .time = 0, .onComplete = [this] { log.push_back("tween"); }});
  timers.start({.delay = 0}, [this](const TimerEvent&) { log.push_back("timer"); });
  audio.play(audio.loadSound("sfx.mp3"),
             {.onComplete = [this](const AudioCompletion&) { log.push_back("audio"); }});
  // The device finishes the sound before the frame runs, yet its callback is logged third:
  // completions wait for the audio step.
  device.finish(3);
  auto tick = ticks.add([this](const FrameEvent&) { log.push_back("tick"); });
  auto key = keys.add([this](const KeyEvent&) {
    log.push_back("key");
    return true;
  });
  keys.queue({.keyName = "back"});
  auto system =
      systemEvents.listeners().add([this](const SystemEvent&) { log.push_back("system"); });
  systemEvents.queue("applicationSuspend");

  frame.run();
  EXPECT_EQ(log, (std::vector<std::string>{"timer", "tween", "audio", "tick", "poll", "touches",
                                           "key", "system", "render"}));
}

// Three frames of 1000 / 30 ms bring the time to 100 while the delta stays one frame long. The
// count is already 1 during the first frame.
TEST_F(FrameTest, FrameEventCarriesTimeDeltaAndCount) {
  FrameEvent seen;
  auto tick = ticks.add([&](const FrameEvent& event) { seen = event; });
  frame.run();
  frame.run();
  frame.run();
  EXPECT_DOUBLE_EQ(seen.time, 100);
  EXPECT_NEAR(seen.delta, 1000.0 / 30, 1e-9);
  EXPECT_EQ(seen.frame, 3u);
  EXPECT_EQ(frame.frameCount(), 3u);
}

// The listener list changes while it is being walked: a cancels itself inside its own call, b
// cancels c before its turn and adds d. So c is never called, and d runs within the same tick.
TEST_F(FrameTest, TickListenersRemovedDuringATickAreSkippedAndAddedOnesRun) {
  // Declared ahead of the listeners, since the callbacks capture these handles by reference and
  // assign or cancel them while running.
  Subscription a, b, c, d;
  a = ticks.add([&](const FrameEvent&) {
    log.push_back("a");
    a.cancel();
  });
  b = ticks.add([&](const FrameEvent&) {
    log.push_back("b");
    c.cancel();
    d = ticks.add([&](const FrameEvent&) { log.push_back("d"); });
  });
  c = ticks.add([&](const FrameEvent&) { log.push_back("c"); });
  frame.run();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d", "poll", "touches", "render"}));
}

}  // namespace
}  // namespace engine
