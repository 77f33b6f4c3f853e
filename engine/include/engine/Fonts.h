// Fonts: font names to font files, and text measuring with SDL2_ttf.
//
// The game names fonts by its own names; a table (from the settings) maps
// each onto a fontconfig pattern, and a FontResolver turns the pattern into a
// file. The empty name is the system font. A font whose family is not
// installed falls back to the system face with one message per name. A name
// may carry a scale, so a face wider than the game's own lettering is set
// smaller and takes the room the layouts give it. Sizes are content units;
// a Font measures at its size rounded to whole points.
// Needs no window. A Font keeps the TTF library open while it lives, so texts
// holding one may outlive Fonts; the resolver must outlive Fonts.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontResolver {
 public:
  virtual ~FontResolver() = default;
  /// The file of the best font for a pattern such as "Roboto Condensed:style=Medium",
  /// or nullopt when no installed font has the pattern's family.
  [[nodiscard]] virtual std::optional<std::string> resolve(std::string_view pattern) const = 0;
};

/// Resolves patterns with fontconfig's own configuration, made and freed with this object.
class FontconfigResolver final : public FontResolver {
 public:
  FontconfigResolver();
  ~FontconfigResolver() override;
  FontconfigResolver(const FontconfigResolver&) = delete;
  FontconfigResolver& operator=(const FontconfigResolver&) = delete;

  [[nodiscard]] std::optional<std::string> resolve(std::string_view pattern) const override;

 private:
  struct Config;
  std::unique_ptr<Config> config_;
};

struct FontTable {
  std::map<std::string, std::string, std::less<>> faces;  ///< game font name -> pattern
  std::string systemFace;                                 ///< the empty name, and the fallback
  /// game font name -> the share of the asked size its face is set at (1 when not listed)
  std::map<std::string, double, std::less<>> scales;
};

/// The font table of the settings, and that of the desktop defaults.
[[nodiscard]] FontTable fontTableOf(const Settings& settings);
[[nodiscard]] FontTable defaultFontTable();

/// Lines laid out in one font; sizes in content units.
struct TextLayout {
  std::vector<std::string> lines;
  double width = 0;
  double height = 0;
};

class Font {
 public:
  struct Session;
  Font(std::shared_ptr<Session> session, std::string file, double size, TTF_Font* ttfFont);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  [[nodiscard]] const std::string& file() const { return file_; }
  [[nodiscard]] double size() const { return size_; }
  /// Splits at line breaks and, with a wrap width, between words that would overflow it.
  [[nodiscard]] TextLayout layout(std::string_view text, std::optional<double> wrapWidth) const;
  /// The same layout, written over the given one: its lines' storage is reused, so laying out
  /// a text of like shape again allocates nothing.
  void layoutInto(std::string_view text, std::optional<double> wrapWidth, TextLayout& into) const;

 private:
  [[nodiscard]] double measureWidth(const std::string& line) const;

  std::shared_ptr<Session> session_;
  std::string file_;
  double size_;
  double unitsPerPoint_;
  TTF_Font* ttfFont_;
};

class Fonts {
 public:
  struct Options {
    FontTable table = defaultFontTable();
    Log log{};
  };

  Fonts(const FontResolver& resolver, Options options);

  /// The font of a game name at a size times the scale of the name's face (a fallback face is
  /// set at the size asked); null (with a message) when not even the fallback opens.
  std::shared_ptr<const Font> get(std::string_view name, double askedSize);

 private:
  struct Face {
    std::optional<std::string> file;  ///< none when not even the system face is installed
    double scale = 1;                 ///< the table's scale, for the name's own face only
  };
  const Face& faceFor(std::string_view name);

  const FontResolver& resolver_;
  FontTable table_;
  Log log_;
  std::shared_ptr<Font::Session> session_;
  std::map<std::string, Face, std::less<>> faces_;
  std::map<std::pair<std::string, double>, std::shared_ptr<const Font>> fonts_;
};

}  // namespace engine
