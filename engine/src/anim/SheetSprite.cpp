/*
 * Plays named runs of frames from a texture sheet as one display object that holds a single inner
 * sprite. setSet() has to succeed before a frame can be shown: it fixes the frames, the art's
 * scale and offset, and the first sequence. After that play() or playSequence() starts timing, and
 * update() turns elapsed time into a frame number for showFrame(). Frame numbers count from 1
 * within the set, not within the sheet.
 */
#include "engine/SheetSprite.h"

#include <cmath>
#include <stdexcept>

#include "engine/Clock.h"
#include "engine/SpriteSheets.h"

namespace engine {

namespace {

// Both ends are inclusive: a start of 3 with 4 frames ends at 6, so the set needs at least 6
// frames.
void checkWithinSet(const NamedSequence& s, int setFrames) {
  if (s.startFrame < 1 || s.frameCount < 1 || s.startFrame + s.frameCount - 1 > setFrames)
    throw std::runtime_error("sequence " + s.name + " runs past its sprite set");
}

}  // namespace

SheetSprite::SheetSprite(const Clock& clock) : clock_(clock) {}

SheetSprite::SheetSprite(const Clock& clock, const SpriteSet& set, SheetArt art) : clock_(clock) {
  setSet(set, art);
}

// The checks and frame copies come before the member changes, so a failed check leaves the old set
// in place. On success, sequences added by addSequence() are dropped.
void SheetSprite::setSet(const SpriteSet& set, SheetArt art) {
  auto sheet = std::dynamic_pointer_cast<TextureSheet>(set.sheet);
  if (!sheet) throw std::runtime_error("a sheet sprite needs a sheet built over a texture");
  if (set.frameCount < 1 || set.startFrame < 1 ||
      set.startFrame + set.frameCount - 1 > sheet->frameCount())
    throw std::runtime_error("the sprite set runs past its sheet");
  checkWithinSet(set.sequence, set.frameCount);
  std::vector<SpriteFrame> frames;
  for (int n = set.startFrame; n < set.startFrame + set.frameCount; ++n)
    frames.push_back(sheet->frame(n));
  texture_ = sheet->texture();
  frames_ = std::move(frames);
  sequences_ = {set.sequence};
  if (sprite_) sprite_->removeSelf();
  sprite_ = std::make_shared<Sprite>(texture_, frames_.front());
  // Shifts the image so that the scaled reference point lands on this object's origin: a reference
  // of 20 at scale 2 gives -40.
  sprite_->x = -art.xReference * art.xScale;
  sprite_->y = -art.yReference * art.yScale;
  sprite_->xScale = art.xScale;
  sprite_->yScale = art.yScale;
  insert(sprite_);
  playing_ = false;
  start(0);
}

void SheetSprite::addSequence(const NamedSequence& sequence) {
  checkWithinSet(sequence, frameCount());
  sequences_.push_back(sequence);
}

void SheetSprite::start(std::size_t sequence) {
  current_ = sequence;
  elapsed_ = 0;
  ended_ = false;
  showFrame(sequences_[current_].startFrame);
}

void SheetSprite::play() {
  if (sequences_.empty()) return;
  if (ended_) start(current_);
  playing_ = true;
  // Taking a new reading here keeps paused time out of elapsed_.
  lastUpdate_ = clock_.now();
}

void SheetSprite::playSequence(std::string_view name) {
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    if (sequences_[i].name != name) continue;
    start(i);
    playing_ = true;
    lastUpdate_ = clock_.now();
    return;
  }
  throw std::runtime_error("the sprite has no sequence " + std::string(name));
}

void SheetSprite::pause() {
  playing_ = false;
}

void SheetSprite::showFrame(int n) {
  if (n < 1 || n > frameCount())
    throw std::runtime_error("the sprite set has no frame " + std::to_string(n));
  frame_ = n;
  sprite_->setFrame(frames_[static_cast<std::size_t>(n - 1)]);
}

std::string_view SheetSprite::sequenceName() const {
  return sequences_.empty() ? std::string_view{} : std::string_view(sequences_[current_].name);
}

void SheetSprite::update() {
  if (!playing_) return;
  const double now = clock_.now();
  elapsed_ += now - lastUpdate_;
  lastUpdate_ = now;
  const NamedSequence& s = sequences_[current_];
  const double perFrame = s.playTime / s.frameCount;
  // The tolerance keeps a whole number of frame times from landing a hair below it.
  const long shown = perFrame > 0 ? static_cast<long>(std::floor(elapsed_ / perFrame + 1e-9))
                                  : static_cast<long>(s.frameCount);
  // With playTime 500 and 5 frames, 730 elapsed gives shown = 7. A loopCount of 1 is then over and
  // the last frame stays; a loopCount of 0 repeats without end and shows the third frame.
  if (s.loopCount > 0 && shown >= static_cast<long>(s.loopCount) * s.frameCount) {
    showFrame(s.startFrame + s.frameCount - 1);
    playing_ = false;
    ended_ = true;
    return;
  }
  showFrame(s.startFrame + static_cast<int>(shown % s.frameCount));
}

}  // namespace engine
