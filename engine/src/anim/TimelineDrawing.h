// What a timeline view draws: one group per layer inside a root group, and in
// each layer one display object per shown item, kept in step with an
// evaluator. An item stays while the same library item is shown at its place
// and is replaced otherwise; a nested timeline is a group drawn by a nested
// drawing of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Group.h"
#include "engine/TimelineEvaluator.h"

namespace engine {

class SheetSprite;
class SpriteFactory;

class TimelineDrawing {
 public:
  /// The root and the factory must outlive the drawing.
  TimelineDrawing(Group& root, SpriteFactory& sprites);
  ~TimelineDrawing();
  TimelineDrawing(const TimelineDrawing&) = delete;
  TimelineDrawing& operator=(const TimelineDrawing&) = delete;

  void sync(const TimelineEvaluator& evaluator);
  /// Removes every layer group from the root.
  void clear();

 private:
  struct Item {
    std::string name;
    ItemKind kind = ItemKind::nothing;
    std::shared_ptr<DisplayObject> object;
    SheetSprite* sprite = nullptr;
    std::unique_ptr<TimelineDrawing> nested;
  };
  struct Layer {
    std::shared_ptr<Group> group;
    std::vector<Item> items;
  };

  Item make(const ShownItem& shown);

  Group& root_;
  SpriteFactory& sprites_;
  std::vector<Layer> layers_;
};

}  // namespace engine
