// One engine frame of update (no rendering) with 200 running tweens over a
// scene of 1,000 display objects in three levels of groups, as a run in full
// swing has them. Each iteration is one frame, so the reported time is the
// cost of a frame.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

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

void frameWithRunningTweens(benchmark::State& state) {
  engine::Engine engine;
  const auto leaves = buildScene(engine.stage());
  const auto step = leaves.size() / kTweens;

  // Tweens long enough never to complete during the measurement, spread over the scene.
  for (int i = 0; i < kTweens; ++i)
    engine.tweens().to(
        leaves[static_cast<std::size_t>(i) * step],
        {.x = 300.0, .y = 400.0, .alpha = 0.5, .time = 1e12, .easing = engine::Easing::inOutQuad});

  for (auto _ : state) benchmark::DoNotOptimize(engine.stepFrame());
  state.counters["objects"] = static_cast<double>(leaves.size());
  state.counters["tweens"] = static_cast<double>(engine.tweens().size());
}

BENCHMARK(frameWithRunningTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
