// Group: a display object that holds others and draws them in order, the
// first child at the back.
//
// Inserting an object that already has a parent moves it (within one group,
// to the new position). A removed object, the stage, or a group into itself
// or its own descendants cannot be inserted: that raises std::runtime_error.
// A group's reference point comes from the bounds of its children at the time
// it is set, and stays at that point of the group when the children change
// later; until one is set the group's origin is its reference point.
//
// A mask image on a group shows the children only where the mask is light:
// the mask is centred at (maskX, maskY) in the group's own coordinates, is
// its texture's pixel size times maskScaleX, maskScaleY, and hides everything
// outside it. Touches outside the mask's box miss the group's children.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/DisplayObject.h"

namespace engine {

class Texture;

class Group : public DisplayObject {
 public:
  Group() = default;
  ~Group() override;

  /// Appends on top.
  void insert(std::shared_ptr<DisplayObject> child);
  /// Inserts at a drawing position, 0 at the back; a position past the end appends.
  void insert(std::size_t position, std::shared_ptr<DisplayObject> child);
  /// Removes (as removeSelf) the child at a drawing position; nothing when there is none.
  void remove(std::size_t position);

  [[nodiscard]] std::size_t numChildren() const { return children_.size(); }
  /// The child at a drawing position; throws std::out_of_range past the end.
  [[nodiscard]] const std::shared_ptr<DisplayObject>& child(std::size_t position) const {
    return children_.at(position);
  }
  [[nodiscard]] std::span<const std::shared_ptr<DisplayObject>> children() const {
    return children_;
  }

  void setReferencePoint(ReferencePoint point) override;

  /// Masks the group with an image; null takes the mask away.
  void setMask(std::shared_ptr<const Texture> mask) { mask_ = std::move(mask); }
  [[nodiscard]] const std::shared_ptr<const Texture>& mask() const { return mask_; }
  double maskX = 0;
  double maskY = 0;
  double maskScaleX = 1;
  double maskScaleY = 1;
  /// The mask's box in the group's own coordinates.
  [[nodiscard]] Bounds maskBounds() const;

 private:
  friend class DisplayObject;

  void detach(const DisplayObject& child);
  void moveChild(const DisplayObject& child, std::size_t position);

  [[nodiscard]] Bounds shapeBounds() const override;
  [[nodiscard]] Point pivot() const override { return pivot_; }
  void draw(DrawContext& context) const override;
  void markRemoved() override;

  std::vector<std::shared_ptr<DisplayObject>> children_;
  std::shared_ptr<const Texture> mask_;
  Point pivot_;
};

}  // namespace engine
