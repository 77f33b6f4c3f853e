// SheetSprite: a sprite over a sprite set (a run of consecutive frames of a
// TextureSheet) that plays the set's named sequences on the animation
// player's clock.
//
// The sprite is a group holding one engine Sprite. The group's origin is the
// set's registration point, which lies (xReference, yReference) texture
// pixels from the centre of a frame's untrimmed box; the frame is drawn at
// (xScale, yScale) content units per texture pixel, so a 2x frame covers its
// base size. Scale and rotation of the sprite act about that point.
//
// Timing: a named sequence of n frames and play time T shows each frame for
// T / n ms. Loop count 0 repeats without end; n plays the run n times, then
// holds its last frame and stops. Made paused, showing the set's first frame
// under the set's own sequence.
//
// Lifetime: the frames and the texture are copied when the set is given, so a
// sprite keeps drawing after its sheet is disposed. The AnimationPlayer that
// made it advances it once a frame while it plays, until it is removed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Group.h"
#include "engine/SequenceSheet.h"
#include "engine/Sprite.h"

namespace engine {

class Clock;

struct SheetArt {
  double xScale = 1;  ///< content units per texture pixel
  double yScale = 1;
  double xReference = 0;  ///< registration point from the frame's centre, texture pixels
  double yReference = 0;
};

class SheetSprite : public Group {
 public:
  /// The clock must outlive the sprite. Throws std::runtime_error when the set's sheet is no
  /// live TextureSheet or the set runs past its frames.
  SheetSprite(const Clock& clock, const SpriteSet& set, SheetArt art = {});

  /// `startFrame` counts within the set; throws when the sequence runs past the set.
  void addSequence(const NamedSequence& sequence);
  /// Continues the current sequence; one that has run out starts again.
  void play();
  /// Makes the named sequence current and plays it from its first frame.
  void playSequence(std::string_view name);
  void pause();
  /// Holds frame n of the set, counted from 1; timeline views drive their items so.
  void showFrame(int n);

  [[nodiscard]] bool isPlaying() const { return playing_; }
  /// The frame shown, within the set, from 1.
  [[nodiscard]] int frame() const { return frame_; }
  [[nodiscard]] int frameCount() const { return static_cast<int>(frames_.size()); }
  [[nodiscard]] std::string_view sequenceName() const;

  /// Moves the current sequence on by the clock's time since the previous update.
  void update();

 protected:
  /// Shows nothing until setSet().
  explicit SheetSprite(const Clock& clock);
  void setSet(const SpriteSet& set, SheetArt art);

 private:
  void start(std::size_t sequence);

  const Clock& clock_;
  std::shared_ptr<const Texture> texture_;
  std::vector<SpriteFrame> frames_;
  std::vector<NamedSequence> sequences_;
  std::shared_ptr<Sprite> sprite_;
  std::size_t current_ = 0;
  double elapsed_ = 0;
  double lastUpdate_ = 0;
  bool playing_ = false;
  bool ended_ = false;
  int frame_ = 1;
};

}  // namespace engine
