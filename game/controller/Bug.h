// Bug: one pooled bug, which flies along a path to a bite spot on the man and
// bites him every frame until it is swatted, gassed or sent away.
//
// Positions are screen content coordinates: the view lives on the stage,
// outside the camera's layers. While launched the bug runs a frame function
// in the frame loop and listens for touches on its view and for "bugBomb",
// "pause" and "resume" on the bus (in that order), until kill(), flyAway()
// (which end the listening) or sleep. A touch counts one hit per "began"; at
// the kind's totalHits the bug dies as a swat: a coin pop-up (not for a bee),
// the splat, then "swat" on the bus. A bug bomb kills it with a fall, scored
// like a swat but for bees; a replay hides it at once without a trace. Asleep
// again, it hands itself to the sleep callback; `new` runs that sleep once.
//
// Buzz: each launch takes the first free audio channel from 5 and plays the
// kind's buzz there, looping, through the library's sound-effect play. The
// bug holds the channel only while its own sound is on it: a play that does
// not sound (sound effects off), the sound's end or its stop gives it up, so
// a channel that has gone to another bug meanwhile is never touched; with no
// free channel it holds none and makes no audio call. The services must
// outlive every bug.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QuarnelLib/QuarnelLib.h"
#include "engine/Audio.h"
#include "engine/Subscription.h"
#include "events/Manager.h"
#include "model/BugData.h"
#include "model/BugKind.h"
#include "sfx.h"
#include "util/Loop.h"
#include "util/RandomInt.h"
#include "view/BugView.h"

namespace game {

struct Waypoint {
  double x = 0;
  double y = 0;
  std::optional<int> hoverTime{};  ///< frames to hover here; only on a hover point
};

/// One waypoint (a bite spot), or a hover point with its hoverTime and then a bite spot.
using BugPath = std::vector<Waypoint>;

enum class KillCause {
  swat,     ///< the last hit of a touch
  bugBomb,  ///< a used bug bomb: a fall, scored but for bees
  replay,   ///< the run is dropped: hidden at once, no coins, no "swat"
};

/// The buzz and splat sounds, loaded once and shared by every bug.
class BugSounds {
 public:
  explicit BugSounds(engine::Audio& audio);
  ~BugSounds();
  BugSounds(const BugSounds&) = delete;
  BugSounds& operator=(const BugSounds&) = delete;

  /// "sfx_bee.mp3", "sfx_mosquito_tough.mp3", "sfx_mosquito_malaria.mp3" or "sfx_mosquito.mp3".
  [[nodiscard]] const engine::SoundHandle& buzz(BugKind kind) const;
  /// "sfx_splat1.mp3" to "sfx_splat3.mp3" for 1 to 3.
  [[nodiscard]] const engine::SoundHandle& splat(int number) const;

 private:
  engine::Audio& audio_;
  engine::SoundHandle bee_, tough_, malaria_, mosquito_;
  std::array<engine::SoundHandle, 3> splats_;
};

/// Makes the coin that flies from a killed bug at (x, y) to the coin counter.
using PopCoin = std::function<void(double x, double y, BugKind kind)>;

/// What every bug uses; all of it must outlive the bugs.
struct BugServices {
  QuarnelLib& lib;
  Manager& bus;
  Loop& loop;
  BugViews& views;
  const BugSounds& sounds;
  PopCoin popCoin;
  PlayVoice playVoice;
  RandomInt random;
};

class Bug {
 public:
  using SleepCallback = std::function<void(Bug&)>;

  static constexpr int kFirstBuzzChannel = 5;

  /// Makes the view and puts the bug to sleep, which calls onSleep before this returns.
  Bug(BugServices& services, BugKind kind, SleepCallback onSleep);
  Bug(const Bug&) = delete;
  Bug& operator=(const Bug&) = delete;

  /// Starts a sleeping bug from (x, y) along the path.
  void launch(double x, double y, BugPath path);
  /// Nothing unless the bug is active (flying, biting or flying away).
  void kill(KillCause cause);
  /// Leaves for (x, y) at twice the speed and sleeps there; nothing unless active.
  void flyAway(double x, double y);

  const BugKind type;
  /// The bite spot held (1 to 7); set and cleared by the bug manager.
  std::optional<int> dudeTarget;
  /// From launch until asleep again, so also while dying.
  [[nodiscard]] bool awake() const { return awake_; }
  /// Its frame function runs and it can be killed: launched and not dying.
  [[nodiscard]] bool active() const { return active_; }
  [[nodiscard]] bool biting() const { return biting_; }
  [[nodiscard]] bool hovering() const { return hovering_; }
  [[nodiscard]] int hits() const { return hits_; }
  [[nodiscard]] double speedFactor() const { return speed_; }
  /// The buzz channel held, if any.
  [[nodiscard]] std::optional<int> channel() const { return channelState_->channel; }
  [[nodiscard]] BugView& view() const { return *view_; }
  /// The path of the current launch; empty while asleep.
  [[nodiscard]] const BugPath& path() const { return path_; }
  /// The flight position, which leaves out the wobble and the bite offset.
  [[nodiscard]] engine::Point flightPosition() const { return {dx_, dy_}; }

 private:
  enum class NextAction { none, pathWalk, bite, sleep };

  /// The channel of the bug's sounds; shared with the completions of its plays, which may
  /// come after the bug is gone.
  struct ChannelState {
    std::optional<int> channel;  ///< held only while the bug's own sound is on it
    std::uint64_t playback = 0;  ///< the play whose end still concerns the bug
  };

  void frameStep();
  void updateBuzzVolume();
  void pathWalk();
  void bite();
  void sleep();
  void resetLook();
  void wobble();
  bool touched(const engine::TouchEvent& event);
  void listen();
  void sendSwat();

  /// Plays on the bug's channel, taking the first free one from 5 when it holds none.
  void playOnChannel(const engine::SoundHandle& sound, int loops);
  /// Stops the channel while the bug's own sound is on it, and gives it up.
  void stopChannel();

  [[nodiscard]] engine::Group& group() const { return *view_->group(); }

  BugServices& services_;
  BugKindRecord record_;
  std::unique_ptr<BugView> view_;
  SleepCallback onSleep_;

  bool awake_ = false;
  bool active_ = false;
  bool biting_ = false;
  bool hovering_ = false;
  bool arrivedX_ = false;
  bool arrivedY_ = false;
  bool arrived_ = false;

  double launchX_ = 0, launchY_ = 0;
  double targetX_ = 0, targetY_ = 0;
  double dx_ = 0, dy_ = 0;
  BugPath path_;
  int pathIndex_ = 0;  ///< counts from 1; 0 once cleared
  NextAction next_ = NextAction::none;
  double speed_ = 0;
  int hits_ = 0;
  int hoverCountdown_ = 0;
  double wobbleStep_ = 0;
  double wobbleRate_;

  std::shared_ptr<ChannelState> channelState_;
  double d0_ = 0;
  engine::Tweens::Handle deathTween_;

  // Ended in the reverse order when the bug goes: the listeners, the frame function, the
  // death tween, then the channel.
  engine::Subscription channelStop_{engine::Subscription::ending([this] { stopChannel(); })};
  engine::Subscription deathTweenCancel_{
      engine::Subscription::ending([this] { services_.lib.tweens.cancel(deathTween_); })};
  engine::Subscription frame_;
  engine::Subscriptions listening_;
};

}  // namespace game
