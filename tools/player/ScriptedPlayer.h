// ScriptedPlayer: plays the real App headless on the fake clock, as a person
// would, through the touches, keys and system events the desktop backend
// queues, and checks after every run and every return to the title that
// nothing was lost or left behind.
//
// Deterministic for a seed: the game and the player draw from their own
// generators, both seeded from it. What the player sees it reads from the
// display objects the game modules expose; what it does goes through the
// engine's input queues only. The player makes and owns its App.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "LiveCounts.h"
#include "app/App.h"
#include "engine/Engine.h"
#include "engine/Point.h"

namespace engine {
class Renderer;
}

namespace player {

/// Told around every frame the App runs, for a benchmark to measure it.
class FrameWatch {
 public:
  virtual ~FrameWatch() = default;
  virtual void frameStarts() = 0;
  /// inRun: a run was on during the frame.
  virtual void frameEnded(bool inRun) = 0;
};

/// What one run (or the whole play) did.
struct Tally {
  double distance = 0;  ///< feet
  double coinsEarned = 0;
  double coinsBanked = 0;
  int swats = 0;
  int stings = 0;
  int itemsUsed = 0;
  int itemsBought = 0;
  int deaths = 0;
  int revives = 0;
  std::uint64_t frames = 0;

  Tally& operator+=(const Tally& run);
  [[nodiscard]] std::string describe() const;
};

class ScriptedPlayer {
 public:
  struct Options {
    std::uint32_t seed = 1;
    double minutes = 1;  ///< simulated
    /// Where the data file lives; empty keeps the documents in memory. A folder given has
    /// every save of the data file told on the play's output as it happens.
    std::filesystem::path documents{};
    /// Paces the frames at this many times the wall clock's speed (1: real time); 0 runs
    /// them as fast as they go.
    double speed = 0;
    /// False leaves the render step out of every frame, to measure the simulation alone.
    bool render = true;
    /// Draws the frames here (a window) at this content scale instead of headless; the
    /// renderer must outlive the player.
    engine::Renderer* renderer = nullptr;
    std::optional<double> contentScale{};
    /// Told around every frame; must outlive the player.
    FrameWatch* watch = nullptr;
    /// Makes the audio device instead of one that times the sounds on the fake clock.
    std::function<std::unique_ptr<engine::AudioDevice>()> makeAudioDevice{};
  };

  /// The wall time the frames took.
  struct FrameTimes {
    double totalMs = 0;         ///< every frame together
    double busiestMs = 0;       ///< the slowest frame: update and render
    double busiestAt = 0;       ///< the simulated milliseconds it ran at
    double busiestInRunMs = 0;  ///< the slowest frame while a run was on
    double busiestInRunAt = 0;
  };

  /// Saves of a documents folder are told on out, which must outlive the player.
  ScriptedPlayer(Options options, std::ostream& out);

  /// Plays for the simulated minutes, writing one line per run and a total; answers the
  /// failed invariants, empty when all held.
  std::vector<std::string> play();

  [[nodiscard]] const FrameTimes& frameTimes() const { return frameTimes_; }
  [[nodiscard]] double simulatedMs() const { return now(); }

 private:
  using Step = std::function<void()>;

  /// Runs one frame of the App and times it.
  void stepFrame();
  void think();
  void leaveTheTitle();
  void playTheYard();
  void chooseOnOverlay();
  void chooseOnResults();
  void answerOffer();
  void shop();
  void leaveStore();
  void answerAlert();

  void tap(engine::Point at);
  /// Touches down now and lifts in the next frame.
  void press(engine::Point at);
  void tapObject(const engine::DisplayObject& object);
  void drag(engine::Point from, engine::Point to, int frames);
  void wait(int frames);
  /// Waits at the front of the steps until ready() holds, for at most that many frames.
  void waitFor(std::function<bool()> ready, int frames);
  void keepWaiting(std::function<bool()> ready, int frames);
  void queue(engine::TouchPhase phase, engine::Point at);

  void listen();
  void endRun();
  void checkTitle();
  /// Just after a save the item counts in the file must be the ones the game holds.
  void checkDataFile(const char* when, bool justSaved);
  void fail(std::string message);

  [[nodiscard]] double now() const { return clock_->now(); }
  [[nodiscard]] double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
  [[nodiscard]] double between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  [[nodiscard]] double coins();
  [[nodiscard]] bool inPlay();
  [[nodiscard]] bool storeOpen();
  [[nodiscard]] bool onScreen(engine::Point at) const;

  Options options_;
  std::mt19937 random_;
  engine::FakeClock* clock_ = nullptr;
  engine::Files* files_ = nullptr;
  std::unique_ptr<game::App> app_;
  engine::Subscriptions listeners_;

  std::deque<Step> steps_;
  std::map<const void*, double> bugDueAt_;  ///< when the player reacts to each awake bug
  double nextPauseAt_ = 0;
  double nextSuspendAt_ = 0;
  double nextRandomTapAt_ = 0;
  /// The title's moves, and the voice player's 5 s rest after a run's last line, are over by then.
  static constexpr double titleSettleTime = 10000;
  double titleCheckAt_ = -1;
  static constexpr double resumeSettleTime = 1000;  ///< the resume's delayed steps are over
  double resumedAt_ = -resumeSettleTime;
  std::ostream& out_;

  Tally run_;
  Tally total_;
  int runs_ = 0;
  bool running_ = false;
  double runDeposits_ = 0;  ///< what the run's deaths banked
  double coinsBeforeFrame_ = 0;
  std::set<std::string> panelsSeen_;
  bool firstPanel_ = false;  ///< a panel was opened for the first time since the last title
  double lastCoins_ = 0;
  std::optional<LiveCounts> firstTitle_;     ///< the title before any run
  std::optional<LiveCounts> titleBaseline_;  ///< the title after the first run
  std::vector<std::string> failures_;
  FrameTimes frameTimes_;
  long firstTitleKiB_ = 0;
};

}  // namespace player
