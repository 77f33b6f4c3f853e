/*
 * Checks how settings are built from layered sources: built-in defaults, then settings.json, then
 * environment variables, then command-line flags, where a later source overrides an earlier one.
 * The fixture gives each test a fresh folder with the program's layout and a map that stands in
 * for the process environment, so the real HOME and variables do not leak in. A test changes the
 * file or the map and then loads again, since a load reads both afresh. Bad file content is
 * expected to be reported on stderr while the defaults stand, whereas bad flags and an empty
 * documents folder throw. The last tests call the flag parser directly, without the fixture.
 */
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

class SettingsTest : public ::testing::Test {
 protected:
  // Writes to the place where the loader looks by default, res/settings.json below the
  // executable's folder. A second call replaces the earlier text, because the stream truncates the
  // file when it opens it.
  void writeSettings(const std::string& text) { folder_.write("bin/res/settings.json", text); }

  // Runs the whole path from flags to settings. A malformed flag therefore throws from here too,
  // before the file or the environment is looked at.
  Settings load(std::vector<std::string_view> arguments = {}) {
    return loadSettings(
        {.commandLine = parseCommandLine(arguments),
         .environment = [this](std::string_view name) -> std::optional<std::string> {
           // The lookup must keep an unset variable apart from one set to an empty text: the first
           // gives nullopt, the second a present but empty string. The test of the empty documents
           // folder depends on this difference.
           auto it = environment_.find(std::string(name));
           if (it == environment_.end()) return std::nullopt;
           return it->second;
         },
         .executableFolder = root_ / "bin"});
  }

  // Order matters for these members: root_ is initialised from folder_, and resources_ from root_,
  // so moving folder_ below them would read it before it is built.
  TempFolder folder_;
  fs::path root_ = folder_.path();
  fs::path resources_ = root_ / "bin" / "res";
  std::map<std::string, std::string> environment_{{"HOME", "/home/player"}};
};

// No settings.json exists here, so these values come from the defaults and from HOME in the map.
// Tests further down use "desktop" and 480 as the sign that a file or one of its values was not
// taken.
TEST_F(SettingsTest, DesktopProfileDefaults) {
  const Settings settings = load();
  EXPECT_EQ(settings.platformName, "android");
  EXPECT_EQ(settings.environment, "device");
  EXPECT_FALSE(settings.isSimulator());
  EXPECT_EQ(settings.model, "desktop");
  EXPECT_EQ(settings.windowWidth, 480);
  EXPECT_EQ(settings.windowHeight, 720);
  EXPECT_EQ(settings.resourceFolder, resources_);
  EXPECT_EQ(settings.documentsFolder, fs::path("/home/player/.local/share/zumbrel"));
  EXPECT_TRUE(settings.analyticsKeys.android.empty());
  EXPECT_TRUE(settings.connectivityCheckAddress.empty());
  EXPECT_EQ(settings.fonts.at("KingCoolKCPro"), "Bebas Neue:style=Bold");
  EXPECT_EQ(settings.systemFont, "DejaVu Sans");
}

TEST_F(SettingsTest, FileThenEnvironmentThenFlagsOverride) {
  // The fonts object names one face only. It is merged into the default table by key, so
  // KingCoolKCPro changes while PFDinTextCompPro-Regular keeps its default pattern.
  writeSettings(R"({"platformName": "iphone os", "windowWidth": 300, "windowHeight": 500,
                    "documentsFolder": "/from/file", "fonts": {"KingCoolKCPro": "Other"}})");
  Settings settings = load();
  EXPECT_EQ(settings.platformName, "iphone os");
  EXPECT_EQ(settings.windowWidth, 300);
  EXPECT_EQ(settings.documentsFolder, fs::path("/from/file"));
  EXPECT_EQ(settings.fonts.at("KingCoolKCPro"), "Other");
  EXPECT_EQ(settings.fonts.at("PFDinTextCompPro-Regular"), "Roboto Condensed");

  // The file still says /from/file, so this load shows the environment winning over it. The
  // variable stays set for the next load, where the flag has to win over both.
  environment_["ZUMBREL_DOCUMENTS"] = "/from/env";
  EXPECT_EQ(load().documentsFolder, fs::path("/from/env"));

  // The window flag replaces both sizes at once: "640x960" gives width 640 and height 960 over the
  // 300 and 500 in the file.
  settings = load({"--documents", "/from/flag", "--window", "640x960", "--simulator"});
  EXPECT_EQ(settings.documentsFolder, fs::path("/from/flag"));
  EXPECT_EQ(settings.windowWidth, 640);
  EXPECT_EQ(settings.windowHeight, 960);
  EXPECT_TRUE(settings.isSimulator());
}

