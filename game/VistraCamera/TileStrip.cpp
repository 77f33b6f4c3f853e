/*
 * Covers the screen along one axis with a fixed set of pieces, then moves pieces from end to end
 * as the strip travels. The constructor picks the axis once, and recycle() and reset() follow it.
 * The front and back of pieces_ stand for the strip's two ends, so each move is paired with a
 * rotation of the list.
 */
#include "VistraCamera/TileStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/ReferencePoint.h"

namespace game {

namespace {

// Answers in content units, the space of the screen edges; a piece's own x and y would miss the
// movement and scale of the strip and its parents.
engine::Point placedPoint(const engine::DisplayObject& piece) {
  return piece.localToContent({0, 0});
}

}  // namespace

TileStrip::TileStrip(const StripLayout& layout, const PieceMaker& makePiece,
                     const ScreenMetrics& screen)
    : orientation_(layout.orientation), screen_(screen) {
  if (orientation_ == Orientation::horizontal) {
    makeHorizontal(layout, makePiece);
  } else {
    makeVertical(layout, makePiece);
  }
}

void TileStrip::makeHorizontal(const StripLayout& layout, const PieceMaker& makePiece) {
  const double slot = layout.width + layout.gap;
  // With a screen 480 wide and a slot of 100, n is 5 and seven pieces stand at 0 to 600. The slot
  // must be above zero.
  const int n = static_cast<int>(std::ceil(screen_.screenWidth / slot));
  for (int i = 0; i < n + 2; ++i) {
    std::shared_ptr<engine::DisplayObject> piece = makePiece();
    piece->setReferencePoint(engine::ReferencePoint::bottomLeft);
    // This comes before the mirroring because it assigns both scales and would wipe out a negative
    // xScale.
    if (piece->contentWidth() != layout.width)
      piece->xScale = piece->yScale = layout.width / piece->width();
    if (i % 2 == 1) {
      piece->xScale = -piece->xScale;
      // The unmirrored bottom-right corner is the bottom left on screen now.
      piece->setReferencePoint(engine::ReferencePoint::bottomRight);
    }
    // Multiplying keeps the mirrored sign. The slot stays as it was, so pieces of width 100 scaled
    // by 1.2 still stand 100 apart without a gap.
    if (layout.extraScale) {
      piece->xScale *= *layout.extraScale;
      piece->yScale *= *layout.extraScale;
    }
    piece->x = i * slot;
    insert(piece);
    pieces_.push_back(std::move(piece));
  }
  totalWidth = slot * (n + 1);
}

void TileStrip::makeVertical(const StripLayout& layout, const PieceMaker& makePiece) {
  const int n = static_cast<int>(std::ceil(screen_.screenHeight / layout.height));
  for (int i = 0; i < n + 2; ++i) {
    std::shared_ptr<engine::DisplayObject> piece = makePiece();
    piece->setReferencePoint(engine::ReferencePoint::centerLeft);
    const double height = piece->contentHeight();
    piece->x += piece->contentWidth();
    piece->y = height / 2 + i * (height + layout.gap);
    if (i % 2 == 1) {
      piece->yScale = -piece->yScale;
      piece->y += height;
    }
    insert(piece);
    pieces_.push_back(std::move(piece));
  }
}

// Calls add up in x and y but overwrite the record: 10 and then 5 move the strip by 15 and leave
// xInitial at 5.
void TileStrip::position(double dx, double dy) {
  x += dx;
  y += dy;
  xInitial = dx;
  yInitial = dy;
}

void TileStrip::recycle() {
  if (pieces_.empty()) return;
  if (orientation_ == Orientation::horizontal) {
    recycleHorizontal();
  } else {
    recycleVertical();
  }
}

double TileStrip::pieceSize() {
  const engine::DisplayObject& first = *pieces_.front();
  scalesNow_.clear();
  for (const engine::DisplayObject* object = &first; object; object = object->parent())
    scalesNow_.insert(scalesNow_.end(), {object->xScale, object->yScale, object->rotation});
  // The measured list starts empty, so the first call always measures.
  if (scalesNow_ != scalesMeasured_) {
    scalesMeasured_.assign(scalesNow_.begin(), scalesNow_.end());
    const engine::Bounds box = first.contentBounds();
    pieceSize_ = {box.width(), box.height()};
  }
  return orientation_ == Orientation::horizontal ? pieceSize_.x : pieceSize_.y;
}

void TileStrip::recycleHorizontal() {
  const auto& first = pieces_.front();
  const auto& last = pieces_.back();
  const double width = pieceSize();
  if (placedPoint(*first).x + width < screen_.screenLeft) {
    // The move must precede the rotation: first and last refer to slots of the vector, which hold
    // other pieces afterwards.
    first->x += totalWidth;
    std::rotate(pieces_.begin(), pieces_.begin() + 1, pieces_.end());
  } else if (placedPoint(*last).x - width > screen_.screenRight) {
    last->x -= totalWidth;
    std::rotate(pieces_.rbegin(), pieces_.rbegin() + 1, pieces_.rend());
  }
}

void TileStrip::recycleVertical() {
  const auto& first = pieces_.front();
  const auto& last = pieces_.back();
  const double height = pieceSize();
  if (placedPoint(*first).y < -height) {
    first->y = last->y + height;
    std::rotate(pieces_.begin(), pieces_.begin() + 1, pieces_.end());
  } else if (placedPoint(*last).y > screen_.screenHeight + height) {
    last->y = first->y - height;
    std::rotate(pieces_.rbegin(), pieces_.rbegin() + 1, pieces_.rend());
  }
}

void TileStrip::reset() {
  if (pieces_.empty()) return;
  if (orientation_ == Orientation::horizontal) {
    // Copied before the loop, which sets the first piece to 0 at once. Pieces at 300, 400 and 500
    // end at 0, 100 and 200, in unchanged order.
    const double shift = pieces_.front()->x;
    for (const auto& piece : pieces_) piece->x -= shift;
  } else {
    const double shift = pieces_.front()->y;
    for (const auto& piece : pieces_) piece->y -= shift;
  }
}

}  // namespace game
