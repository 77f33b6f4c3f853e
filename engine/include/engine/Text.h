// Text: one or more lines in a font, measured at creation and on every change.
//
// The box is the measured size (or the wrap width and the given box height
// in the wrapped form). Changing the text keeps the reference point where it
// is: the box grows and shrinks around it. Texts made without a colour are
// white. The backend rasterises lines() at the device's pixel density; it
// can cache the picture until revision() changes, which setting the same text
// again leaves alone. A revision is never given twice, to this text or any
// other, so it names one text's lines. Made at the origin with its centre as
// reference point.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/DisplayObject.h"
#include "engine/Fonts.h"

namespace engine {

class Text final : public DisplayObject {
 public:
  struct Options {
    std::string text{};
    std::shared_ptr<const Font> font{};  ///< null measures as an empty box
    std::optional<double> wrapWidth{};   ///< content units; words wrap inside it
    std::optional<double> boxHeight{};   ///< content units; the measured height when unset
    Color color = defaultTextColor;
  };

  explicit Text(Options options);

  /// Lays the text out again only when it differs from the one shown.
  void setText(std::string_view text);
  [[nodiscard]] const std::string& text() const { return text_; }
  void setTextColor(Color color) { color_ = color; }
  [[nodiscard]] Color textColor() const { return color_; }

  [[nodiscard]] const std::shared_ptr<const Font>& font() const { return font_; }
  [[nodiscard]] const std::vector<std::string>& lines() const { return layout_.lines; }
  [[nodiscard]] std::uint64_t revision() const { return revision_; }

 private:
  void layOut();
  [[nodiscard]] Bounds shapeBounds() const override;
  void draw(DrawContext& context) const override;

  std::string text_;
  std::shared_ptr<const Font> font_;
  std::optional<double> wrapWidth_;
  std::optional<double> boxHeight_;
  Color color_;
  TextLayout layout_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine
