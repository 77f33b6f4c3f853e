// QuarnelLib: the makers' utility library, one instance owned by the App and
// made before any other game module.
//
// Making it routes print, fills the platform, seeds the random generator
// (the seed is the millisecond clock at start; three draws are discarded)
// and sets the registry variables "volume" 1, "sfx" true and "music" true.
// The connectivity request is sent by whoever owns the HTTP service, which
// then reports its answer to connectivity.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "QuarnelLib/Connectivity.h"
#include "QuarnelLib/DebugVars.h"
#include "QuarnelLib/Platform.h"
#include "QuarnelLib/Printer.h"
#include "QuarnelLib/Registry.h"
#include "engine/Files.h"

namespace game {

class QuarnelLib {
 public:
  struct Options {
    engine::Files& files;
    bool simulator = false;
    std::string platformName = "android";
    std::uint32_t randomSeed = 0;
    Printer::Console console{};  ///< empty: standard output
  };

  explicit QuarnelLib(const Options& options);

  QuarnelLib(const QuarnelLib&) = delete;
  QuarnelLib& operator=(const QuarnelLib&) = delete;

  const bool simulator;
  const Platform platform;
  Printer printer;
  Registry registry;
  DebugVars debugVars;
  Connectivity connectivity;
  std::mt19937 random;
};

}  // namespace game
