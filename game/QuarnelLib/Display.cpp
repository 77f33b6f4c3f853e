/*
 * Builds display objects from option structs and puts them in a parent group or on the stage. The
 * shape, image and text makers share adopt(), which sets the reference point and inserts the
 * object; groups and paragraphs go straight to the stage. Text is laid out at twice its size and
 * shown at half scale, a convention newText() and insert() must both keep.
 */
#include "QuarnelLib/Display.h"

#include "QuarnelLib/DisplayColors.h"
#include "QuarnelLib/TextExtensions.h"
#include "engine/ReferencePoint.h"

namespace game {

namespace {

// A key that does not parse means the centre.
engine::ReferencePoint pointOf(std::string_view key) {
  return engine::parseReferencePoint(key).value_or(engine::ReferencePoint::center);
}

void placeAt(engine::DisplayObject& object, double x, double y) {
  object.x = x;
  object.y = y;
}

}  // namespace

std::string_view alignmentKey(std::string_view align) {
  if (align == "left") return "cl";
  if (align == "right") return "cr";
  return "c";
}

// Fills lines greedily. With a width of 10 and the words the, quick, brown, fox it gives "the
// quick " and "brown fox ": 4 + 5 fits, 10 + 5 does not. The space after each word counts towards
// the next test, and lengths are in bytes.
std::vector<std::string> paragraphLines(std::string_view text, std::size_t charactersWide) {
  std::vector<std::string> lines;
  std::string current;
  for (const std::string& word : split(text)) {
    if (word == "\n") {
      lines.push_back(std::exchange(current, {}));
    } else if (current.size() + word.size() > charactersWide) {
      lines.push_back(std::exchange(current, word + " "));
    } else {
      current += word + " ";
    }
  }
  // Pushed even when empty, so the result has at least one line.
  lines.push_back(current);
  return lines;
}

void Display::adopt(const std::shared_ptr<engine::DisplayObject>& object, const Parent& parent,
                    std::string_view key) {
  object->setReferencePoint(pointOf(key));
  if (parent) {
    parent->insert(object);
  } else {
    parts_.stage.insert(object);
  }
}

std::shared_ptr<engine::Group> Display::newGroup(
    const std::vector<std::shared_ptr<engine::DisplayObject>>& children) {
  auto group = std::make_shared<engine::Group>();
  parts_.stage.insert(group);
  insert(*group, children);
  return group;
}

void Display::insert(engine::Group& group,
                     const std::vector<std::shared_ptr<engine::DisplayObject>>& objects,
                     InsertOptions options) {
  for (const auto& object : objects) {
    if (options.resetTransform) {
      placeAt(*object, 0, 0);
      object->rotation = 0;
      object->xScale = object->yScale = 1;
    }
    if (options.position) {
      group.insert(*options.position, object);
    } else {
      group.insert(object);
    }
    const bool holdsText =
        dynamic_cast<engine::Text*>(object.get()) || dynamic_cast<Paragraph*>(object.get());
    // The reset has just set the scale to 1, which would show text from newText() at twice its
    // size; without a reset the object keeps its scale.
    if (options.resetTransform && holdsText) object->xScale = object->yScale = 0.5;
  }
}

// The end points already place the line, so unlike the circle and the rectangles it gets no
// placeAt().
std::shared_ptr<engine::Line> Display::newLine(const LineOptions& params) {
  auto line = std::make_shared<engine::Line>(
      engine::Line::Options{.points = {{params.x1, params.y1}, {params.x2, params.y2}}});
  adopt(line, params.parent, params.key);
  return line;
}

std::shared_ptr<engine::Circle> Display::newCircle(const CircleOptions& params) {
  auto circle = std::make_shared<engine::Circle>(params.radius);
  adopt(circle, params.parent, params.key);
  // Placed once the reference point is set, an order newRoundedRect() shares and newImage()
  // reverses.
  placeAt(*circle, params.x, params.y);
  return circle;
}

std::shared_ptr<engine::Rect> Display::newRect(const RectOptions& params) {
  // A plain rectangle is a rounded one with radius 0, so a change to newRoundedRect() reaches
  // both.
  return newRoundedRect({.parent = params.parent,
                         .x = params.x,
                         .y = params.y,
                         .width = params.width,
                         .height = params.height,
                         .cornerRadius = 0,
                         .key = params.key});
}

std::shared_ptr<engine::Rect> Display::newRoundedRect(const RoundedRectOptions& params) {
  auto rect = std::make_shared<engine::Rect>(engine::Rect::Options{
      .width = params.width, .height = params.height, .cornerRadius = params.cornerRadius});
  adopt(rect, params.parent, params.key);
  placeAt(*rect, params.x, params.y);
  return rect;
}

// A null texture is reported on the printer and gives a null image, which newImage() and
// newImageRect() hand on; their callers must check for it.
std::shared_ptr<engine::Image> Display::imageOrApology(
    std::shared_ptr<const engine::Texture> texture, std::optional<double> width,
    std::optional<double> height) {
  if (texture)
    return std::make_shared<engine::Image>(
        engine::Image::Options{.texture = std::move(texture), .width = width, .height = height});
  parts_.printer.print(engine::Value(
      "\n\n\n\n\nMy deepest apologies, but there was a problem creating your display object... "
      "\n could you have mistyped your path?\n\n\n\n\n"));
  return nullptr;
}

std::shared_ptr<engine::Image> Display::newImage(const ImageOptions& params) {
  auto image = imageOrApology(parts_.textures.load(params.file), std::nullopt, std::nullopt);
  if (!image) return nullptr;
  // Half the size is added so that x and y can name the upper left corner: x = 10 and a width of
  // 64 give 42. A missing coordinate falls back on screenX or screenY.
  placeAt(*image, params.x.value_or(parts_.screen.screenX) + image->width() / 2,
          params.y.value_or(parts_.screen.screenY) + image->height() / 2);
  adopt(image, params.parent, params.key);
  return image;
}

std::shared_ptr<engine::Image> Display::newImageRect(const ImageRectOptions& params) {
  auto image =
      imageOrApology(parts_.textures.loadVariant(params.file), params.width, params.height);
  // The position is left alone here, so placing the image is up to the caller.
  if (image) adopt(image, params.parent, params.key);
  return image;
}

std::shared_ptr<engine::Text> Display::newText(const TextOptions& params) {
  const auto twice = [](std::optional<double> length) {
    return length ? std::optional(*length * 2) : std::nullopt;
  };
  // Size 20 and width 100 become font size 40 and wrap width 200, which the scale of 0.5 brings
  // back to 20 and 100. A height without a width is ignored.
  auto text = std::make_shared<engine::Text>(
      engine::Text::Options{.text = params.text,
                            .font = parts_.fonts.get(params.font, params.size * 2),
                            .wrapWidth = twice(params.width),
                            .boxHeight = params.width ? twice(params.height) : std::nullopt});
  adopt(text, params.parent, params.key);
  text->xScale = text->yScale = 0.5;
  placeAt(*text, params.x, params.y);
  return text;
}

std::shared_ptr<Paragraph> Display::newParagraph(std::string_view text, std::size_t charactersWide,
                                                 const ParagraphOptions& options) {
  const std::vector<std::string> lines = paragraphLines(text, charactersWide);
  std::string joined;
  for (const auto& line : lines) joined += line;
  auto paragraph = std::make_shared<Paragraph>(std::move(joined));
  parts_.stage.insert(paragraph);
  const std::string key(alignmentKey(options.align));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Lines hang below the paragraph's origin: size 20 with a lineHeight of 1.5 puts them at 30,
    // 60 and 90. They share x = 0, and the key decides which point of each line sits there.
    auto line = newText({.parent = paragraph,
                         .text = lines[i],
                         .x = 0,
                         .y = options.size * options.lineHeight * static_cast<double>(i + 1),
                         .font = options.font,
                         .size = options.size,
                         .key = key});
    if (!options.textColor) continue;
    if (const auto* hex = std::get_if<std::string>(&*options.textColor)) {
      setTextColor(*line, *hex);
    } else {
      setTextColor(*line, std::get<Rgba>(*options.textColor));
    }
  }
  return paragraph;
}

std::shared_ptr<Paragraph> Display::newParagraph(std::string_view text, std::size_t charactersWide,
                                                 double size) {
  return newParagraph(text, charactersWide, {.size = size});
}

}  // namespace game
