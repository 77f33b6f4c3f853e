/*
 * Turns font names into open SDL_ttf fonts, and measures and wraps text with them. A name goes
 * through faceFor(), which settles its file and scale once, and then get() opens that file and
 * keeps one Font for each file and size. SDL_ttf is asked for whole point sizes, so a Font scales
 * what it measures back to the size wanted. Each Font shares the Session, so SDL_ttf shuts down
 * only after the last font has closed.
 */
#include "engine/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

struct Font::Session {
  explicit Session(const Log& log) {
    if (TTF_Init() != 0) log.write(std::string("Fonts: cannot start SDL_ttf: ") + TTF_GetError());
  }
  ~Session() { TTF_Quit(); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};

FontTable fontTableOf(const Settings& settings) {
  return {
      .faces = settings.fonts, .systemFace = settings.systemFont, .scales = settings.fontScales};
}

FontTable defaultFontTable() {
  return fontTableOf(Settings{});
}

// The divisor must match the size that get() opens: a size of 12.4 opens at 12 points and scales
// measures by 12.4 / 12, and a size of 0.3 opens at 1 point and scales by 0.3.
Font::Font(std::shared_ptr<Session> session, std::string file, double size, TTF_Font* ttfFont)
    : session_(std::move(session)),
      file_(std::move(file)),
      size_(size),
      unitsPerPoint_(size / std::max(1L, std::lround(size))),
      ttfFont_(ttfFont) {}

Font::~Font() {
  TTF_CloseFont(ttfFont_);
}

double Font::measureWidth(const std::string& line) const {
  if (line.empty()) return 0;
  int width = 0, height = 0;
  TTF_SizeUTF8(ttfFont_, line.c_str(), &width, &height);
  return width * unitsPerPoint_;
}

TextLayout Font::layout(std::string_view text, std::optional<double> wrapWidth) const {
  TextLayout out;
  layoutInto(text, wrapWidth, out);
  return out;
}

// Breaks at each newline, then greedily at spaces. A word wider than wrapWidth stays whole on its
// own line, and spaces that lead a paragraph are dropped because an empty line is assigned over.
// Strings already in the layout are reused.
void Font::layoutInto(std::string_view text, std::optional<double> wrapWidth,
                      TextLayout& into) const {
  std::size_t lineCount = 0;
  const auto nextLine = [&into, &lineCount]() -> std::string& {
    if (lineCount == into.lines.size()) into.lines.emplace_back();
    std::string& line = into.lines[lineCount++];
    line.clear();
    return line;
  };
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view paragraph = text.substr(start, end - start);
    std::string* line = &nextLine();
    // The <= lets an empty paragraph run once, so a blank line is kept.
    for (std::size_t wordStart = 0; wordStart <= paragraph.size();) {
      const std::size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
      const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
      if (line->empty()) {
        line->assign(word);
      } else {
        // The line with the word is measured in place and cut back when it overflows.
        const std::size_t kept = line->size();
        line->push_back(' ');
        line->append(word);
        if (wrapWidth && measureWidth(*line) > *wrapWidth) {
          line->resize(kept);
          // nextLine() may move the vector's strings, so the old pointer must not be used after
          // it.
          line = &nextLine();
          line->assign(word);
        }
      }
      wordStart = wordEnd + 1;
    }
    // A text that ends in a newline gets a last empty line, and an empty text gets one line, so
    // lineCount - 1 below cannot wrap.
    if (end >= text.size()) break;
    start = end + 1;
  }
  into.lines.resize(lineCount);
  into.width = 0;
  for (const auto& line : into.lines) into.width = std::max(into.width, measureWidth(line));
  // The wrap width is reported even when the lines are narrower or one long word is wider.
  if (wrapWidth) into.width = *wrapWidth;
  const double lineHeight = TTF_FontHeight(ttfFont_) * unitsPerPoint_;
  const double lineSkip = TTF_FontLineSkip(ttfFont_) * unitsPerPoint_;
  into.height = lineHeight + lineSkip * static_cast<double>(lineCount - 1);
}

Fonts::Fonts(const FontResolver& resolver, Options options)
    : resolver_(resolver),
      table_(std::move(options.table)),
      log_(std::move(options.log)),
      session_(std::make_shared<Font::Session>(log_)) {}

// The result is cached even when no file was found, so a missing font is logged once per name. The
// fallback face does not take the scale set for the missing name.
const Fonts::Face& Fonts::faceFor(std::string_view name) {
  if (auto it = faces_.find(name); it != faces_.end()) return it->second;
  const auto face = table_.faces.find(name);
  const std::string pattern = name.empty()                 ? table_.systemFace
                              : face != table_.faces.end() ? face->second
                                                           : std::string(name);
  Face found{.file = resolver_.resolve(pattern)};
  if (found.file) {
    const auto scale = table_.scales.find(name);
    if (scale != table_.scales.end()) found.scale = scale->second;
  } else {
    log_.write("Fonts: no font \"" + std::string(name) + "\" (" + pattern +
               ") is installed; using " + table_.systemFace);
    found.file = resolver_.resolve(table_.systemFace);
  }
  return faces_.emplace(std::string(name), std::move(found)).first->second;
}

std::shared_ptr<const Font> Fonts::get(std::string_view name, double askedSize) {
  const Face& face = faceFor(name);
  if (!face.file) return nullptr;
  const std::string& file = *face.file;
  const double size = askedSize * face.scale;
  // The key holds the unrounded size: 12.2 and 12.4 both open at 12 points but need different
  // scaling. Names that lead to the same file and size share one font.
  const auto key = std::make_pair(file, size);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* opened = TTF_OpenFont(file.c_str(), static_cast<int>(std::max(1L, std::lround(size))));
  if (!opened) {
    log_.write("Fonts: cannot open " + file + ": " + TTF_GetError());
    return nullptr;
  }
  auto font = std::make_shared<const Font>(session_, file, size, opened);
  fonts_[key] = font;
  return font;
}

}  // namespace engine
