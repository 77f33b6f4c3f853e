/*
 * Runs the sample entry module on stepped time with a scripted HTTP reply, and reads its progress
 * from the captured output and the stage. The first test depends on the order of its waits, since
 * each one stops just before or after an expected event.
 */
#include "QuarnelLib/sampleMain.h"

#include <gmock/gmock.h>

#include "LibraryFixture.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

engine::Settings simulatorWithCheck() {
  engine::Settings settings = simulatorSettings();
  settings.connectivityCheckAddress = "http://check.example/";
  return settings;
}

class SampleMainTest : public LibraryFixture {
 protected:
  SampleMainTest() : LibraryFixture(simulatorWithCheck()) {}
};

TEST_F(SampleMainTest, TheParagraphHelpTimersAndFallingShapesPlayOutInOrder) {
  const SampleEntryModule sample(*lib_);
  EXPECT_EQ(sample.paragraph()->x, 160);
  EXPECT_EQ(sample.paragraph()->y, 96);
  EXPECT_GT(sample.paragraph()->numChildren(), 1u);
  EXPECT_THAT(out_, HasSubstr("newParagraph"));

  runFor(510);
  EXPECT_THAT(out_, HasSubstr("Timer 1 activated!"));
  EXPECT_THAT(out_, Not(HasSubstr("Timer 2 activated!")));
  runFor(500);
  EXPECT_THAT(out_, HasSubstr("Timer 2 activated!"));

  // The count is also the index of the next child added, so child(before) below is the first
  // falling shape.
  const std::size_t before = engine_->stage().numChildren();
  runFor(500);
  EXPECT_EQ(engine_->stage().numChildren(), before + 2);
  // Stops at 6410 ms, just before the shapes land; the next 200 ms take them past the end.
  runFor(4900);
  EXPECT_THAT(out_, Not(HasSubstr("transition 1")));
  runFor(200);
  EXPECT_THAT(out_, HasSubstr("transition 1"));
  EXPECT_THAT(out_, HasSubstr("transition 2"));
  EXPECT_EQ(engine_->stage().child(before)->y, 460);
}

TEST_F(SampleMainTest, ItSaysWhetherTheInternetCanBeReached) {
  const SampleEntryModule sample(*lib_);
  http_.answer(0, {.status = 200});
  engine_->stepFrame();
  EXPECT_THAT(out_, HasSubstr("Congrats! You have a connection to the internet!"));
}

}  // namespace
}  // namespace game
