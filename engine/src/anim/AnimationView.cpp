/*
 * Plays one timeline at a time against a clock. An update turns elapsed time into a frame number
 * counted from 1, tells listeners when the frame changes, then advances the evaluator and syncs
 * the drawing from it. show and currentFrame jump instead of advancing, and both raise epoch_,
 * which lets an update notice that a listener moved the view during a dispatch.
 */
#include "engine/AnimationView.h"

#include <stdexcept>

#include "TimelineDrawing.h"
#include "engine/Clock.h"
#include "engine/GroupFactory.h"
#include "engine/TimelineEvaluator.h"

namespace engine {

AnimationView::AnimationView(std::shared_ptr<GroupFactory> factory, const Clock& clock,
                             std::string_view timeline)
    : factory_(std::move(factory)), clock_(clock) {
  show(timeline);
}

AnimationView::~AnimationView() = default;

void AnimationView::show(std::string_view timeline) {
  const TimelineData* data = factory_->timeline(timeline);
  if (!data) throw std::runtime_error(std::string(timeline) + " does not have timeline data.");
  // Everything that can throw is built before the view lets go of what it shows.
  auto evaluator = std::make_unique<TimelineEvaluator>(*data, factory_->library());
  auto drawing = std::make_unique<TimelineDrawing>(*this, factory_->sprites());
  // A send still running further up the stack now returns false, so its caller stops before using
  // the replaced timeline or a stale frame.
  ++epoch_;
  timeline_ = timeline;
  if (drawing_) drawing_->clear();
  evaluator_ = std::move(evaluator);
  drawing_ = std::move(drawing);
  playedTime_ = 0;
  frame_ = 1;
  evaluator_->jump(1, 0);
  showCurrentFrame();
  lastUpdate_ = clock_.now();
}

void AnimationView::showCurrentFrame() {
  drawnFrame_ = evaluator_->frame();
  drawing_->sync(*evaluator_);
}

// A missing or unknown name pauses the view before throwing and leaves the timeline on show in
// place. Success does not start playback; it only shows frame 1 and announces it.
void AnimationView::prepare(std::optional<std::string_view> timeline) {
  if (!timeline) {
    pause();
    throw std::runtime_error("Timeline data parameter is nil");
  }
  if (!factory_->timeline(*timeline)) {
    pause();
    throw std::runtime_error(std::string(*timeline) + " does not have timeline data.");
  }
  show(*timeline);
  send("next");
}

void AnimationView::play() {
  playing_ = true;
  // Measuring starts afresh here, so time spent paused does not enter the next delta.
  lastUpdate_ = clock_.now();
}

void AnimationView::pause() {
  playing_ = false;
}

void AnimationView::playType(std::string_view type) {
  if (type == "loop") {
    playType_ = PlayType::loop;
  } else if (type == "play once") {
    playType_ = PlayType::playOnce;
  } else if (type == "single frame") {
    playType_ = PlayType::singleFrame;
  } else {
    throw std::runtime_error("playType must be LOOP, PLAY_ONCE, or SINGLE_FRAME");
  }
}

void AnimationView::currentFrame(int n) {
  const TimelineData& timeline = data();
  if (n < 1 || n > timeline.frameCount) {
    pause();
    throw std::runtime_error(timeline_ + ": cannot show frame " + std::to_string(n) +
                             " of a timeline of " + std::to_string(timeline.frameCount) +
                             " frames");
  }
  ++epoch_;
  // Start time of frame n: with a step of 40, frame 3 starts at (3 - 1) * 40 = 80.
  playedTime_ = (n - 1) * timeline.step;
  frame_ = n;
  evaluator_->jump(n, playedTime_);
  showCurrentFrame();
  lastUpdate_ = clock_.now();
}

const TimelineData& AnimationView::data() const {
  return evaluator_->data();
}

// True means the caller may carry on: no listener jumped the view through show or currentFrame,
// and it has not been removed.
bool AnimationView::send(std::string_view phase) {
  const unsigned before = epoch_;
  listeners_.dispatch({.name = "timeline", .phase = phase, .target = *this});
  return epoch_ == before && !isRemoved();
}

void AnimationView::update() {
  if (!playing_) return;
  const double now = clock_.now();
  const double delta = now - lastUpdate_;
  lastUpdate_ = now;
  playedTime_ += delta * timeScale_;
  const TimelineData& timeline = data();
  int f = frameAtTime(playedTime_, timeline.step);
  if (f > timeline.frameCount) {
    switch (playType_) {
      case PlayType::loop:
        // Time past the end is dropped, not carried into the next round. If the last drawn frame
        // was not 1, "next" follows "loop" below.
        playedTime_ = 0;
        f = 1;
        frame_ = 1;
        if (!send("loop")) return;
        break;
      case PlayType::playOnce:
        // Cleared before the event goes out, so a listener that calls play again is not overruled
        // afterwards.
        playing_ = false;
        frame_ = f;
        send("end");
        return;
      case PlayType::singleFrame:
        // The picture stays as it is and no event is sent, though the view still counts as
        // playing.
        return;
    }
  }
  frame_ = f;
  // Several updates can fall within one frame; they still advance the evaluator but send nothing.
  if (f != drawnFrame_ && !send("next")) return;
  evaluator_->advance(f, playedTime_, delta);
  showCurrentFrame();
}

}  // namespace engine