TEST_F(SettingsTest, DocumentsFolderFollowsXdgDataHome) {
  // HOME is still set, so this also shows that an absolute XDG_DATA_HOME is preferred. The
  // program's own folder name is appended to it, whereas HOME first gets .local/share.
  environment_["XDG_DATA_HOME"] = "/data";
  EXPECT_EQ(load().documentsFolder, fs::path("/data/zumbrel"));
  environment_["XDG_DATA_HOME"] = "relative";  // not absolute: ignored, as XDG says
  EXPECT_EQ(load().documentsFolder, fs::path("/home/player/.local/share/zumbrel"));
}

TEST_F(SettingsTest, WithoutAHomeThereIsNoDocumentsFolderRatherThanTheWorkingFolder) {
  // The null entry stands for HOME not being set at all, as opposed to set to an empty or relative
  // path. The element type is spelled out because string literals and nullptr do not deduce to one
  // type.
  for (const char* home : std::initializer_list<const char*>{"", "relative", nullptr}) {
    // Assigning the whole map drops the HOME of the previous pass, which the unset case needs.
    environment_ = {{"XDG_DATA_HOME", "also/relative"}};
    if (home) environment_["HOME"] = home;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(load().documentsFolder, fs::path()) << (home ? home : "unset");
    EXPECT_THAT(
        ::testing::internal::GetCapturedStderr(),
        HasSubstr("neither XDG_DATA_HOME nor HOME names a folder, so nothing will be saved"));
  }
  // The map from the last pass still stands, with no HOME and a relative XDG_DATA_HOME. A folder
  // given by flag does not need either of them.
  EXPECT_EQ(load({"--documents", "/flag"}).documentsFolder, fs::path("/flag"));
}

TEST_F(SettingsTest, AnEmptyDocumentsFolderIsRefusedNotReplacedByTheDefault) {
  EXPECT_THROW((void)load({"--documents", ""}), std::runtime_error);
  environment_["ZUMBREL_DOCUMENTS"] = "";
  EXPECT_THROW((void)load(), std::runtime_error);
  // The empty variable is still set, yet nothing is thrown. The check applies to the value that
  // wins, so a good flag covers a bad variable.
  EXPECT_EQ(load({"--documents", "/flag"}).documentsFolder, fs::path("/flag"));
}

TEST_F(SettingsTest, ResourceFolderFromEnvironmentOrFlag) {
  environment_["ZUMBREL_RESOURCES"] = "/env/res";
  EXPECT_EQ(load().resourceFolder, fs::path("/env/res"));
  EXPECT_EQ(load({"--resources", "/flag/res"}).resourceFolder, fs::path("/flag/res"));
}

TEST_F(SettingsTest, UnparsableFileIsReportedWithItsLineAndTheDefaultsStand) {
  writeSettings("{\n  \"model\": \"tablet\",\n  \"analyticsKeyAndroid\": \"SECRETKEY1234\n}\n");
  ::testing::internal::CaptureStderr();
  const Settings settings = load();
  const std::string output = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(output, HasSubstr((resources_ / "settings.json").string()));
  EXPECT_THAT(output, HasSubstr("line 3"));
  // The broken text holds a key, so the message may give the place of the error but must not quote
  // the content.
  EXPECT_THAT(output, Not(HasSubstr("SECRETKEY")));
  EXPECT_EQ(settings.model, "desktop");
  EXPECT_TRUE(settings.analyticsKeys.android.empty());
}

TEST_F(SettingsTest, ANumberOutOfRangeAnywhereIsReportedWithItsPlaceAndTheDefaultsStand) {
  writeSettings("{\"model\": \"tablet\",\n \"unknown\": {\"deep\": [1, 1e999]}}\n");
  ::testing::internal::CaptureStderr();
  const Settings settings = load();
  const std::string output = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(output, HasSubstr((resources_ / "settings.json").string() +
                                ", line 2, column 26: a number is out of range"));
  EXPECT_EQ(settings.model, "desktop");
}

TEST_F(SettingsTest, ASettingsFileThatIsNoRegularFileIsReportedUnreadAndTheDefaultsStand) {
  // mkfifo does not create parent folders, and writeSettings, which would, is not used here.
  fs::create_directories(resources_);
  // Opening a FIFO for reading waits until a writer appears, and there is none. The loader must
  // look at the file type before opening, or this test hangs instead of failing.
  ASSERT_EQ(::mkfifo((resources_ / "settings.json").c_str(), 0600), 0);  // must not block
  ::testing::internal::CaptureStderr();
  const Settings settings = load();
  const std::string output = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(output, HasSubstr((resources_ / "settings.json").string() +
                                " cannot be read (it is not a regular file); the defaults stand"));
  EXPECT_EQ(settings.model, "desktop");
}

