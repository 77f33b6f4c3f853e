#include "QuarnelLib/QuarnelLib.h"

namespace game {

QuarnelLib::QuarnelLib(const Options& options)
    : simulator(options.simulator),
      platform(Platform::fromName(options.platformName)),
      printer({.simulator = options.simulator, .console = options.console}),
      registry(options.files, printer),
      debugVars(registry),
      random(options.randomSeed) {
  random.discard(3);
  registry.setVar({.key = "volume", .value = 1});
  registry.setVar({.key = "sfx", .value = true});
  registry.setVar({.key = "music", .value = true});
}

}  // namespace game
