/*
 * Gathers the game's settings from several sources and can print them back as text. loadSettings()
 * first settles the resource folder, because "settings.json" is looked up there, then lays the
 * file over the defaults, and last applies the environment variables and the command line, so a
 * later source wins. The file goes through a table of fields built by fields(), where each entry
 * pairs a name with one function that checks and stores a JSON value and another that shows the
 * stored one. describeSettings() walks the same table, so a setting added there becomes both
 * readable from the file and printed.
 */
#include "engine/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SettingsFile.h"
#include "engine/JsonText.h"
#include "engine/RegularFile.h"
#include "engine/Resources.h"

namespace engine {

namespace {

using nlohmann::json;

/// Far above any settings file; a larger one is refused unread.
constexpr std::size_t maxSettingsFileBytes = std::size_t{1} << 20;

// One row of the settings table. `read` must leave the settings untouched when it returns false,
// since applySettingsText() then reports the value as ignored.
struct Field {
  const char* name;
  std::function<bool(const json&, Settings&)> read;  ///< false when the value has the wrong type
  std::function<std::string(const Settings&)> show;
};

// The two overloads let textField() show a member without knowing whether it is a string or a
// path.
std::string shown(const std::string& text) {
  return text;
}
std::string shown(const std::filesystem::path& path) {
  return path.string();
}

// Serves any member type that can be built from a std::string and has a shown() overload. An empty
// text is accepted and stored.
template <typename T>
Field textField(const char* name, T Settings::*member) {
  return {name,
          [member](const json& value, Settings& settings) {
            if (!value.is_string()) return false;
            settings.*member = T(value.get<std::string>());
            return true;
          },
          [member](const Settings& settings) { return shown(settings.*member); }};
}

// Accepts whole numbers from 1 to 100000, so 800 is stored while 0, 800.5 and "800" are refused.
Field sizeField(const char* name, int Settings::*member) {
  return {name,
          [member](const json& value, Settings& settings) {
            // The range is checked as long long before the narrowing to int. An unsigned value too
            // large for long long, such as 18446744073709551615, turns negative here (-1) and is
            // refused as well.
            if (!value.is_number_integer() || value.get<long long>() <= 0 ||
                value.get<long long>() > 100000)
              return false;
            settings.*member = value.get<int>();
            return true;
          },
          [member](const Settings& settings) { return std::to_string(settings.*member); }};
}

/// `access` is a generic lambda giving the Secret inside a (const or mutable) Settings.
template <typename Access>
Field secretField(const char* name, Access access) {
  return {name,
          [access](const json& value, Settings& settings) {
            if (!value.is_string()) return false;
            access(settings) = Secret(value.get<std::string>());
            return true;
          },
          [access](const Settings& settings) {
            // Tells only whether the secret is present, so the output of describeSettings() can be
            // printed without giving it away.
            return std::string(access(settings).empty() ? "(empty)" : "(set, hidden)");
          }};
}

/// An object of texts; its entries replace those of the same name and keep the others.
Field nameTableField(const char* name, NameTable Settings::*member) {
  return {name,
          [member](const json& value, Settings& settings) {
            // All entries are checked before the first is stored, so a table is taken whole or not
            // at all: {"a": "x", "b": 3} leaves even "a" as it was.
            if (!value.is_object()) return false;
            for (const auto& [key, text] : value.items())
              if (!text.is_string()) return false;
            for (const auto& [key, text] : value.items())
              (settings.*member)[key] = text.get<std::string>();
            return true;
          },
          [member](const Settings& settings) {
            std::string text;
            for (const auto& [key, entry] : settings.*member)
              text += (text.empty() ? "" : ", ") + key + " -> " + entry;
            return text;
          }};
}

/// An object of positive numbers; its entries replace those of the same name and keep the others.
Field scaleTableField(const char* name,
                      std::map<std::string, double, std::less<>> Settings::*member) {
  return {name,
          [member](const json& value, Settings& settings) {
            // Checked in full before anything is stored, as in nameTableField(). Writing the test
            // as !(scale > 0) refuses zero, negative numbers and NaN alike.
            if (!value.is_object()) return false;
            for (const auto& [key, scale] : value.items())
              if (!scale.is_number() || !(scale.get<double>() > 0)) return false;
            for (const auto& [key, scale] : value.items())
              (settings.*member)[key] = scale.get<double>();
            return true;
          },
          [member](const Settings& settings) {
            // An entry "title" of 1.5 shows as "title x 1.500000", since std::to_string prints six
            // decimals.
            std::string text;
            for (const auto& [key, scale] : settings.*member)
              text += (text.empty() ? "" : ", ") + key + " x " + std::to_string(scale);
            return text;
          }};
}

// The order here is the order in which describeSettings() prints. The resource folder has no row
// because it must be known before the file can be found. The secret rows use generic lambdas since
// the keys sit inside nested members, and `auto&` must bind to a mutable Settings for reading and
// a const one for showing.
std::vector<Field> fields() {
  return {
      textField("platformName", &Settings::platformName),
      textField("environment", &Settings::environment),
      textField("model", &Settings::model),
      sizeField("windowWidth", &Settings::windowWidth),
      sizeField("windowHeight", &Settings::windowHeight),
      textField("documentsFolder", &Settings::documentsFolder),
      secretField(
          "analyticsKeyIosTablet", [](auto& s) -> auto& { return s.analyticsKeys.iosTablet; }),
      secretField(
          "analyticsKeyIosPhone", [](auto& s) -> auto& { return s.analyticsKeys.iosPhone; }),
      secretField(
          "analyticsKeyAmazon", [](auto& s) -> auto& { return s.analyticsKeys.amazon; }),
      secretField(
          "analyticsKeyNook", [](auto& s) -> auto& { return s.analyticsKeys.nook; }),
      secretField(
          "analyticsKeyAndroid", [](auto& s) -> auto& { return s.analyticsKeys.android; }),
      secretField(
          "leaderboardProductKey", [](auto& s) -> auto& { return s.leaderboardProductKey; }),
      secretField(
          "leaderboardProductSecret", [](auto& s) -> auto& { return s.leaderboardProductSecret; }),
      textField("connectivityCheckAddress", &Settings::connectivityCheckAddress),
      textField("moreGamesHost", &Settings::moreGamesHost),
      {"moreGamesLinkHosts",
       [](const json& value, Settings& settings) {
         if (!value.is_array()) return false;
         for (const auto& host : value)
           if (!host.is_string()) return false;
         // Replaces the whole list, unlike the tables, whose entries are merged; an empty array
         // therefore clears it.
         settings.moreGamesLinkHosts = value.get<std::vector<std::string>>();
         return true;
       },
       [](const Settings& settings) {
         std::string text;
         for (const auto& host : settings.moreGamesLinkHosts)
           text += (text.empty() ? "" : ", ") + host;
         return text;
       }},
      textField("splashVariant", &Settings::splashVariant),
      nameTableField("fonts", &Settings::fonts),
      scaleTableField("fontScales", &Settings::fontScales),
      nameTableField("leaderboardTitles", &Settings::leaderboardTitles),
      textField("systemFont", &Settings::systemFont),
      textField("systemBoldFont", &Settings::systemBoldFont),
  };
}

// A file that is absent is normal and passes silently, while one that exists but cannot be read is
// logged. Either way the settings keep the values they came with.
void readSettingsFile(const Resources& resources, Settings& settings, const Log& log) {
  const std::optional<std::filesystem::path> path = resources.resolve("settings.json");
  if (!path) return;
  DocumentRead file = readRegularFile(*path, maxSettingsFileBytes);
  if (file.outcome == DocumentRead::Outcome::missing) return;
  if (file.outcome == DocumentRead::Outcome::unreadable) {
    log.write("settings file " + path->string() + " cannot be read (" + file.problem +
              "); the defaults stand");
    return;
  }
  applySettingsText(file.bytes, *path, settings, log);
}

/// Empty, with a message, when neither variable names an absolute folder: a relative one would
/// put the saves wherever the game happens to be started.
std::filesystem::path defaultDocumentsFolder(const Environment& environment, const Log& log) {
  // A relative XDG_DATA_HOME is passed over and HOME is tried next. With only HOME=/home/me set,
  // the result is /home/me/.local/share/zumbrel.
  auto dataHome = environment("XDG_DATA_HOME");
  if (dataHome && std::filesystem::path(*dataHome).is_absolute())
    return std::filesystem::path(*dataHome) / "zumbrel";
  auto home = environment("HOME");
  if (home && std::filesystem::path(*home).is_absolute())
    return std::filesystem::path(*home) / ".local" / "share" / "zumbrel";
  log.write(
      "neither XDG_DATA_HOME nor HOME names a folder, so nothing will be saved; "
      "--documents FOLDER or ZUMBREL_DOCUMENTS names one");
  return {};
}

// Treats a variable that is set but empty like one that is not set, so the next source gets its
// turn.
std::optional<std::filesystem::path> nonEmpty(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  return std::filesystem::path(*text);
}

}  // namespace

void applySettingsText(std::string_view text, const std::filesystem::path& path, Settings& settings,
                       const Log& log) {
  // Either a JsonProblem or the document. `document` below refers into this variable, so it must
  // live until the loop ends.
  auto parsed = parseJson(text);
  if (const auto* problem = std::get_if<JsonProblem>(&parsed)) {
    // Only the place is printed: the text there may be a secret.
    log.write("settings file " + path.string() + ", " + describe(*problem) +
              "; the defaults stand");
    return;
  }
  const json& document = std::get<json>(parsed);
  // Valid JSON may still be an array or a bare number, which has no names to look up.
  if (!document.is_object()) {
    log.write("settings file " + path.string() + ": must hold one object; the defaults stand");
    return;
  }
  const std::vector<Field> known = fields();
  // Each setting stands alone: one that is unknown or refused is logged, and the others still take
  // effect.
  for (const auto& [name, value] : document.items()) {
    // The init-capture gives the lambda an ordinary reference to the structured binding. The
    // comparison is between a std::string and a C string, so it goes by content.
    auto field = std::find_if(known.begin(), known.end(),
                              [&name = name](const Field& f) { return name == f.name; });
    if (field == known.end()) {
      log.write("settings file " + path.string() + ": unknown setting '" + name + "' ignored");
    } else if (!field->read(value, settings)) {
      log.write("settings file " + path.string() + ": setting '" + name +
                "' has the wrong type; ignored");
    }
  }
}

// A variable that is set but empty comes back as an empty string, not as nullopt; loadSettings()
// relies on the difference for ZUMBREL_DOCUMENTS.
Environment processEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    // getenv() needs a terminated string, which a string_view does not promise, hence the copy.
    // The result is copied too, because a later change to the environment may invalidate the
    // pointer.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

std::filesystem::path executableFolder(const char* argv0) {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  // Reached where the /proc link cannot be read; a relative argv0 is then resolved against the
  // current folder. The error_code overloads keep both lookups from throwing.
  if (error) self = std::filesystem::absolute(argv0 ? argv0 : "", error);
  return self.parent_path();
}

Settings loadSettings(const SettingsSources& sources) {
  const CommandLine& line = sources.commandLine;
  const Environment& environment = sources.environment;
  Settings settings;
  // The command line comes first, then a non-empty ZUMBREL_RESOURCES, then "res" beside the
  // executable.
  settings.resourceFolder = line.resources.value_or(
      nonEmpty(environment("ZUMBREL_RESOURCES")).value_or(sources.executableFolder / "res"));
  // Must run before the overrides below, or the file would overwrite them.
  readSettingsFile(Resources(settings.resourceFolder, sources.log), settings, sources.log);

  const std::optional<std::string> documentsVariable = environment("ZUMBREL_DOCUMENTS");
  // An empty ZUMBREL_DOCUMENTS stops the start instead of counting as unset, so saves don't
  // quietly go to another folder. A folder on the command line makes the variable irrelevant, and
  // then it isn't checked.
  if (!line.documents && documentsVariable && documentsVariable->empty())
    throw std::runtime_error("ZUMBREL_DOCUMENTS is set but empty: name a folder or unset it");
  if (auto documents = line.documents ? line.documents : nonEmpty(documentsVariable))
    settings.documentsFolder = *documents;
  // Worked out only when no source gave a folder, so the warning about missing variables appears
  // only when it matters. The result may still be empty.
  if (settings.documentsFolder.empty())
    settings.documentsFolder = defaultDocumentsFolder(environment, sources.log);
  if (line.simulator) settings.environment = "simulator";
  if (line.window) std::tie(settings.windowWidth, settings.windowHeight) = *line.window;
  return settings;
}

// Gives one "name: value" line per setting, with the resource folder first because it is not in
// the table.
std::string describeSettings(const Settings& settings) {
  std::string text = "resourceFolder: " + settings.resourceFolder.string() + "\n";
  for (const Field& field : fields())
    text += std::string(field.name) + ": " + field.show(settings) + "\n";
  return text;
}

}  // namespace engine
