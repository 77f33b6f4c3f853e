// The animation player's shared inside: the clock, the loaded sheet modules
// (one per sheet, shared by use count), the timeline module reader, and the
// weak lists of everything that plays on the player's tick. Factories and
// views hold it, so it lives as long as anything the player made.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationPlayer.h"
#include "engine/Prefetcher.h"
#include "engine/Resources.h"
#include "engine/SequenceSheet.h"
#include "engine/SpriteSheets.h"
#include "engine/TimelineData.h"

namespace engine {

class AnimationView;
class Clock;
class SheetSprite;

/// One sequence sheet module, loaded once for every factory that reads it; destroyed when the
/// last of them lets go.
struct LoadedSheet {
  LoadedSheet(std::string sheetName, SequenceSheetData data, double pixelsPerUnit,
              SpriteSheetFactory& factory);
  ~LoadedSheet();
  LoadedSheet(const LoadedSheet&) = delete;
  LoadedSheet& operator=(const LoadedSheet&) = delete;

  std::string name;
  double pixelsPerUnit;
  SequenceSheet module;
  SheetLoadResult loaded;
};

class PlayerCore {
 public:
  PlayerCore(const Clock& clock, Textures& textures, const Resources& resources,
             const ResolutionVariant& resolution);

  [[nodiscard]] const Clock& clock() const { return clock_; }
  [[nodiscard]] const ResolutionVariant& resolution() const { return *resolution_; }
  /// Throws std::runtime_error once a sheet has been loaded.
  void setResolution(const ResolutionVariant& resolution);
  TextureSheetFactory& sheetFactory() { return sheetFactory_; }

  /// The sheet's module at the player's resolution (the base module when that variant does
  /// not exist), loaded on first use and shared while anyone holds it.
  std::shared_ptr<LoadedSheet> sheet(std::string_view sheetName);
  /// Throws ArtDataError when the module cannot be read.
  [[nodiscard]] std::shared_ptr<const TimelineData> readTimelineModule(std::string_view name);
  /// Starts reading the timeline modules on a worker thread; readTimelineModule() takes them.
  void prefetchTimelines(const std::vector<std::string>& names);

  void track(std::weak_ptr<SheetSprite> sprite) { sprites_.push_back(std::move(sprite)); }
  void track(std::weak_ptr<AnimationView> view) { views_.push_back(std::move(view)); }
  void tick();

 private:
  const Clock& clock_;
  const Resources& resources_;
  const ResolutionVariant* resolution_;
  bool loadedSheet_ = false;
  TextureSheetFactory sheetFactory_;
  std::map<std::string, std::weak_ptr<LoadedSheet>, std::less<>> sheets_;
  std::vector<std::weak_ptr<SheetSprite>> sprites_;
  std::vector<std::weak_ptr<AnimationView>> views_;
  Prefetcher<std::shared_ptr<const TimelineData>> timelines_;  ///< last: its workers stop first
};

}  // namespace engine
