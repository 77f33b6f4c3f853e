// TileStrip: an endless row of one picture, alternately mirrored, that
// recycles a piece from the end that has left the screen to the other end.
//
// A horizontal strip of piece width w and gap g holds n + 2 pieces, n being
// the screen width over w + g rounded up. Each piece stands on the strip's
// bottom line, placed by its bottom-left corner as seen on screen at
// i x (w + g); odd pieces are mirrored. A recycled piece jumps totalWidth,
// (w + g) x (n + 1) when made, which callers may change. A vertical strip
// stacks n + 2 pieces of the height given, odd ones flipped. pieces() is the
// order along the strip, which recycling changes; the drawing order stays the
// order of making. Every piece is made in the constructor; none is made or
// freed later.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "QuarnelLib/ScreenMetrics.h"
#include "engine/Group.h"

namespace game {

enum class Orientation { horizontal, vertical };

struct StripLayout {
  double width = 0;
  double height = 0;
  std::optional<double> extraScale{};  ///< horizontal pieces grow up and to the right by it
  Orientation orientation = Orientation::horizontal;
  double gap = 0;
};

class TileStrip final : public engine::Group {
 public:
  using PieceMaker = std::function<std::shared_ptr<engine::DisplayObject>()>;

  /// Reads the screen's edges while it lives; the screen must outlive the strip.
  TileStrip(const StripLayout& layout, const PieceMaker& makePiece, const ScreenMetrics& screen);

  /// Moves the strip by (dx, dy) and records the amounts.
  void position(double dx, double dy);
  /// Moves at most one piece from the end that has wholly left the screen to the other end.
  void recycle();
  /// Shifts every piece so that the first one is back at the strip's origin.
  void reset();

  [[nodiscard]] Orientation orientation() const { return orientation_; }
  [[nodiscard]] const std::vector<std::shared_ptr<engine::DisplayObject>>& pieces() const {
    return pieces_;
  }

  double totalWidth = 0;  ///< content units; horizontal strips only
  double xInitial = 0;
  double yInitial = 0;

 private:
  void makeHorizontal(const StripLayout& layout, const PieceMaker& makePiece);
  void makeVertical(const StripLayout& layout, const PieceMaker& makePiece);
  void recycleHorizontal();
  void recycleVertical();
  /// The first piece's width (horizontal) or height on the stage. Pieces are all alike and keep
  /// their shape, so it is measured again only when a scale or turn between the first piece and
  /// the stage changed, as a zooming camera's do.
  double pieceSize();

  Orientation orientation_;
  std::vector<std::shared_ptr<engine::DisplayObject>> pieces_;
  const ScreenMetrics& screen_;
  engine::Point pieceSize_;
  std::vector<double> scalesNow_;  ///< kept to be filled again without allocating
  std::vector<double> scalesMeasured_;
};

}  // namespace game