TEST_F(SettingsTest, UnknownOrMistypedSettingsAreReportedByNameAndIgnored) {
  // This file is valid JSON, so problems are handled one setting at a time: the misspelt name and
  // the text given as a width are skipped, and the good model after them still takes effect.
  writeSettings(R"({"modle": "x", "windowWidth": "wide", "model": "tablet"})");
  ::testing::internal::CaptureStderr();
  const Settings settings = load();
  const std::string output = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(output, HasSubstr("'modle'"));
  EXPECT_THAT(output, HasSubstr("'windowWidth'"));
  EXPECT_EQ(settings.windowWidth, 480);
  EXPECT_EQ(settings.model, "tablet");
}

TEST_F(SettingsTest, AFontScaleMustBeAPositiveNumber) {
  writeSettings(R"({"fontScales": {"PFDinTextCompPro-Regular": 0.9}})");
  Settings settings = load();
  EXPECT_DOUBLE_EQ(settings.fontScales.at("PFDinTextCompPro-Regular"), 0.9);
  EXPECT_DOUBLE_EQ(settings.fontScales.at("KingCoolKCPro"), 0.78) << "the others are kept";
  // Zero, a negative number and a text are each refused, and the default 0.78 returns because a
  // load starts from the defaults and not from the previous result.
  for (const char* bad :
       {R"({"fontScales": {"KingCoolKCPro": 0}})", R"({"fontScales": {"KingCoolKCPro": -1}})",
        R"({"fontScales": {"KingCoolKCPro": "small"}})"}) {
    writeSettings(bad);
    ::testing::internal::CaptureStderr();
    settings = load();
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("'fontScales'")) << bad;
    EXPECT_DOUBLE_EQ(settings.fontScales.at("KingCoolKCPro"), 0.78) << bad;
  }
}

TEST_F(SettingsTest, SecretsAreMaskedInTheSummary) {
  writeSettings(R"({"leaderboardProductSecret": "TopSecretValue", "analyticsKeyNook": "NOOKKEY",
                    "moreGamesHost": "games.example"})");
  const Settings settings = load();
  // Shows that the secret did arrive. Without this, the masking checks below would also pass for a
  // setting that was never read.
  EXPECT_EQ(settings.leaderboardProductSecret.reveal(), "TopSecretValue");
  const std::string summary = describeSettings(settings);
  EXPECT_THAT(summary, Not(HasSubstr("TopSecretValue")));
  EXPECT_THAT(summary, Not(HasSubstr("NOOKKEY")));
  EXPECT_THAT(summary, HasSubstr("leaderboardProductSecret: (set, hidden)"));
  // An empty secret is shown as empty rather than hidden, so the summary tells whether a key is
  // set without telling its value.
  EXPECT_THAT(summary, HasSubstr("leaderboardProductKey: (empty)"));
  EXPECT_THAT(summary, HasSubstr("moreGamesHost: games.example"));
}

TEST_F(SettingsTest, TheSplashVariantAndTheStoreHostsAreSettings) {
  EXPECT_EQ(load().splashVariant, "quarnel");
  writeSettings(
      R"({"splashVariant": "nestwick", "moreGamesLinkHosts": ["a.example", "b.example"]})");
  const Settings settings = load();
  EXPECT_EQ(settings.splashVariant, "nestwick");
  EXPECT_EQ(settings.moreGamesLinkHosts, (std::vector<std::string>{"a.example", "b.example"}));

  // One wrong element refuses the whole list: a.example is dropped along with the 7, and the
  // result is the empty default, not a shortened list.
  writeSettings(R"({"moreGamesLinkHosts": ["a.example", 7]})");
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(load().moreGamesLinkHosts.empty());
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("'moreGamesLinkHosts'"));
}

TEST(CommandLineTest, KnownFlags) {
  const std::vector<std::string_view> arguments{"--headless", "--frames", "90"};
  const CommandLine line = parseCommandLine(arguments);
  EXPECT_TRUE(line.headless);
  EXPECT_EQ(line.frames, 90);
  EXPECT_FALSE(line.simulator);
}

TEST(CommandLineTest, UnknownOrMalformedFlagsAreErrors) {
  // These cover an unknown flag, missing values, a frame count that is no number or is negative, a
  // size without a height, a zero width, and a word without its dashes, which is not accepted as a
  // positional argument.
  const std::vector<std::vector<std::string_view>> bad{
      {"--fullscreen"},    {"--frames"},          {"--frames", "ten"}, {"--frames", "-1"},
      {"--window", "480"}, {"--window", "0x720"}, {"--documents"},     {"headless"}};
  for (const auto& arguments : bad)
    EXPECT_THROW((void)parseCommandLine(arguments), std::runtime_error) << arguments[0];
}

}  // namespace
}  // namespace engine
