// sheetPicker: turns a frame-list sheet module and its texture into a sheet
// handle, and cuts sprites out of the sheet by the beginning of their frame
// names.
//
// Every grabSheet() builds a new handle, reading the module "<name>.json" and
// the image "<name>.png" from the resource folder; the handle keeps the frame
// names in list order. A grabbed sprite spans a run of consecutive frames
// starting at the first name with the prefix and as long as the number of
// names with it, so the frames of one prefix must stand together, with the
// exact name first (the sheet's ascending name order gives that). Grabbed
// sprites belong to their callers; the picker keeps no reference to them.
// The display and textures must outlive the picker and its handles.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QuarnelLib/Display.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "engine/Sprite.h"
#include "engine/Textures.h"

namespace game {

/// The engine side of a sheet: its texture and one frame per frame record, in list order.
struct FrameSheet {
  std::shared_ptr<const engine::Texture> texture;
  std::vector<engine::SpriteFrame> frames;
};

struct ShowOptions {
  std::optional<double> x{};  ///< half the visible width when unset
  std::optional<double> y{};  ///< half the visible height when unset
  double factor = 1;          ///< multiplies the current scale
  std::string key = "c";      ///< reference-point key
};

class GrabbedSprite {
 public:
  GrabbedSprite(std::shared_ptr<engine::Sprite> sprite, int firstFrame, int frameCount,
                const ScreenMetrics& screen);

  /// Sets the reference point, multiplies the scale, places the sprite and shows it.
  void show(const ShowOptions& options = {});
  /// Parks the sprite at (-5000, -5000), invisible; reference point and scale stay.
  void hide();

  [[nodiscard]] const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }
  /// The run of sheet frames, counted from 1 in the frame list.
  [[nodiscard]] int firstFrame() const { return firstFrame_; }
  [[nodiscard]] int frameCount() const { return frameCount_; }

 private:
  std::shared_ptr<engine::Sprite> sprite_;
  int firstFrame_;
  int frameCount_;
  const ScreenMetrics& screen_;
};

class SheetHandle {
 public:
  SheetHandle(std::string name, FrameSheet sheet, std::vector<std::string> frameNames,
              Display& display, const ScreenMetrics& screen);

  [[nodiscard]] const FrameSheet& getSheet() const { return sheet_; }
  /// Releases the sheet; grabbing from the handle afterwards throws std::runtime_error.
  void remove();

  /// A new sprite over the frames whose names begin with the prefix (plain, case-sensitive
  /// byte comparison), shown when visible and parked otherwise, drawn at the larger of the
  /// screen's scale and 0.5. Throws std::runtime_error when no frame name has the prefix.
  GrabbedSprite grabSprite(std::string_view prefix, bool visible);

  [[nodiscard]] const std::vector<std::string>& frameNames() const { return frameNames_; }

 private:
  std::string name_;
  FrameSheet sheet_;
  std::vector<std::string> frameNames_;
  Display& display_;
  const ScreenMetrics& screen_;
  bool removed_ = false;
};

class SheetPicker {
 public:
  struct Options {
    Display& display;
    engine::Textures& textures;
    std::filesystem::path resourceFolder;
    const ScreenMetrics& screen;
  };

  explicit SheetPicker(Options options) : options_(std::move(options)) {}

  /// Throws engine::ArtDataError for a module that cannot be read, std::runtime_error for an
  /// image that cannot be read.
  std::shared_ptr<SheetHandle> grabSheet(std::string_view name);

 private:
  Options options_;
};

}  // namespace game
