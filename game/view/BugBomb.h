// BugBomb: the gas cloud of a used bug bomb — a bomb sound, a coughing line
// and a one-shot cloud animation in the middle of the screen.
//
// Each make() starts one cloud; several may live at once. A cloud pauses and
// fades out on "pause", fades in and plays on "resume", and goes on any
// "clean" or on the first frame-loop frame that finds its animation past
// frame 50 (the player reports 51 once the play-once run is over). Removal is
// safe to repeat, also from inside the cloud's own listener or frame
// function: the module keeps each cloud alive until its removal has run to
// its end. The foundation and the animation view factory must outlive the
// module.
#pragma once

#include <memory>
#include <vector>

#include "Foundation.h"
#include "engine/Subscription.h"
#include "sfx.h"
#include "timeline.h"

namespace game {

class BugBomb;

class GasCloud : public std::enable_shared_from_this<GasCloud> {
 public:
  static constexpr int kLastFrame = 50;

  GasCloud(BugBomb& owner, std::shared_ptr<engine::AnimationView> view);

  /// Stops the frame function and the listeners, pauses the cloud and removes it; later
  /// calls do nothing.
  void remove();
  [[nodiscard]] const std::shared_ptr<engine::AnimationView>& view() const { return view_; }

 private:
  friend class BugBomb;
  void start();

  BugBomb& owner_;
  std::shared_ptr<engine::AnimationView> view_;
  engine::Subscription frame_;
  engine::Subscriptions listening_;
  bool removed_ = false;
};

class BugBomb {
 public:
  BugBomb(const Foundation& foundation, Timeline& timeline, PlayVoice playVoice)
      : foundation_(foundation), timeline_(timeline), playVoice_(std::move(playVoice)) {}
  ~BugBomb();
  BugBomb(const BugBomb&) = delete;
  BugBomb& operator=(const BugBomb&) = delete;

  /// Starts one gas cloud.
  void make();
  /// The clouds still showing.
  [[nodiscard]] const std::vector<std::shared_ptr<GasCloud>>& clouds() const { return clouds_; }

 private:
  friend class GasCloud;
  void forget(const GasCloud& cloud);

  const Foundation foundation_;
  Timeline& timeline_;
  PlayVoice playVoice_;
  std::vector<std::shared_ptr<GasCloud>> clouds_;
};

}  // namespace game
