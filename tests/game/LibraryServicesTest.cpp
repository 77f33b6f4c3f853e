/*
 * Covers library services that need little set-up: work queued until a connectivity answer,
 * platform flags and file suffixes, help text, and the variables present once the library is
 * built. Each test makes its own objects and console text goes to a local string, so no results
 * pass from one test to the next.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "QuarnelLib/Connectivity.h"
#include "QuarnelLib/Help.h"
#include "QuarnelLib/Platform.h"
#include "QuarnelLib/QuarnelLib.h"

namespace game {
namespace {

using engine::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Calls = std::vector<std::string>;

TEST(Connectivity, QueuedPairsRunLastFirstWhenTheAnswerComes) {
  Connectivity connectivity;
  Calls calls;
  for (std::string name : {"1", "2", "3"}) {
    // The name is captured by value because the loop variable is gone by the time the queued
    // functions run. The result is nullopt while no answer is known.
    EXPECT_EQ(connectivity.executeIfInternet([&, name] { calls.push_back("on " + name); },
                                             [&, name] { calls.push_back("off " + name); }),
              std::nullopt);
  }
  EXPECT_TRUE(calls.empty());
  connectivity.answer(true);
  EXPECT_THAT(calls, ElementsAre("on 3", "on 2", "on 1"));
  EXPECT_EQ(connectivity.internet(), true);
}

TEST(Connectivity, AfterAFailedRequestTheSecondFunctionRunsAtOnce) {
  Connectivity connectivity;
  connectivity.answer(false);
  Calls calls;
  EXPECT_EQ(connectivity.executeIfInternet([&] { calls.push_back("on"); },
                                           [&] { calls.push_back("off"); }),
            false);
  // Empty functions are accepted and the answer is still returned, so the list keeps the single
  // off from the call before.
  EXPECT_EQ(connectivity.executeIfInternet({}, {}), false);
  EXPECT_THAT(calls, ElementsAre("off"));
}

TEST(Platform, FlagsAndFileNames) {
  const Platform ios = Platform::fromName("iPhone OS");
  EXPECT_EQ(ios.name, "iphone os");
  EXPECT_TRUE(ios.ios);
  EXPECT_FALSE(ios.android);
  const Platform android = Platform::fromName("Android");
  const Platform mac = Platform::fromName("Mac OS X");
  EXPECT_TRUE(mac.mac);
  EXPECT_FALSE(Platform::fromName("linux").win);

  EXPECT_EQ(crossPlatformFilename(ios, "music", ".m4a", ".ogg"), "music.m4a");
  EXPECT_EQ(crossPlatformFilename(android, "music", ".m4a", ".ogg"), "music.ogg");
  // Mac takes the second suffix, as Android does; of these three, iOS alone takes the first.
  EXPECT_EQ(crossPlatformFilename(mac, "music", ".m4a", ".ogg"), "music.ogg");
  auto message = [&](std::optional<std::string_view> i, std::optional<std::string_view> a) {
    try {
      (void)crossPlatformFilename(ios, "music", i, a);
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    // Reached when nothing was thrown; the empty string then fails the comparison with the
    // expected message.
    return std::string();
  };
  EXPECT_EQ(message({}, {}), "You must supply a suffix for both iOS and Android");
  EXPECT_EQ(message({}, ".ogg"), "You must supply a suffix for iOS");
  EXPECT_EQ(message(".m4a", {}), "You must supply a suffix for Android");
}

TEST(Help, PrintsToTheConsoleEvenOnADevice) {
  std::string out;
  Printer printer({.simulator = false, .console = [&](std::string_view t) { out += t; }});
  help(printer, "split");
  EXPECT_THAT(out, HasSubstr("split("));
  out.clear();
  // An unknown topic still prints text, and the clear above ensures that the match comes from this
  // call.
  help(printer, "nothing");
  EXPECT_THAT(out, HasSubstr("setVar"));
  out.clear();
  help(printer);
  listFeatures(printer);
  // The string holds the output of both calls above, so either one may supply the match.
  EXPECT_THAT(out, HasSubstr("data file"));
}

TEST(QuarnelLib, LoadingSetsTheInitialVariablesAndRegistersDebugVariables) {
  engine::Engine engine;
  engine::FakeHttpClient http;
  RecordingBrowser browser;
  // Declared after the engine, HTTP client and browser it is given, so it is destroyed before
  // them.
  QuarnelLib library({.engine = engine, .http = http, .browser = browser, .randomSeed = 42});
  EXPECT_EQ(library.registry.getVar("volume"), Value(1));
  EXPECT_EQ(library.registry.getVar("sfx"), Value(true));
  EXPECT_EQ(library.registry.getVar("music"), Value(true));
  EXPECT_TRUE(library.registry.data().empty());
  EXPECT_TRUE(library.platform.android);

  library.debugVars.DebugVar("debugTime", {.min = 1000, .max = 10000}, 1000, "Debug Timer");
  EXPECT_EQ(library.registry.getVar("debugTime"), Value(1000));
  ASSERT_EQ(library.debugVars.variables().size(), 1u);
  // The unit is a hundredth of the range: (10000 - 1000) / 100 = 90.
  EXPECT_EQ(library.debugVars.variables()[0].unit, 90);
}

}  // namespace
}  // namespace game
