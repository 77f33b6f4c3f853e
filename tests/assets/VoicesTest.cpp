#include "Voices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using soundgen::readVoiceLines;
using soundgen::VoiceStyle;

std::filesystem::path writeLines(const std::string& text) {
  const std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) /
      (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
       std::to_string(std::hash<std::string>{}(text)) + ".txt");
  std::ofstream(path) << text;
  return path;
}

TEST(VoiceLines, ReadsNameStyleAndTextTrimmed) {
  const auto lines = readVoiceLines(
      writeLines("# header | with | bars\n\n  sfx/a.mp3 |  fall | Whoa, no! Ugh.  \n"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].name, "sfx/a.mp3");
  EXPECT_EQ(lines[0].style, VoiceStyle::fall);
  EXPECT_EQ(lines[0].text, "Whoa, no! Ugh.");
}

TEST(VoiceLines, TextMayHoldBars) {
  EXPECT_EQ(readVoiceLines(writeLines("a.mp3 | chat | this | that\n"))[0].text, "this | that");
}

TEST(VoiceLines, RejectsMalformedLines) {
  for (const std::string line : {"a.mp3 | chat", "a.mp3 | shout | Hey!", "a.mp3 | chat |   "}) {
    EXPECT_THROW(readVoiceLines(writeLines(line + "\n")), std::runtime_error) << line;
  }
}

}  // namespace
