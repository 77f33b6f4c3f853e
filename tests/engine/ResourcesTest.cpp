/*
 * Checks which resource names are accepted, and that lookups, art modules and file tests all keep
 * to the resource folder. The first test works on names alone; the second uses a real folder with
 * a readable file just outside it.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/ArtData.h"
#include "engine/ResourceName.h"
#include "engine/Resources.h"

namespace engine {
namespace {

TEST(ResourcesTest, TheNameRuleAcceptsRelativePathsInsideTheFolderOnly) {
  const struct {
    std::string name;
    bool accepted;
  } cases[] = {
      {"png_a.png", true},
      {"splash/mp3_tavorinDing.mp3", true},
      {"spritesAnimations@2.json", true},
      {"a/b/c.json", true},
      {"..name.png", true},  // dots inside a part are a name, not a step up
      {"", false},
      {"/etc/passwd", false},
      {"../settings.json", false},
      {"splash/../../x", false},
      {"..", false},
      {".", false},
      {"./a.png", false},
      {"a//b.png", false},
      {"a/", false},
      {"a\\b.png", false},
      {std::string("a\0b", 3), false},
  };
  // This folder is never created: resolving a name joins paths without asking whether the file
  // exists. The name with a zero byte above is built with its length, because a plain literal
  // would end at the zero and become the acceptable "a".
  const Resources resources("/game/res");
  for (const auto& c : cases) {
    EXPECT_EQ(isResourceName(c.name), c.accepted) << c.name;
    EXPECT_EQ(resources.resolve(c.name).has_value(), c.accepted) << c.name;
  }
  EXPECT_EQ(resources.resolve("splash/mp3_tavorinDing.mp3"),
            std::filesystem::path("/game/res/splash/mp3_tavorinDing.mp3"));
}

TEST(ResourcesTest, ArtModulesAndFilesAreFoundUnderTheSameRule) {
  TempFolder folder;
  folder.write("title/logo.json", "{}");
  // One level above the resource folder "title", so a climbing name would find a real file; a
  // refusal cannot be mistaken for a missing one.
  folder.write("outside.json", "{}");
  std::vector<std::string> logged;
  Log log;
  auto routed = log.route([&logged](std::string_view line) { logged.emplace_back(line); });
  const Resources resources(folder.path() / "title", log);

  // Modules are asked for without the extension; ".json" is added before the lookup.
  EXPECT_EQ(resources.readArtModule("logo"), "{}");
  EXPECT_TRUE(resources.contains("logo.json"));
  EXPECT_FALSE(resources.contains("missing.json"));
  EXPECT_FALSE(resources.contains("../outside.json"));
  EXPECT_THROW((void)resources.readArtModule("../outside"), ArtDataError);
  EXPECT_THROW((void)resources.readArtModule("missing"), ArtDataError);
  // Opening a FIFO for reading normally waits for a writer, so the file type has to be found out
  // without a blocking open.
  ASSERT_EQ(::mkfifo((folder.path() / "title/fifo.json").c_str(), 0600), 0);
  try {
    (void)resources.readArtModule("fifo");  // must not block
    ADD_FAILURE() << "a FIFO was read";
  } catch (const ArtDataError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("fifo.json: cannot be read (it is not a "
                                                   "regular file)"));
  }
  EXPECT_FALSE(resources.resolve("../outside.json"));
  // The outside name was tried three times, but a single line is expected.
  EXPECT_EQ(logged, std::vector<std::string>{"refused resource name '../outside.json'"});
}

}  // namespace
}  // namespace engine
