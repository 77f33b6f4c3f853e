/*
 * Dispatches a service name to its handler and forwards logged events to analytics. Enable passes
 * its argument on unchecked, and each handler picks out the type it understands; enabling
 * analytics also sets the flag that Log tests.
 */
#include "QuarnelLib/Services.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {

namespace {

// Listed so that Enable accepts these names and returns true without doing anything.
constexpr std::array modulesWithoutHandler{"audio", "math", "string", "table"};

}  // namespace

Services::Services(Options options) : options_(std::move(options)) {}

bool Services::Enable(std::string_view name, const EnableArgument& argument) {
  if (name == "analytics") {
    enableAnalytics(argument);
  } else if (name == "gameNetwork" || name == "openfeint") {
    enableGameNetwork(argument);
  } else if (name == "debug") {
    // Calling an empty std::function would throw, so without a handler "debug" is accepted and
    // does nothing.
    if (options_.enableDebug) options_.enableDebug();
  } else if (std::find(modulesWithoutHandler.begin(), modulesWithoutHandler.end(), name) ==
             modulesWithoutHandler.end()) {
    options_.printer.print(engine::Value("The library: " + std::string(name) +
                                         " was not found. Please check your spelling."));
    return false;
  }
  return true;
}

void Services::enableAnalytics(const EnableArgument& argument) {
  // Set before the key is checked, so after a missing or empty key Log still forwards events
  // although start was not called.
  analyticsLoaded_ = true;
  // An argument of another type gives null here and is treated like a missing key.
  const auto* key = std::get_if<engine::Secret>(&argument);
  if (!key || key->empty()) {
    options_.printer.print(engine::Value("Please supply a valid app ID"));
    return;
  }
  options_.analytics.start(*key);
}

void Services::enableGameNetwork(const EnableArgument& argument) {
  const auto* info = std::get_if<GameNetworkInfo>(&argument);
  // Any other argument becomes nullopt, and the game network is still enabled.
  options_.gameNetwork.enable(info ? std::optional(*info) : std::nullopt);
}

bool Services::Log(std::string_view event) {
  if (!analyticsLoaded_) {
    options_.printer.print(
        engine::Value("Please Enable Analytics before attempting to log an event."));
    return false;
  }
  options_.analytics.log(event);
  return true;
}

}  // namespace game
