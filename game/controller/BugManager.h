// BugManager: the whole swarm — every bug record in pools by kind, the seven
// bite spots on the man, the nineteen launch points off the screen and the
// nineteen hover points on it, and the wave timer that launches a wave every
// 3000 ms of a run.
//
// Made once, where the pause overlay loads; listen() registers its bus
// listeners ("begin", "reset", "pause", "resume", then "dead") at their
// place in the bus order, after the health meter's and before the pause
// overlay's. It loads what every bug shares (the bug views' module, the buzz and
// splat sounds); the 16 mosquitoes are made at once, then 100 ms apart the 9
// bees, the 6 malaria bugs and the 6 tough mosquitoes; each starts asleep.
// The points are measured from the screen when the manager is made.
//
// Wave timer: armed by "begin"; "pause" keeps the time left and "resume"
// arms that (a second pause before a resume, and pause, resume or reset
// before the first "begin", change nothing); "reset" arms the time left after
// a pause, else a full 3000 ms; "dead" stops it and sends every awake bug to
// a random outer launch point. A wave picks its index from the level (capped
// at the table's length) and the level sum in whole numbers, and takes its
// hover timing from the distance walked. clean() drops the level and hides
// every bug in flight. The foundation, the animation view factory and what
// the functions given reach must outlive the manager.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation.h"
#include "QuarnelLib/DelayedCalls.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "controller/Bug.h"
#include "engine/Subscription.h"
#include "model/BugWaves.h"

namespace game {

struct BiteSpot {
  double x = 0;
  double y = 0;
  bool held = false;  ///< a bug holds the spot
};

/// The swarm's fixed points: bite spots 1 to 7, launch and hover points 1 to 19.
struct SwarmPoints {
  std::array<BiteSpot, 7> spots;
  std::array<engine::Point, 19> launch;
  std::array<engine::Point, 19> hover;
};

[[nodiscard]] SwarmPoints measureSwarmPoints(const ScreenMetrics& screen);

/// The wave of a draw r from 1 to the level sum: r / levelSum x level taken up to the next
/// whole number, reckoned in whole numbers so that exact boundaries stay exact.
[[nodiscard]] int waveIndex(int r, int level, int levelSum);

struct HoverTiming {
  int base = 25;  ///< frames
  int step = 10;  ///< frames
};

/// Shorter hovers the farther the man has walked (feet).
[[nodiscard]] HoverTiming hoverTiming(double feet);

/// The distance counter's text ("00123 ft"); none while no score display exists.
using DistanceText = std::function<std::optional<std::string>()>;

class BugManager {
 public:
  /// The pools in the order made; a wave entry's type counts from 1 in this list.
  static constexpr std::array<BugKind, 4> kinds{BugKind::mosquito, BugKind::bee, BugKind::malaria,
                                                BugKind::toughMosquito};
  static constexpr std::array<int, 4> poolSizes{16, 9, 6, 6};
  static constexpr double kWaveTime = 3000;  ///< milliseconds
  static constexpr double kPoolStep = 100;   ///< milliseconds between the pools

  struct Options {
    const Foundation& foundation;
    Timeline& timeline;
    PopCoin popCoin{};
    PlayVoice playVoice{};
    RandomInt random{};  ///< empty: the library's generator
    DistanceText distance{};
    bool nook = false;  ///< the build's splat images carry "nook_"
  };

  explicit BugManager(Options options);
  /// Registers the wave timer's bus listeners.
  void listen();
  ~BugManager();
  BugManager(const BugManager&) = delete;
  BugManager& operator=(const BugManager&) = delete;

  /// Cancels the wave timer and arms a new one of 3000 ms.
  void reactivateTimer();
  /// Level and level sum to 0; every bug in flight is hidden at once, without coins.
  void clean();

  /// Every bug in the order made: mosquitoes, bees, malaria bugs, tough mosquitoes.
  [[nodiscard]] const std::vector<std::unique_ptr<Bug>>& bugs() const { return bugs_; }
  [[nodiscard]] const SwarmPoints& points() const { return points_; }
  [[nodiscard]] int level() const { return level_; }
  [[nodiscard]] int levelSum() const { return levelSum_; }
  /// Whether a wave is due: armed and neither paused nor stopped.
  [[nodiscard]] bool timerRunning() const { return timer_ && timer_->running; }

 private:
  struct WaveTimer {
    DelayedCalls::Handle call;
    double timestamp = 0;              ///< the clock when armed
    std::optional<double> timeLeft{};  ///< what a timer armed after a pause was given
    bool paused = false;
    bool running = true;
  };

  void makePool(std::size_t kind);
  void arm(double delay, std::optional<double> timeLeft = std::nullopt);
  void stopTimer();
  void onPause();
  void onResume();
  void onDead();
  void launchWave();
  [[nodiscard]] double distanceFeet() const;
  [[nodiscard]] Bug* firstAsleep(BugKind kind) const;
  [[nodiscard]] int pickSpot();
  void bugAsleep(Bug& bug);

  BugViews views_;
  BugSounds sounds_;
  BugServices services_;
  DistanceText distance_;
  SwarmPoints points_;
  int level_ = 0;
  int levelSum_ = 0;
  std::optional<WaveTimer> timer_;
  DelayedCalls::Handle poolTimer_;
  std::vector<std::unique_ptr<Bug>> bugs_;
  engine::Subscriptions listening_;
};

}  // namespace game
