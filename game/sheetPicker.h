// sheetPicker: turns a frame-list sheet module and its texture into a sheet
// handle, and cuts sprites out of the sheet by the beginning of their frame
// names.
//
// Every grabSheet() builds a new handle, reading the module "<name>.json" and
// the image "<name>.png" from the resource folder; the handle keeps the frame
// names in list order. A grabbed sprite is a sheet sprite over a run of
// consecutive frames starting at the first name with the prefix and as long
// as the number of names with it, so the frames of one prefix must stand
// together, with the exact name first (the sheet's ascending name order gives
// that). Its own sequence plays every frame of the run, one per 1000 / 30 ms,
// repeating. A grabbed sprite is itself the sheet sprite on the display:
// callers insert it into their groups, show, hide and remove it; the picker
// keeps no reference to it. The display and the sheet factory must outlive the
// picker and its handles.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QuarnelLib/Display.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "engine/Resources.h"
#include "engine/SequenceSheet.h"
#include "engine/SheetSprite.h"
#include "engine/SpriteSheets.h"

namespace game {

struct ShowOptions {
  std::optional<double> x{};  ///< half the visible width when unset
  std::optional<double> y{};  ///< half the visible height when unset
  double factor = 1;          ///< multiplies the current scale
  std::string key = "c";      ///< reference-point key
};

/// Named sequences of a grabbed sprite: `startFrame` counts within the sprite's run, from 1;
/// loop count 0 repeats without end.
using ClipTable = std::vector<engine::NamedSequence>;

class GrabbedSprite final : public engine::SheetSprite {
 public:
  /// Made by SheetHandle::grabSprite through the animation player, which advances it.
  GrabbedSprite(const engine::Clock& clock, const engine::SpriteSet& set, engine::SheetArt art,
                const ScreenMetrics& screen);

  /// Without a name, plays the current sequence; with one, makes that sequence current and
  /// plays it from its first frame (std::runtime_error for a name the sprite lacks).
  void playClip(std::optional<std::string_view> name = std::nullopt);
  /// Sets the reference point, multiplies the scale, places the sprite and shows it.
  void show(const ShowOptions& options = {});
  /// Parks the sprite at (-5000, -5000), invisible; reference point and scale stay.
  void hide();

  /// The run of sheet frames, counted from 1 in the frame list.
  [[nodiscard]] int firstFrame() const { return firstFrame_; }

 private:
  int firstFrame_;
  const ScreenMetrics& screen_;
};

class SheetHandle {
 public:
  SheetHandle(std::string name, std::shared_ptr<engine::TextureSheet> sheet,
              std::vector<std::string> frameNames, Display& display, const ScreenMetrics& screen);

  [[nodiscard]] const std::shared_ptr<engine::TextureSheet>& getSheet() const { return sheet_; }
  /// Disposes the sheet; grabbing from the handle afterwards throws std::runtime_error.
  void remove();

  /// A new sprite over the frames whose names begin with the prefix (plain, case-sensitive
  /// byte comparison), with the clips as named sequences, shown when visible and parked
  /// otherwise, drawn at the larger of the screen's scale and 0.5. Throws std::runtime_error
  /// when no frame name has the prefix or a clip runs past the frames.
  std::shared_ptr<GrabbedSprite> grabSprite(std::string_view prefix, bool visible,
                                            const ClipTable& clips = {});

  [[nodiscard]] const std::vector<std::string>& frameNames() const { return frameNames_; }

 private:
  std::string name_;
  std::shared_ptr<engine::TextureSheet> sheet_;
  std::vector<std::string> frameNames_;
  Display& display_;
  const ScreenMetrics& screen_;
};

class SheetPicker {
 public:
  struct Options {
    Display& display;
    engine::TextureSheetFactory& sheets;
    engine::Resources resources;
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
