#include "sheetPicker.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ArtData.h"
#include "engine/FrameListData.h"
#include "engine/ReferencePoint.h"

namespace game {

namespace {

engine::SpriteFrame spriteFrameOf(const engine::FrameListFrame& frame) {
  return {.sourceX = frame.textureRect.x,
          .sourceY = frame.textureRect.y,
          .sourceWidth = frame.textureRect.width,
          .sourceHeight = frame.textureRect.height,
          .untrimmedWidth = static_cast<double>(frame.spriteSourceSize.width),
          .untrimmedHeight = static_cast<double>(frame.spriteSourceSize.height),
          .trimX = static_cast<double>(frame.spriteColorRect.x),
          .trimY = static_cast<double>(frame.spriteColorRect.y)};
}

}  // namespace

GrabbedSprite::GrabbedSprite(std::shared_ptr<engine::Sprite> sprite, int firstFrame, int frameCount,
                             const ScreenMetrics& screen)
    : sprite_(std::move(sprite)),
      firstFrame_(firstFrame),
      frameCount_(frameCount),
      screen_(screen) {}

void GrabbedSprite::show(const ShowOptions& options) {
  sprite_->setReferencePoint(
      engine::parseReferencePoint(options.key).value_or(engine::ReferencePoint::center));
  sprite_->xScale *= options.factor;
  sprite_->yScale *= options.factor;
  sprite_->x = options.x.value_or(screen_.screenWidth / 2);
  sprite_->y = options.y.value_or(screen_.screenHeight / 2);
  sprite_->isVisible = true;
}

void GrabbedSprite::hide() {
  sprite_->x = -5000;
  sprite_->y = -5000;
  sprite_->isVisible = false;
}

SheetHandle::SheetHandle(std::string name, FrameSheet sheet, std::vector<std::string> frameNames,
                         Display& display, const ScreenMetrics& screen)
    : name_(std::move(name)),
      sheet_(std::move(sheet)),
      frameNames_(std::move(frameNames)),
      display_(display),
      screen_(screen) {}

void SheetHandle::remove() {
  sheet_ = {};
  removed_ = true;
}

GrabbedSprite SheetHandle::grabSprite(std::string_view prefix, bool visible) {
  if (removed_) throw std::runtime_error("The sheet " + name_ + " has been removed");
  const auto hasPrefix = [prefix](const std::string& name) { return name.starts_with(prefix); };
  const auto first = std::find_if(frameNames_.begin(), frameNames_.end(), hasPrefix);
  if (first == frameNames_.end())
    throw std::runtime_error("No frame of " + name_ + " begins with \"" + std::string(prefix) +
                             "\"");
  const auto firstIndex = static_cast<int>(first - frameNames_.begin());
  const auto count = static_cast<int>(std::count_if(first, frameNames_.end(), hasPrefix));

  GrabbedSprite grabbed(
      display_.newSprite({.texture = sheet_.texture,
                          .frame = sheet_.frames[static_cast<std::size_t>(firstIndex)]}),
      firstIndex + 1, count, screen_);
  if (visible) {
    grabbed.show();
  } else {
    grabbed.hide();
  }
  grabbed.sprite()->xScale = grabbed.sprite()->yScale = std::max(screen_.scale, 0.5);
  return grabbed;
}

std::shared_ptr<SheetHandle> SheetPicker::grabSheet(std::string_view name) {
  const engine::FrameListData data = engine::readFrameList(
      engine::readArtFile(options_.resourceFolder, name), engine::artFileName(name));
  const std::string imageFile = std::string(name) + ".png";
  FrameSheet sheet{.texture = options_.textures.load(imageFile), .frames = {}};
  if (!sheet.texture) throw std::runtime_error("Cannot read the sheet image " + imageFile);
  std::vector<std::string> names;
  for (const engine::FrameListFrame& frame : data.frames) {
    sheet.frames.push_back(spriteFrameOf(frame));
    names.push_back(frame.name);
  }
  return std::make_shared<SheetHandle>(std::string(name), std::move(sheet), std::move(names),
                                       options_.display, options_.screen);
}

}  // namespace game
