/*
 * Keeps a string laid out by its font and draws it as one box. The constructor and setText() both
 * go through layOut(), which takes a new revision from a counter shared by all texts, so no two
 * layouts have the same number.
 */
#include "engine/Text.h"

#include <atomic>

#include "DrawContext.h"

namespace engine {

namespace {

std::atomic<std::uint64_t> lastRevision{0};  ///< of every text

}  // namespace

Text::Text(Options options)
    : text_(std::move(options.text)),
      font_(std::move(options.font)),
      wrapWidth_(options.wrapWidth),
      boxHeight_(options.boxHeight),
      color_(options.color) {
  layOut();
}

void Text::setText(std::string_view text) {
  if (text == text_) return;  // the layout and the backend's picture still hold
  text_.assign(text);
  layOut();
}

void Text::layOut() {
  if (font_) {
    font_->layoutInto(text_, wrapWidth_, layout_);
  } else {
    // Without a font the text stays one unwrapped line and is not measured.
    layout_.lines.resize(1);
    layout_.lines.front().assign(text_);
  }
  revision_ = ++lastRevision;
}

Bounds Text::shapeBounds() const {
  return {0, 0, layout_.width, boxHeight_.value_or(layout_.height)};
}

void Text::draw(DrawContext& context) const {
  if (!font_ || text_.empty() || color_.a == 0) return;
  context.beginBatch(nullptr, this);
  context.addBox(shapeBounds(), color_);
}

}  // namespace engine
