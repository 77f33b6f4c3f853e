// Display: the library's display constructors, which take an optional parent
// first and a reference-point key last.
//
// Every constructor sets the object's reference point from its key ("tl" ..
// "br"; a missing or unknown key is the centre, except for rectangles, whose
// default is "tl") and inserts the object into the parent, or into the stage
// without one. Shapes and texts are then placed by their reference point at
// (x, y); an image keeps its top-left corner at (x, y). Texts are made at
// twice their size and shown at half scale, so they stay sharp. An image that
// cannot be read prints the library's apology, inserts nothing and gives
// null. A Paragraph is a group of one text per line, holding all the lines.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "QuarnelLib/HexColor.h"
#include "QuarnelLib/Printer.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "engine/AnimationPlayer.h"
#include "engine/Fonts.h"
#include "engine/Group.h"
#include "engine/Image.h"
#include "engine/SequenceSheet.h"
#include "engine/Shapes.h"
#include "engine/SheetSprite.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/Textures.h"

namespace game {

using Parent = std::shared_ptr<engine::Group>;  ///< null: the stage

struct LineOptions {
  Parent parent{};
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  std::string key{};
};

struct CircleOptions {
  Parent parent{};
  double x = 0;
  double y = 0;
  double radius = 0;
  std::string key{};
};

struct RectOptions {
  Parent parent{};
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  std::string key = "tl";
};

struct RoundedRectOptions {
  Parent parent{};
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double cornerRadius = 0;
  std::string key{};
};

struct ImageOptions {
  Parent parent{};
  std::string file;
  std::optional<double> x{};  ///< the top-left corner; screenX and screenY when unset
  std::optional<double> y{};
  std::string key{};
};

struct ImageRectOptions {
  Parent parent{};
  std::string file;
  double width = 380;  ///< content units; the resolution variant is the engine's choice
  double height = 570;
  std::string key{};
};

struct TextOptions {
  Parent parent{};
  std::string text;
  double x = 0;
  double y = 0;
  std::optional<double> width{};  ///< with a width, the text wraps inside width x height
  std::optional<double> height{};
  std::string font{};  ///< a game font name; empty: the system font
  double size = 0;
  std::string key{};
};

struct SpriteOptions {
  engine::SpriteSet set;
  std::string key{};
};

struct InsertOptions {
  std::optional<std::size_t> position{};  ///< drawing position, 0 at the back; unset appends
  bool resetTransform = false;
};

/// A colour as red, green and blue numbers (alpha is ignored), or as hexadecimal text.
using TextColor = std::variant<Rgba, std::string>;

struct ParagraphOptions {
  double size = 0;
  std::string font{};
  double lineHeight = 1;
  std::string align = "left";  ///< "left", "right", "center", "centered" or "middle"
  std::optional<TextColor> textColor{};
};

class Paragraph final : public engine::Group {
 public:
  explicit Paragraph(std::string lines) : text(std::move(lines)) {}
  /// Every line in order, each with its trailing blank, with no line breaks between them.
  const std::string text;
};

/// The lines of a paragraph: a word that is exactly a line break closes the line; a word
/// that would take the line past `charactersWide` bytes starts a new one. Every word keeps
/// one trailing blank.
[[nodiscard]] std::vector<std::string> paragraphLines(std::string_view text,
                                                      std::size_t charactersWide);

class Display {
 public:
  struct Parts {
    engine::Stage& stage;
    engine::Textures& textures;
    engine::AnimationPlayer& animation;
    engine::Fonts& fonts;
    const Printer& printer;
    const ScreenMetrics& screen;
  };

  explicit Display(const Parts& parts) : parts_(parts) {}

  /// A group on the stage holding the objects in order.
  std::shared_ptr<engine::Group> newGroup(
      const std::vector<std::shared_ptr<engine::DisplayObject>>& children = {});
  /// Each object in turn, at the position or on top. With resetTransform each object's
  /// position, scale and rotation are reset first, and texts are set back to half scale.
  void insert(engine::Group& group,
              const std::vector<std::shared_ptr<engine::DisplayObject>>& objects,
              InsertOptions options = {});

  std::shared_ptr<engine::Line> newLine(const LineOptions& params);
  std::shared_ptr<engine::Circle> newCircle(const CircleOptions& params);
  std::shared_ptr<engine::Rect> newRect(const RectOptions& params);
  std::shared_ptr<engine::Rect> newRoundedRect(const RoundedRectOptions& params);
  /// Null when the file cannot be read.
  std::shared_ptr<engine::Image> newImage(const ImageOptions& params);
  std::shared_ptr<engine::Image> newImageRect(const ImageRectOptions& params);
  std::shared_ptr<engine::Text> newText(const TextOptions& params);
  /// A sheet sprite over the set, played on the animation player's clock, on the stage.
  std::shared_ptr<engine::SheetSprite> newSprite(const SpriteOptions& params) {
    return newSprite<engine::SheetSprite>(params);
  }
  /// The same for a SheetSprite subclass, made from (clock, set, art, extra...).
  template <std::derived_from<engine::SheetSprite> Kind, typename... Extra>
  std::shared_ptr<Kind> newSprite(const SpriteOptions& params, Extra&&... extra) {
    auto sprite =
        parts_.animation.newSheetSprite<Kind>(params.set, {}, std::forward<Extra>(extra)...);
    adopt(sprite, nullptr, params.key);
    return sprite;
  }

  /// One text per line at x 0 and y = size x lineHeight x line number (from 1), in a new
  /// group on the stage.
  std::shared_ptr<Paragraph> newParagraph(std::string_view text, std::size_t charactersWide,
                                          const ParagraphOptions& options);
  std::shared_ptr<Paragraph> newParagraph(std::string_view text, std::size_t charactersWide,
                                          double size);

 private:
  void adopt(const std::shared_ptr<engine::DisplayObject>& object, const Parent& parent,
             std::string_view key);
  std::shared_ptr<engine::Image> imageOrApology(std::shared_ptr<const engine::Texture> texture,
                                                std::optional<double> width,
                                                std::optional<double> height);

  Parts parts_;
};

/// Alignment keys of paragraphs: "left" "cl", "right" "cr", anything else the centre.
[[nodiscard]] std::string_view alignmentKey(std::string_view align);

}  // namespace game
