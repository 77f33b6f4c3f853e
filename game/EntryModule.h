// EntryModule: the entry module "main", the first game module the App makes.
//
// Made after the library, the ledger and the leaderboards (so their system
// listeners run first), it sets the build flags, declares the sixteen
// persisted variables, registers the three fonts, starts analytics and
// registers its system listener, in that order. Then it answers:
//   "applicationStart"   load the data file, name the title track (the
//                        application opens on the title, whatever track the
//                        last save named), re-save (first keeping a file
//                        whose counts are not numbers, are negative or
//                        beyond 10^12 as damaged),
//                        initialise the ledger, seed its five item counts
//                        from the persisted variables (0 for such a
//                        count), then run the later start steps; from
//                        then on every change of a counted item but coins
//                        (which the coin multiplier saves) is saved at once,
//                        so an item spent or picked up is never given back
//                        or lost by a crash;
//   "applicationSuspend" remember the music path, pause all audio, save;
//   "applicationExit"    save;
//   "applicationResume"  restore the music path, resume audio after 100 ms.
// Saving copies the five item counts back and names the title track first.
// The library, the ledger and the engine must outlive it; it removes its
// system listener when destroyed.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "QuarnelLib/QuarnelLib.h"
#include "engine/Settings.h"
#include "engine/SystemEvents.h"
#include "engine/Value.h"
#include "util/GameLedger.h"

namespace game {

/// The modules that the start loads once the ledger is seeded, in this order; an empty
/// step is skipped.
struct StartSteps {
  std::function<void()> loadCoinMultiplier{};
  std::function<void()> loadSplash{};
};

/// The analytics key of the build: the tablet or phone key off Android (by the model name
/// "iPad"), on Android the Amazon, Nook or Android key by the build flags.
[[nodiscard]] const engine::Secret& chooseAnalyticsKey(const engine::AnalyticsKeys& keys,
                                                       const Platform& platform,
                                                       const BuildFlags& flags,
                                                       std::string_view model);

/// Copies the five counted items of the inventory into their persisted variables.
void persistItemCounts(Registry& registry, const GameLedger& ledger);

class EntryModule {
 public:
  static constexpr std::string_view titleMusic = "mp3_titleMusic.mp3";
  /// The item counts mirrored between the ledger's inventory and the persisted variables.
  static constexpr std::array<std::string_view, 5> countedItems{"bugBomb", "medkit",
                                                                "defibrillators", "coins", "boost"};
  /// A stored count above this (or below 0) is one no play can reach.
  static constexpr double mostReachableCount = 1e12;

  struct Options {
    QuarnelLib& lib;
    GameLedger& ledger;
    StartSteps startSteps{};
  };

  explicit EntryModule(Options options);
  EntryModule(const EntryModule&) = delete;
  EntryModule& operator=(const EntryModule&) = delete;

  /// The persisted variables and their defaults, in declaration order.
  [[nodiscard]] static engine::Table persistedDefaults();

 private:
  void onSystemEvent(const engine::SystemEvent& event);
  void start();
  void saveOnLeave(bool suspending);
  void resume();
  void keepFileOfUnusableCounts();
  void seedInventory();
  void saveCounts();

  QuarnelLib& lib_;
  GameLedger& ledger_;
  StartSteps startSteps_;
  engine::Value rememberedMusicPath_;
  engine::Subscription systemListener_;
  engine::Subscription countListener_;
};

}  // namespace game
