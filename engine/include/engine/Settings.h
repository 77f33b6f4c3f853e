// Settings: the desktop build's profile, read once at start-up.
//
// Each value comes from the first of: a command-line flag, an environment
// variable, "settings.json" in the resource folder, the default here. Only
// the folders have flags and variables: --resources / ZUMBREL_RESOURCES (the
// resource folder, default "res" next to the executable) and --documents /
// ZUMBREL_DOCUMENTS (the documents folder, default $XDG_DATA_HOME/zumbrel,
// else ~/.local/share/zumbrel; an empty flag or variable is refused, and with
// neither variable naming an absolute folder there is none: the documents
// folder is empty and nothing is saved). A settings file that does not parse is
// reported with its path and line and the defaults stand; an unknown setting
// or one of the wrong type is reported by name and ignored. Secrets are held
// in Secret, which never prints: describeSettings() masks them.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

/// A value that must never be printed, logged or written; only the service it is for reads it.
class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string value) : value_(std::move(value)) {}

  [[nodiscard]] const std::string& reveal() const { return value_; }
  [[nodiscard]] bool empty() const { return value_.empty(); }

 private:
  std::string value_;
};

struct AnalyticsKeys {
  Secret iosTablet;
  Secret iosPhone;
  Secret amazon;
  Secret nook;
  Secret android;
};

/// Names to texts, in name order.
using NameTable = std::map<std::string, std::string, std::less<>>;

struct Settings {
  std::string platformName = "android";  ///< "iphone os" selects the iOS behaviour
  std::string environment = "device";    ///< "simulator" with --simulator
  std::string model = "desktop";
  int windowWidth = 480;
  int windowHeight = 720;
  std::filesystem::path resourceFolder;
  std::filesystem::path documentsFolder;  ///< empty: there is none, and nothing is saved
  AnalyticsKeys analyticsKeys;
  Secret leaderboardProductKey;
  Secret leaderboardProductSecret;
  std::string connectivityCheckAddress;
  std::string moreGamesHost;
  /// The host names of the stores and the affiliate-link network that the more-games page
  /// may send the player to in the browser.
  std::vector<std::string> moreGamesLinkHosts;
  /// The co-maker's splash: "quarnel", or "nestwick".
  std::string splashVariant = "quarnel";
  /// The game's leaderboard identifiers and the titles the desktop's dashboard shows for them.
  NameTable leaderboardTitles = {
      {"3812932", "Distance"},
      {"4126896", "Bugs Squished"},
      {"mosquitoDistance", "Distance"},
      {"mosquitoBugsSquished", "Bugs Squished"},
  };
  /// The game's font names and the installed fonts (fontconfig names) that stand for them.
  NameTable fonts = {
      {"PFDinTextCompPro-Regular", "Roboto Condensed"},
      {"PFDinTextCompPro-Medium", "Roboto Condensed:style=Medium"},
      {"KingCoolKCPro", "Bebas Neue:style=Bold"},
  };
  /// The share of the game's text size at which a face is set, for a font whose installed
  /// face runs wider than the lettering the screens were laid out for; 1 when not listed.
  std::map<std::string, double, std::less<>> fontScales = {{"KingCoolKCPro", 0.78}};
  std::string systemFont = "DejaVu Sans";
  std::string systemBoldFont = "DejaVu Sans:style=Bold";  ///< a fontconfig pattern

  [[nodiscard]] bool isSimulator() const { return environment == "simulator"; }
};

struct CommandLine {
  bool headless = false;
  int frames = 0;  ///< headless only: frames to run before exiting
  bool simulator = false;
  std::optional<std::pair<int, int>> window;
  std::optional<std::filesystem::path> documents;
  std::optional<std::filesystem::path> resources;
};

/// The arguments after the program name. Throws std::runtime_error naming an unknown or
/// malformed flag.
[[nodiscard]] CommandLine parseCommandLine(std::span<const std::string_view> arguments);

/// Looks up an environment variable; nullopt when it is not set.
using Environment = std::function<std::optional<std::string>(std::string_view)>;
[[nodiscard]] Environment processEnvironment();

/// The folder of the running executable, found from /proc/self/exe or else argv[0].
[[nodiscard]] std::filesystem::path executableFolder(const char* argv0);

struct SettingsSources {
  CommandLine commandLine;
  Environment environment;
  std::filesystem::path executableFolder;
  Log log{};  ///< where a bad settings file or a missing documents folder is reported
};

/// Throws std::runtime_error when ZUMBREL_DOCUMENTS is set but empty (and no flag overrides it).
[[nodiscard]] Settings loadSettings(const SettingsSources& sources);

/// One "name: value" line per setting, secrets shown only as set or empty.
[[nodiscard]] std::string describeSettings(const Settings& settings);

}  // namespace engine
