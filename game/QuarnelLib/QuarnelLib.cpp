/*
 * Builds the library's parts in one initializer list and connects them to the engine and to each
 * other. After that, work arrives through callbacks: a tick listener delivers HTTP answers, and
 * services can ask for the debug overlay, which is made only then. The help calls pass the
 * library's own printer to the free functions.
 */
#include "QuarnelLib/QuarnelLib.h"

#include "QuarnelLib/Help.h"

namespace game {

// Members missing from the list, such as connectivity, fonts and adverts, are default-constructed
// at their place in the class. The enableDebug callback captures this during construction and must
// not be called until the members are complete, because it reads debugOverlay_, which is declared
// last.
QuarnelLib::QuarnelLib(const Options& options)
    : http_(options.http),
      engine(options.engine),
      screen(measureScreen({.contentWidth = engine.config().content.width,
                            .contentHeight = engine.config().content.height,
                            .windowWidth = engine.settings().windowWidth,
                            .windowHeight = engine.settings().windowHeight,
                            .contentScale = engine.contentScale()})),
      simulator(engine.settings().isSimulator()),
      platform(Platform::fromName(engine.settings().platformName)),
      buildFlags(options.buildFlags),
      printer({.simulator = simulator,
               .console = options.console,
               .fonts = offeredFonts(engine.settings())}),
      registry(engine.files(), printer),
      debugVars(registry),
      random(options.randomSeed),
      delayedCalls(engine.timers(), engine.clock()),
      tweens(engine.tweens()),
      animation(engine),
      display({.stage = engine.stage(),
               .textures = engine.textures(),
               .animation = animation,
               .fonts = engine.fonts(),
               .printer = printer,
               .screen = screen}),
      overlayDisplay({.stage = engine.overlay(),
                      .textures = engine.textures(),
                      .animation = animation,
                      .fonts = engine.fonts(),
                      .printer = printer,
                      .screen = screen}),
      methods(tweens, engine.touch(), screen),
      music(engine.audio(), registry),
      sfx(engine.audio(), registry, delayedCalls),
      analyticsLog_(engine.files(), printer),
      leaderboardsFile_(engine.files(), printer, overlayDisplay, screen,
                        engine.settings().leaderboardTitles),
      gameNetwork(leaderboardsFile_, printer, simulator),
      services({.analytics = analyticsLog_,
                .gameNetwork = gameNetwork,
                .printer = printer,
                .enableDebug = [this] { enableDebug(); }}),
      webPopup({.display = display,
                .browser = options.browser,
                .simulator = simulator,
                .host = engine.settings().moreGamesHost}),
      alerts({.display = overlayDisplay,
              .fonts = engine.fonts(),
              .tweens = engine.tweens(),
              .ticks = engine.ticks(),
              .screen = screen,
              .boldFont = engine.settings().systemBoldFont}),
      connectivityCheck_(http_, delayedCalls, connectivity,
                         engine.settings().connectivityCheckAddress) {
  // Moves every seeded sequence on: the first number drawn by other code is the fourth for that
  // seed. Another count here would change what a given seed produces.
  random.discard(3);
  // With replace left false a number is added to one already set, so a volume of 1 set earlier
  // would become 2 here. The music and sfx members are constructed before these three calls, so
  // their constructors cannot rely on the values.
  registry.setVar({.key = "volume", .value = 1});
  registry.setVar({.key = "sfx", .value = true});
  registry.setVar({.key = "music", .value = true});
  // The listener captures this, so its subscription is kept as a member. It is declared after the
  // parts that answers may reach, such as connectivity, and is therefore destroyed before them.
  deliverHttp_ = engine.ticks().add([this](const engine::FrameEvent&) { http_.deliver(); });
}

void QuarnelLib::enableDebug() {
  // A repeated request keeps the overlay already made, so a pointer from debugOverlay() stays
  // valid for as long as the library lives.
  if (debugOverlay_) return;
  // Uses overlayDisplay so that the overlay's objects lie above the game. As the last member,
  // debugOverlay_ is destroyed first, while the library parts passed here still exist.
  debugOverlay_ = std::make_unique<DebugOverlay>(DebugOverlay::Parts{
      .display = overlayDisplay,
      .methods = methods,
      .tweens = tweens,
      .delayedCalls = delayedCalls,
      .registry = registry,
      .debugVars = debugVars,
      .touch = engine.touch(),
      .ticks = engine.ticks(),
      .textures = engine.textures(),
      .printer = printer,
      .screen = screen,
  });
}

void QuarnelLib::help(std::optional<std::string_view> feature) const {
  // The qualifier is needed: inside the class a plain help would find this member, which hides the
  // free function.
  game::help(printer, feature);
}

void QuarnelLib::listFeatures() const {
  game::listFeatures(printer);
}

}  // namespace game
