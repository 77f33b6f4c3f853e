/*
 * Checks that readVoiceLines() splits lines into name, style and text, and throws on malformed
 * ones.
 */
#include "Voices.h"

#include <gtest/gtest.h>

#include "TempTextFile.h"

#include <stdexcept>
#include <string>

namespace {

using soundgen::readVoiceLines;
using soundgen::VoiceStyle;

TEST(VoiceLines, ReadsNameStyleAndTextTrimmed) {
  const auto lines = readVoiceLines(
      writeTempTextFile("# header | with | bars\n\n  sfx/a.mp3 |  fall | Whoa, no! Ugh.  \n"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].name, "sfx/a.mp3");
  EXPECT_EQ(lines[0].style, VoiceStyle::fall);
  EXPECT_EQ(lines[0].text, "Whoa, no! Ugh.");
}

// Just the first two bars separate fields; later ones belong to the text.
TEST(VoiceLines, TextMayHoldBars) {
  EXPECT_EQ(readVoiceLines(writeTempTextFile("a.mp3 | chat | this | that\n"))[0].text,
            "this | that");
}

// The cases are a missing text field, an unknown style, and a text that is empty once trimmed.
TEST(VoiceLines, RejectsMalformedLines) {
  for (const std::string line : {"a.mp3 | chat", "a.mp3 | shout | Hey!", "a.mp3 | chat |   "}) {
    EXPECT_THROW(readVoiceLines(writeTempTextFile(line + "\n")), std::runtime_error) << line;
  }
}

}  // namespace
