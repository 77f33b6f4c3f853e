/*
 * Loads sheets and timelines for the player and updates everything that plays on its tick. The
 * core holds sheets, sprites and views only weakly, so their users decide how long they live, and
 * tick() drops the entries that are gone or removed. The resolution feeds into the name and scale
 * of each sheet load and is therefore frozen by the first one.
 */
#include "PlayerCore.h"

#include <stdexcept>

#include "engine/AnimationView.h"
#include "engine/ArtData.h"
#include "engine/SheetSprite.h"

namespace engine {

// The factory must outlive the sheet, as the module was built on it and is destroyed only in the
// destructor.
LoadedSheet::LoadedSheet(std::string sheetName, SequenceSheetData data, double ppu,
                         SpriteSheetFactory& factory)
    : name(std::move(sheetName)), pixelsPerUnit(ppu), module(std::move(data), factory) {
  loaded = module.load();
}

LoadedSheet::~LoadedSheet() {
  module.destroy();
}

PlayerCore::PlayerCore(const Clock& clock, Textures& textures, const Resources& resources,
                       const ResolutionVariant& resolution)
    : clock_(clock), resources_(resources), resolution_(&resolution), sheetFactory_(textures) {}

void PlayerCore::setResolution(const ResolutionVariant& resolution) {
  if (loadedSheet_)
    throw std::runtime_error("the sprite factory options must be set before the first sheet loads");
  resolution_ = &resolution;
}

std::shared_ptr<LoadedSheet> PlayerCore::sheet(std::string_view sheetName) {
  // An entry whose last holder let go fails to lock; the sheet is then loaded again and the entry
  // replaced below.
  if (auto it = sheets_.find(sheetName); it != sheets_.end())
    if (auto shared = it->second.lock()) return shared;
  std::string module = std::string(sheetName).append(resolution_->sheetSuffix);
  double pixelsPerUnit = resolution_->pixelsPerUnit;
  // The base module is drawn at one pixel per unit, so name and scale have to change together.
  if (!resources_.contains(artFileName(module))) {
    module = sheetName;
    pixelsPerUnit = 1;
  }
  auto loaded = std::make_shared<LoadedSheet>(
      std::string(sheetName),
      readSequenceSheet(resources_.readArtModule(module), artFileName(module)), pixelsPerUnit,
      sheetFactory_);
  // Set only after a load succeeded, and it stays set even when the sheet is freed later.
  loadedSheet_ = true;
  sheets_.insert_or_assign(std::string(sheetName), loaded);
  return loaded;
}

std::shared_ptr<const TimelineData> PlayerCore::readTimelineModule(std::string_view name) {
  // Without a prefetched result the module is read here, on the calling thread.
  if (auto prefetched = timelines_.take(name)) return *std::move(prefetched);
  return std::make_shared<const TimelineData>(
      readTimeline(resources_.readArtModule(name), artFileName(name)));
}

void PlayerCore::prefetchTimelines(const std::vector<std::string>& names) {
  std::vector<Prefetcher<std::shared_ptr<const TimelineData>>::Job> jobs;
  // A job captures copies of the folder and the name, so the worker does not touch the core.
  for (const std::string& name : names)
    jobs.push_back({.name = name, .work = [folder = resources_.folder(), name] {
                      return std::make_shared<const TimelineData>(
                          readTimeline(readArtFile(folder, name), artFileName(name)));
                    }});
  timelines_.add(std::move(jobs));
}

namespace {

template <typename Playing>
void updateAll(std::vector<std::weak_ptr<Playing>>& list) {
  // By index: an update may make new ones, which join the end of the list.
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The lock keeps the object alive through its update, even if that update drops the last other
    // holder or makes the list reallocate.
    if (auto held = list[i].lock(); held && !held->isRemoved()) held->update();
  }
  // Erasing waits until the loop is done, so no index shifts while updates run.
  std::erase_if(list, [](const std::weak_ptr<Playing>& weak) {
    auto held = weak.lock();
    return !held || held->isRemoved();
  });
}

}  // namespace

// Sprites go first, so a sprite that a view's update adds gets its first update on the next tick.
void PlayerCore::tick() {
  updateAll(sprites_);
  updateAll(views_);
}

}  // namespace engine
