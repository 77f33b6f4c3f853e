// Services: Enable, which switches on a library service by name, and Log.
//
// The names are a fixed table: "analytics", the game network under
// "gameNetwork" and "openfeint", "debug", and "audio", "math", "string" and
// "table", which have no handler. Any other name prints "The library: <name>
// was not found. Please check your spelling." and enables nothing. Log
// needs "analytics" enabled first, with or without a valid key.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <variant>

#include "QuarnelLib/Analytics.h"
#include "QuarnelLib/GameNetwork.h"
#include "QuarnelLib/Printer.h"
#include "engine/Settings.h"

namespace game {

/// What a handler receives: the analytics key, the game network's info, or nothing.
using EnableArgument = std::variant<std::monostate, engine::Secret, GameNetworkInfo>;

class Services {
 public:
  struct Options {
    AnalyticsService& analytics;
    GameNetwork& gameNetwork;
    const Printer& printer;
    std::function<void()> enableDebug{};  ///< the "debug" handler
  };

  explicit Services(Options options);

  /// True when the name is a known service, whatever its handler made of the argument.
  bool Enable(std::string_view name, const EnableArgument& argument = {});

  /// False, with a message, until analytics is enabled.
  bool Log(std::string_view event);

 private:
  void enableAnalytics(const EnableArgument& argument);
  void enableGameNetwork(const EnableArgument& argument);

  Options options_;
  bool analyticsLoaded_ = false;
};

}  // namespace game
