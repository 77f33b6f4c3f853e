#include "app/App.h"

#include <random>

#include "config.h"

namespace game {

App::App(engine::Settings settings, engine::Backends backends, AppOptions options)
    : engine_(std::move(settings), std::move(backends), config()),
      http_(options.http ? std::move(options.http) : std::make_unique<engine::CurlHttpClient>()),
      browserPrinter_({.simulator = engine_.settings().isSimulator()}),
      browser_(browserPrinter_),
      lib_({.engine = engine_,
            .http = *http_,
            .browser = browser_,
            // The clock reads 0 before the first frame, so it cannot tell two launches apart.
            .randomSeed = options.randomSeed ? *options.randomSeed : std::random_device{}(),
            .console = std::move(options.console)}),
      logToPrinter_(
          engine_.log().route([this](std::string_view line) { lib_.printer.console(line); })),
      loop_(engine_.ticks()),
      camera_({.engine = engine_, .display = lib_.display, .screen = lib_.screen}),
      sheets_({.display = lib_.display,
               .sheets = lib_.animation.sheets(),
               .resources = engine_.resources(),
               .screen = lib_.screen}),
      blocker_({.display = lib_.display, .screen = lib_.screen, .bus = bus_}),
      leaderboards_({.systemEvents = engine_.systemEvents(),
                     .service = lib_.gameNetworkService(),
                     .platform = lib_.platform,
                     .settings = engine_.settings()}),
      foundation_{.lib = lib_,
                  .ledger = ledger_,
                  .bus = bus_,
                  .loop = loop_,
                  .camera = camera_,
                  .sheets = sheets_,
                  .blocker = blocker_,
                  .leaderboards = leaderboards_},
      entry_({.lib = lib_,
              .ledger = ledger_,
              .startSteps = {.loadCoinMultiplier = [this] { loadCoinMultiplier(); },
                             .loadSplash = [this] { loadSplash(); }}}) {}

void App::start() {
  engine_.systemEvents().send("applicationStart");
}

int App::runFrames(int frames, const std::function<bool()>& closeRequested) {
  start();
  for (int i = 0; i < frames && !(closeRequested && closeRequested()); ++i) stepFrame();
  engine_.systemEvents().send("applicationExit");
  return exitCode();
}

void App::loadTitleModules() {
  loadCoinMultiplier();  // made by the start already, unless the start has not run
  if (!modules_) modules_.emplace(foundation_, *coinMultiplier_);
}

// The coin multiplier listens to the ledger only, ahead of every game module.
void App::loadCoinMultiplier() {
  if (!coinMultiplier_) coinMultiplier_.emplace(foundation_);
}

// The splash runs once the start has seeded the ledger; its hand-over builds the title scene.
// The title's art is prefetched only after the splash has decoded its chime: the sound and
// image decoders' first use races when it runs on two threads at once, and the chime then
// failed to decode at about one launch in fifteen.
void App::loadSplash() {
  if (splash_) return;
  splash_.emplace(SplashScreen::Options{.lib = lib_,
                                        .loadTitleScene = [this] { loadTitleModules(); },
                                        .variant = engine_.settings().splashVariant,
                                        .nook = lib_.buildFlags.nook});
  titleArt_.emplace(lib_);
}

}  // namespace game
