// QuarnelLib: the makers' utility library, one instance owned by the App and
// made before any other game module.
//
// Making it measures the screen, routes print, fills the platform, seeds the
// random generator with the seed it is given (the App passes the --seed
// value, else one from the system's entropy) and discards three draws, sets
// the registry variables "volume" 1, "sfx" true and "music" true, and sends
// the one connectivity request to the settings' check address. HTTP answers
// are delivered from an engine tick listener the library registers for its
// lifetime, so they arrive inside the frame on the main thread. The engine,
// the HTTP client and the browser must outlive the library, and the library
// removes its display objects and listeners when it goes.
//
// Member order is construction order: each member may use those declared
// before it, which is why the access labels switch between the parts.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "QuarnelLib/Adverts.h"
#include "QuarnelLib/AlertOverlay.h"
#include "QuarnelLib/Analytics.h"
#include "QuarnelLib/BackgroundMusic.h"
#include "QuarnelLib/Connectivity.h"
#include "QuarnelLib/ConnectivityCheck.h"
#include "QuarnelLib/DebugOverlay.h"
#include "QuarnelLib/DebugVars.h"
#include "QuarnelLib/DelayedCalls.h"
#include "QuarnelLib/Display.h"
#include "QuarnelLib/DisplayMethods.h"
#include "QuarnelLib/FontNames.h"
#include "QuarnelLib/GameNetwork.h"
#include "QuarnelLib/Platform.h"
#include "QuarnelLib/Printer.h"
#include "QuarnelLib/Registry.h"
#include "QuarnelLib/SafeTweens.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "QuarnelLib/Services.h"
#include "QuarnelLib/SoundEffects.h"
#include "QuarnelLib/SystemBrowser.h"
#include "QuarnelLib/WebPopup.h"
#include "engine/AnimationPlayer.h"
#include "engine/Engine.h"
#include "engine/Http.h"

namespace game {

class QuarnelLib {
 private:
  engine::HttpClient& http_;

 public:
  struct Options {
    engine::Engine& engine;
    engine::HttpClient& http;
    UrlOpener& browser;
    std::uint32_t randomSeed = 0;
    BuildFlags buildFlags{};
    Printer::Console console{};  ///< empty: standard output
  };

  explicit QuarnelLib(const Options& options);

  QuarnelLib(const QuarnelLib&) = delete;
  QuarnelLib& operator=(const QuarnelLib&) = delete;

  /// Known and connected: calls whenConnected and returns true; known and not connected:
  /// calls whenNotConnected and returns false; not known yet: queues both, returns nullopt.
  std::optional<bool> executeIfInternet(Connectivity::Callback whenConnected,
                                        Connectivity::Callback whenNotConnected) {
    return connectivity.executeIfInternet(std::move(whenConnected), std::move(whenNotConnected));
  }
  void help(std::optional<std::string_view> feature = std::nullopt) const;
  void listFeatures() const;

  /// The game-network service behind gameNetwork, for the leaderboards module.
  GameNetworkService& gameNetworkService() { return leaderboardsFile_; }

  /// Null until Enable("debug").
  [[nodiscard]] DebugOverlay* debugOverlay() const { return debugOverlay_.get(); }

  engine::Engine& engine;
  const ScreenMetrics screen;
  const bool simulator;
  const Platform platform;
  const BuildFlags buildFlags;
  Printer printer;
  Registry registry;
  DebugVars debugVars;
  Connectivity connectivity;
  std::mt19937 random;
  DelayedCalls delayedCalls;
  SafeTweens tweens;
  engine::AnimationPlayer animation;
  Display display;
  /// Constructors that put their objects on the engine's overlay layer, above the game.
  Display overlayDisplay;
  DisplayMethods methods;
  BackgroundMusic music;
  SoundEffects sfx;
  FontNames fonts;

 private:
  AnalyticsLog analyticsLog_;
  LeaderboardsFile leaderboardsFile_;

 public:
  GameNetwork gameNetwork;
  Services services;
  WebPopup webPopup;
  AlertOverlay alerts;
  QuietAdverts adverts;

 private:
  void enableDebug();

  engine::Subscription deliverHttp_;
  ConnectivityCheck connectivityCheck_;
  std::unique_ptr<DebugOverlay> debugOverlay_;
};

}  // namespace game
