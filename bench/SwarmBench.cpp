// One frame of a full swarm: all 37 pooled bugs awake (flying, hovering and
// biting), a gas cloud, a falling pickup, five coins in flight, the counters
// and the health meter, over the generated art. Two measures: the update
// alone (clock, timers, tweens, audio, tick listeners: the frame loop with
// every bug, the animation player, the camera) and the whole headless frame,
// which also builds the draw list. Each iteration is one frame; the counter
// "frameShare" is the measured frame time over the 33.3 ms of a frame.
// Bugs that go to sleep are launched again, and the cloud, the pickup and the
// coins made again, outside the timed part, so every frame is a busy one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "Foundation.h"
#include "QuarnelLib/QuarnelLib.h"
#include "VistraCamera/Camera.h"
#include "controller/BugManager.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "events/EventNames.h"
#include "events/Manager.h"
#include "pickup.h"
#include "sheetPicker.h"
#include "timeline.h"
#include "touchBlocker.h"
#include "util/GameLedger.h"
#include "util/Loop.h"
#include "view/BugBomb.h"
#include "view/coinPopup.h"
#include "view/healthMeter.h"
#include "view/score.h"

namespace {

using namespace game;

class NoBrowser final : public UrlOpener {
 public:
  bool open(const std::string&) override { return false; }
};

engine::Engine makeEngine() {
  engine::Settings settings;
  settings.resourceFolder = ZUMBREL_RES_DIR;
  return engine::Engine(std::move(settings), {});
}

struct Swarm {
  Swarm() {
    timeline.listen();
    score.listen();
    meter.listen();
    manager.listen();
    loop.init();
    camera.init();
    bus.dispatchEvent({.name = std::string(game::bus::begin)});
    for (int frame = 0; frame < 10; ++frame) engine.stepFrame();  // every pool made
    keepBusy();
    for (int frame = 0; frame < 40; ++frame) engine.stepFrame();  // the first ones bite
  }

  /// Relaunches sleeping bugs and renews the effects that have run out.
  void keepBusy() {
    const SwarmPoints& points = manager.points();
    int n = 0;
    for (const auto& bug : manager.bugs()) {
      ++n;
      if (bug->awake()) continue;
      const engine::Point from = points.launch[static_cast<std::size_t>(n % 19)];
      const BiteSpot& spot = points.spots[static_cast<std::size_t>(n % 7)];
      const engine::Point hover = points.hover[static_cast<std::size_t>(n % 19)];
      if (n % 3 == 0)
        bug->launch(from.x, from.y, {{hover.x, hover.y, 20}, {spot.x, spot.y}});
      else
        bug->launch(from.x, from.y, {{spot.x, spot.y}});
    }
    if (bomb.clouds().empty()) bomb.make();
    if (pickups.pickups().empty() || pickups.pickups().back()->landed())
      pickups.make(lib.screen.centerX, 100, "medkit");
    while (coins.coins().size() < 5) coins.make(200, 300, BugKind::mosquito);
    ledger.setVar("health", 100, true);
  }

  engine::Engine engine = makeEngine();
  engine::FakeHttpClient http;
  NoBrowser browser;
  QuarnelLib lib{{.engine = engine, .http = http, .browser = browser, .console = [](auto) {}}};
  GameLedger ledger;
  Manager bus;
  Loop loop{engine.ticks()};
  Camera camera{{.engine = engine, .display = lib.display, .screen = lib.screen}};
  SheetPicker sheets{{.display = lib.display,
                      .sheets = lib.animation.sheets(),
                      .resources = engine::Resources(ZUMBREL_RES_DIR),
                      .screen = lib.screen}};
  TouchBlocker blocker{{.display = lib.display, .screen = lib.screen, .bus = bus}};
  Leaderboards boards{{.systemEvents = engine.systemEvents(),
                       .service = lib.gameNetworkService(),
                       .platform = lib.platform,
                       .settings = engine.settings()}};
  Foundation foundation{.lib = lib,
                        .ledger = ledger,
                        .bus = bus,
                        .loop = loop,
                        .camera = camera,
                        .sheets = sheets,
                        .blocker = blocker,
                        .leaderboards = boards};
  Timeline timeline{foundation};
  Score score{foundation};
  CoinPopups coins{foundation};
  Pickups pickups{foundation, {}};
  BugBomb bomb{foundation, timeline, {}};
  HealthMeter meter{foundation};
  BugManager manager{
      {.foundation = foundation,
       .timeline = timeline,
       .popCoin = [this](double x, double y, BugKind kind) { coins.make(x, y, kind); },
       .distance = [this] { return score.distance(); }}};
};

template <typename Frame>
void measure(benchmark::State& state, Frame frame) {
  Swarm swarm;
  std::chrono::steady_clock::duration timed{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame(swarm);
    timed += std::chrono::steady_clock::now() - start;
    state.PauseTiming();
    swarm.keepBusy();
    state.ResumeTiming();
  }
  const double perFrame = std::chrono::duration<double, std::milli>(timed).count() /
                          static_cast<double>(state.iterations());
  state.counters["frameShare"] = perFrame / (1000.0 / 30);
  int awake = 0;
  for (const auto& bug : swarm.manager.bugs()) awake += bug->awake() ? 1 : 0;
  state.counters["awakeBugs"] = awake;
}

void swarmUpdate(benchmark::State& state) {
  std::uint64_t frameNumber = 1000;
  measure(state, [&frameNumber](Swarm& swarm) {
    engine::Engine& engine = swarm.engine;
    const double time = engine.clock().beginFrame();
    engine.timers().fireDue();
    engine.tweens().advance();
    engine.audio().update();
    engine.ticks().walk({.time = time, .delta = 1000.0 / 30, .frame = ++frameNumber});
  });
}

void swarmHeadlessFrame(benchmark::State& state) {
  measure(state, [](Swarm& swarm) { benchmark::DoNotOptimize(swarm.engine.stepFrame()); });
}

BENCHMARK(swarmUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(swarmHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
