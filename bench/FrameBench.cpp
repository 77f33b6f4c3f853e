// One engine frame with 200 running tweens over a scene of 1,000 display
// objects in three levels of groups, as a run in full swing has them: the
// update alone (clock, timers, tweens, audio, tick listeners), and the whole
// headless frame, which also builds the draw list (the headless renderer
// draws nothing). Each iteration is one frame, so the reported time is the
// cost of a frame; "allocations" counts the heap allocations of a frame.
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "HeapCounter.h"
#include "engine/Engine.h"
#include "engine/Group.h"
#include "engine/Shapes.h"

namespace {

constexpr int kFanOut = 10;  // 10 groups of 10 groups of 10 rectangles
constexpr int kTweens = 200;

std::vector<std::shared_ptr<engine::DisplayObject>> buildScene(engine::Group& stage) {
  std::vector<std::shared_ptr<engine::DisplayObject>> leaves;
  for (int i = 0; i < kFanOut; ++i) {
    auto outer = std::make_shared<engine::Group>();
    stage.insert(outer);
    for (int j = 0; j < kFanOut; ++j) {
      auto inner = std::make_shared<engine::Group>();
      outer->insert(inner);
      for (int k = 0; k < kFanOut; ++k) {
        auto rect = std::make_shared<engine::Rect>(engine::Rect::Options{.width = 8, .height = 8});
        rect->x = k * 30;
        rect->y = j * 40;
        inner->insert(rect);
        leaves.push_back(rect);
      }
    }
  }
  return leaves;
}

/// Builds the scene and starts tweens long enough never to complete during the measurement.
std::vector<std::shared_ptr<engine::DisplayObject>> startScene(engine::Engine& engine) {
  auto leaves = buildScene(engine.stage());
  const auto step = leaves.size() / kTweens;
  for (int i = 0; i < kTweens; ++i)
    engine.tweens().to(
        leaves[static_cast<std::size_t>(i) * step],
        {.x = 300.0, .y = 400.0, .alpha = 0.5, .time = 1e12, .easing = engine::Easing::inOutQuad});
  return leaves;
}

void updateWithRunningTweens(benchmark::State& state) {
  engine::Engine engine;
  const auto leaves = startScene(engine);
  std::uint64_t frame = 0;
  for (auto _ : state) {
    const double time = engine.clock().beginFrame();
    engine.timers().fireDue();
    engine.tweens().advance();
    engine.audio().update();
    engine.ticks().walk({.time = time, .delta = 1000.0 / 30, .frame = ++frame});
  }
  state.counters["objects"] = static_cast<double>(leaves.size());
  state.counters["tweens"] = static_cast<double>(engine.tweens().size());
}

void headlessFrameWithRunningTweens(benchmark::State& state) {
  engine::Engine engine;
  const auto leaves = startScene(engine);
  engine.stepFrame();  // the draw list's storage grows once
  const std::uint64_t before = bench::heapAllocations();
  for (auto _ : state) benchmark::DoNotOptimize(engine.stepFrame());
  state.counters["objects"] = static_cast<double>(leaves.size());
  state.counters["allocations"] = benchmark::Counter(
      static_cast<double>(bench::heapAllocations() - before), benchmark::Counter::kAvgIterations);
}

BENCHMARK(updateWithRunningTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(headlessFrameWithRunningTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
