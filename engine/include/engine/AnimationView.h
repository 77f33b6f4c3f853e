// AnimationView: a display group that plays the keyframe timelines of its
// animation group. Inside it sits one group per layer of the current
// timeline; each shown element is a child of its layer (a sheet sprite for a
// sequence, a group of layers for a nested timeline), placed, turned, scaled
// and faded as the TimelineEvaluator says. A blank keyframe leaves its layer
// empty.
//
// Clock, once per engine frame while playing (the player's tick):
//   played time += time since the previous update x time scale;
//   frame f = floor(played time / step) + 1; past the frame count,
//     LOOP restarts the played time at 0, sends "loop" and goes on at frame 1;
//     PLAY_ONCE pauses, sends "end" and stops, leaving the last picture and
//       reporting f from currentFrame() (frame count + 1, or more);
//     SINGLE_FRAME stops without an event and without pausing;
//   a frame other than the one drawn last sends "next" and is drawn.
// play(), prepare() and currentFrame(n) count the previous update as now, so
// the frame they show is not skipped by the next tick. An ended PLAY_ONCE
// run is not restarted by play() alone: its next update ends it again.
//
// Events: "timeline" events with phase "next", "loop" or "end" go to the
// view's listeners synchronously, on a snapshot of them. When a listener
// prepares, jumps or removes the view, the update that sent the event stops
// there and what the listener did stands.
//
// Misuse raises std::runtime_error with the game's messages; a failed
// prepare() or currentFrame(n) pauses the view first.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Dispatcher.h"
#include "engine/Group.h"
#include "engine/TimelineData.h"

namespace engine {

class Clock;
class GroupFactory;
class TimelineDrawing;
class TimelineEvaluator;
class AnimationView;

struct TimelineEvent {
  std::string_view name;   ///< "timeline"
  std::string_view phase;  ///< "next", "loop" or "end"
  AnimationView& target;
};

using TimelineListeners = Dispatcher<const TimelineEvent&>;

class AnimationView final : public Group {
 public:
  /// Made by GroupFactory::newView; `timeline` must be one of the factory's.
  AnimationView(std::shared_ptr<GroupFactory> factory, const Clock& clock,
                std::string_view timeline);
  ~AnimationView() override;

  /// Switches to a timeline of the group and shows its frame 1 at once (played time 0, a
  /// "next" event); play type, time scale and playing state stay.
  void prepare(std::optional<std::string_view> timeline);
  /// Starts playing, or continues from the frame held.
  void play();
  /// Holds the current frame; the played time and every tween stop.
  void pause();
  [[nodiscard]] bool isPlaying() const { return playing_; }

  void playType(PlayType type) { playType_ = type; }
  /// "loop", "play once" or "single frame".
  void playType(std::string_view type);
  [[nodiscard]] PlayType playType() const { return playType_; }

  [[nodiscard]] int currentFrame() const { return frame_; }
  /// Shows frame n (1 to the frame count) at once and sets the clock there, so that a later
  /// play() continues from n.
  void currentFrame(int n);

  [[nodiscard]] double timeScale() const { return timeScale_; }
  void timeScale(double factor) { timeScale_ = factor; }

  [[nodiscard]] const TimelineData& data() const;
  [[nodiscard]] const std::string& timeline() const { return timeline_; }

  /// Hears the view's "timeline" events until the subscription ends.
  [[nodiscard]] Subscription addTimelineListener(TimelineListeners::Function listener) {
    return listeners_.add(std::move(listener));
  }

  /// Moves the clock on by the time since the previous update; the player's tick calls it.
  void update();

 private:
  void show(std::string_view timeline);
  /// Puts the items of the current frame on the layers.
  void showCurrentFrame();
  /// False when a listener prepared, jumped or removed the view meanwhile.
  bool send(std::string_view phase);

  std::shared_ptr<GroupFactory> factory_;
  const Clock& clock_;
  std::string timeline_;
  std::unique_ptr<TimelineEvaluator> evaluator_;
  std::unique_ptr<TimelineDrawing> drawing_;
  TimelineListeners listeners_;
  PlayType playType_ = PlayType::playOnce;
  double timeScale_ = 1;
  double playedTime_ = 0;
  double lastUpdate_ = 0;
  bool playing_ = false;
  int frame_ = 1;
  int drawnFrame_ = 1;
  unsigned epoch_ = 0;
};

}  // namespace engine
