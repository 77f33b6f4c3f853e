/*
 * Maps frame-name prefixes to runs of frame numbers. grabSheet() builds the texture and a name
 * list in the same frame order, so a name's position gives its frame number; grabSprite() relies
 * on that to cut a sprite. The handle and its sprites share one texture sheet, so disposing it
 * through remove() reaches sprites already made.
 */
#include "sheetPicker.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ArtData.h"
#include "engine/FrameListData.h"
#include "engine/ReferencePoint.h"

namespace game {

namespace {

// The 1000.0 forces floating-point division; with integers it would be 33 ms rather than 33.33.
constexpr double frameTime = 1000.0 / 30;

}  // namespace

GrabbedSprite::GrabbedSprite(const engine::Clock& clock, const engine::SpriteSet& set,
                             engine::SheetArt art, const ScreenMetrics& screen)
    : SheetSprite(clock, set, art), firstFrame_(set.startFrame), screen_(screen) {}

void GrabbedSprite::playClip(std::optional<std::string_view> name) {
  if (name) {
    playSequence(*name);
  } else {
    play();
  }
}

// Scaling builds up over calls: two calls with factor 2 leave the sprite four times as large. An
// unreadable key falls back to the centre.
void GrabbedSprite::show(const ShowOptions& options) {
  setReferencePoint(
      engine::parseReferencePoint(options.key).value_or(engine::ReferencePoint::center));
  xScale *= options.factor;
  yScale *= options.factor;
  x = options.x.value_or(screen_.screenWidth / 2);
  y = options.y.value_or(screen_.screenHeight / 2);
  isVisible = true;
}

// The old position is lost, so a later show() without coordinates puts the sprite at the middle of
// the screen.
void GrabbedSprite::hide() {
  x = -5000;
  y = -5000;
  isVisible = false;
}

SheetHandle::SheetHandle(std::string name, std::shared_ptr<engine::TextureSheet> sheet,
                         std::vector<std::string> frameNames, Display& display,
                         const ScreenMetrics& screen)
    : name_(std::move(name)),
      sheet_(std::move(sheet)),
      frameNames_(std::move(frameNames)),
      display_(display),
      screen_(screen) {}

void SheetHandle::remove() {
  sheet_->dispose();
}

std::shared_ptr<GrabbedSprite> SheetHandle::grabSprite(std::string_view prefix, bool visible,
                                                       const ClipTable& clips) {
  if (sheet_->isDisposed()) throw std::runtime_error("The sheet " + name_ + " has been removed");
  const auto hasPrefix = [prefix](const std::string& name) { return name.starts_with(prefix); };
  const auto first = std::find_if(frameNames_.begin(), frameNames_.end(), hasPrefix);
  if (first == frameNames_.end())
    throw std::runtime_error("No frame of " + name_ + " begins with \"" + std::string(prefix) +
                             "\"");
  // Sheet frames count from 1. For names a1, b1, b2 and prefix "b", the first match is at index 1,
  // giving first frame 2 and a count of 2.
  const int firstFrame = static_cast<int>(first - frameNames_.begin()) + 1;
  // Counts matches to the end of the list without stopping at a gap: b1, c1, b2 would give 2 and
  // the run would show b1 and c1. A prefix "fly1" also takes in "fly10".
  const auto count = static_cast<int>(std::count_if(first, frameNames_.end(), hasPrefix));

  // The set's start frame refers to the sheet, the sequence's to the run, hence the 1. Play time
  // covers the whole run: 12 frames take 400 ms.
  auto sprite =
      display_.newSprite<GrabbedSprite>({.set = {.sheet = sheet_,
                                                 .startFrame = firstFrame,
                                                 .frameCount = count,
                                                 .sequence = {.name = std::string(prefix),
                                                              .startFrame = 1,
                                                              .frameCount = count,
                                                              .playTime = count * frameTime,
                                                              .loopCount = 0}}},
                                        screen_);
  // The sprite is already on the display, so a rejected clip must remove it before the error goes
  // on, or it would stay there with no owner.
  try {
    for (const engine::NamedSequence& clip : clips) sprite->addSequence(clip);
  } catch (...) {
    sprite->removeSelf();
    throw;
  }
  if (visible) {
    sprite->show();
  } else {
    sprite->hide();
  }
  // Assigned after show() or hide(), so it replaces whatever scale they left. A screen scale of
  // 0.3 gives 0.5, while 0.8 stays.
  sprite->xScale = sprite->yScale = std::max(screen_.scale, 0.5);
  return sprite;
}

std::shared_ptr<SheetHandle> SheetPicker::grabSheet(std::string_view name) {
  const engine::FrameListData data =
      engine::readFrameList(options_.resources.readArtModule(name), engine::artFileName(name));
  auto sheet = options_.sheets.buildFrameList(std::string(name) + ".png", data.frames);
  std::vector<std::string> names;
  names.reserve(data.frames.size());
  for (const engine::FrameListFrame& frame : data.frames) names.push_back(frame.name);
  return std::make_shared<SheetHandle>(std::string(name), std::move(sheet), std::move(names),
                                       options_.display, options_.screen);
}

}  // namespace game
