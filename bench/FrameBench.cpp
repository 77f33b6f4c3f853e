// One engine frame of update (no rendering) with 200 running tweens over
// 1,000 display objects, as a run in full swing has them. Each iteration is
// one frame, so the reported time is the cost of a frame.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/DisplayObject.h"
#include "engine/Engine.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kTweens = 200;

void frameWithRunningTweens(benchmark::State& state) {
  engine::Engine engine;
  std::vector<std::shared_ptr<engine::DisplayObject>> objects;
  objects.reserve(kObjects);
  for (int i = 0; i < kObjects; ++i) objects.push_back(std::make_shared<engine::DisplayObject>());

  // Tweens long enough never to complete during the measurement, spread over the objects.
  for (int i = 0; i < kTweens; ++i)
    engine.tweens().to(
        objects[static_cast<std::size_t>(i * (kObjects / kTweens))],
        {.x = 300.0, .y = 400.0, .alpha = 0.0, .time = 1e12, .easing = engine::Easing::inOutQuad});

  for (auto _ : state) benchmark::DoNotOptimize(engine.stepFrame());
  state.counters["tweens"] = static_cast<double>(engine.tweens().size());
}

BENCHMARK(frameWithRunningTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
