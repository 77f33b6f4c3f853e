/*
 * Feeds small temporary files to readSoundList() to fix which lines it accepts, which it skips and
 * which make it throw.
 */
#include "SoundList.h"

#include <gtest/gtest.h>

#include "TempTextFile.h"

#include <stdexcept>
#include <string>

namespace {

using soundgen::readSoundList;
using soundgen::SoundKind;

TEST(SoundList, ReadsKindsAndNamesSkippingCommentsAndBlankLines) {
  const auto entries = readSoundList(writeTempTextFile(
      "# the list\n\nmusic a.mp3\nloop b.mp3\neffect dir/c.mp3\nvoice sfx/d.mp3\n"));
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].kind, SoundKind::music);
  EXPECT_EQ(entries[1].kind, SoundKind::loop);
  EXPECT_EQ(entries[2].kind, SoundKind::effect);
  EXPECT_EQ(entries[2].name, "dir/c.mp3");
  EXPECT_EQ(entries[3].kind, SoundKind::voice);
}

TEST(SoundList, RejectsMalformedAndUnsafeLines) {
  // Covers an unknown kind, a missing name, a surplus word, and paths that are absolute or contain
  // dot segments. Each line gets its own file, so one rejection cannot mask another.
  for (const std::string line : {"noise a.mp3", "effect", "effect a.mp3 extra", "effect ../a.mp3",
                                 "effect sfx/../../a.mp3", "effect /tmp/a.mp3", "effect ./a.mp3"}) {
    EXPECT_THROW(readSoundList(writeTempTextFile(line + "\n")), std::runtime_error) << line;
  }
}

// The kinds differ on purpose: the name alone decides what counts as a duplicate.
TEST(SoundList, RejectsANameListedTwice) {
  EXPECT_THROW(readSoundList(writeTempTextFile("effect a.mp3\nvoice a.mp3\n")), std::runtime_error);
}

TEST(SoundList, MissingFileIsAnError) {
  EXPECT_THROW(readSoundList("/nonexistent/sounds.txt"), std::runtime_error);
}

}  // namespace
