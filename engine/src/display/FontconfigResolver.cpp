/*
 * Finds the font file for a Fontconfig pattern using a configuration loaded once per resolver. The
 * pattern is parsed, completed with the configuration's rules and defaults, and matched; the
 * result counts only if it has the family that was asked for.
 */
#include <fontconfig/fontconfig.h>

#include <strings.h>

#include "engine/Fonts.h"

namespace engine {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// Compares with each family name of the font, as a font can carry several, ignoring ASCII case.
bool hasFamily(FcPattern* font, const char* family) {
  FcChar8* candidate = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &candidate) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(candidate), family) == 0) return true;
  return false;
}

}  // namespace

struct FontconfigResolver::Config {
  FcConfig* config = FcInitLoadConfigAndFonts();
  ~Config() { FcConfigDestroy(config); }
};

FontconfigResolver::FontconfigResolver() : config_(std::make_unique<Config>()) {}

FontconfigResolver::~FontconfigResolver() = default;

std::optional<std::string> FontconfigResolver::resolve(std::string_view pattern) const {
  if (!config_->config) return std::nullopt;
  const std::string text(pattern);
  PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())));
  if (!wanted) return std::nullopt;
  FcChar8* family = nullptr;
  // Copied before the substitution below, which can add other families to the pattern.
  const std::string requested =
      FcPatternGetString(wanted.get(), FC_FAMILY, 0, &family) == FcResultMatch
          ? reinterpret_cast<const char*>(family)
          : "";
  FcConfigSubstitute(config_->config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config_->config, wanted.get(), &result));
  // Fontconfig returns its closest font even when the family is not installed, so a different
  // family is treated as not found. A pattern without a family accepts whatever matched.
  if (!match || (!requested.empty() && !hasFamily(match.get(), requested.c_str())))
    return std::nullopt;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(file));
}

}  // namespace engine
