/*
 * Brings display groups in line with the items an evaluator shows. sync() can be called
 * repeatedly: it adds missing layer groups, then for each position makes, replaces or keeps an
 * object, sets its transform and frame, and recurses into nested timelines. A layer's items and
 * its group's objects are added and removed in step, which keeps the stacking in the evaluator's
 * order.
 */
#include "TimelineDrawing.h"

#include "engine/SheetSprite.h"
#include "engine/SpriteFactory.h"

namespace engine {

namespace {

void place(DisplayObject& object, const ItemTransform& t) {
  object.x = t.x;
  object.y = t.y;
  object.rotation = t.rotation;
  object.xScale = t.xScale;
  object.yScale = t.yScale;
  object.alpha = t.alpha;
}

}  // namespace

TimelineDrawing::TimelineDrawing(Group& root, SpriteFactory& sprites)
    : root_(root), sprites_(sprites) {}

TimelineDrawing::~TimelineDrawing() = default;

void TimelineDrawing::clear() {
  for (auto& layer : layers_) layer.group->removeSelf();
  layers_.clear();
}

TimelineDrawing::Item TimelineDrawing::make(const ShownItem& shown) {
  Item item{.name = shown.libraryItemName, .kind = shown.kind};
  if (shown.kind == ItemKind::sequence) {
    auto sprite = sprites_.newItem(shown.libraryItemName);
    // object owns the sprite; this bare pointer gives sync() access to showFrame() without a cast
    // and has to be taken before the move.
    item.sprite = sprite.get();
    item.object = std::move(sprite);
  } else {
    auto group = std::make_shared<Group>();
    // The nested drawing refers to the Group itself, which stays put when its shared_ptr moves
    // into item.object.
    if (shown.kind == ItemKind::timeline)
      item.nested = std::make_unique<TimelineDrawing>(*group, sprites_);
    item.object = std::move(group);
  }
  return item;
}

// The evaluator needs at least as many layers as are already drawn, since layer(i) is
// range-checked and throws. Call clear() before changing to a timeline with fewer.
void TimelineDrawing::sync(const TimelineEvaluator& evaluator) {
  while (layers_.size() < evaluator.layerCount()) {
    auto group = std::make_shared<Group>();
    root_.insert(group);
    layers_.push_back({.group = std::move(group), .items = {}});
  }
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    Layer& layer = layers_[i];
    auto shown = evaluator.layer(i);
    for (std::size_t j = 0; j < shown.size(); ++j) {
      if (j == layer.items.size()) {
        layer.items.push_back(make(shown[j]));
        layer.group->insert(layer.items[j].object);
      } else if (layer.items[j].name != shown[j].libraryItemName ||
                 layer.items[j].kind != shown[j].kind) {
        layer.items[j].object->removeSelf();
        layer.items[j] = make(shown[j]);
        layer.group->insert(j, layer.items[j].object);
      }
      Item& item = layer.items[j];
      place(*item.object, shown[j].transform);
      if (item.sprite) item.sprite->showFrame(shown[j].frame);
      if (item.nested && shown[j].child) item.nested->sync(*shown[j].child);
    }
    while (layer.items.size() > shown.size()) {
      layer.items.back().object->removeSelf();
      layer.items.pop_back();
    }
  }
}

}  // namespace engine
