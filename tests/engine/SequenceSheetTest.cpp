/*
 * Checks how a SequenceSheet turns its data into a sprite sheet and playable sets, and how it
 * gives them up again. A fake factory stands in for texture loading: it records what it was asked
 * to build and keeps each sheet, so the tests can follow load, repeated load, destroy and a failed
 * load through the disposal counts and the module's accessors.
 */
#include "engine/SequenceSheet.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace engine {
namespace {

using ::testing::ElementsAre;

class FakeSheet : public SpriteSheet {
 public:
  void dispose() override { ++disposals; }
  int disposals = 0;
};

class FakeFactory : public SpriteSheetFactory {
 public:
  std::shared_ptr<SpriteSheet> build(const std::string& textureFile,
                                     std::span<const SequenceFrame> frames) override {
    // Throws before anything is recorded, so a failed build leaves the earlier records as they
    // were.
    if (failing) throw std::runtime_error(textureFile + " cannot be read");
    texture = textureFile;
    frameNames.clear();
    for (const auto& f : frames) frameNames.push_back(f.name);
    // Holding a second reference keeps the sheet alive after the module drops it, so its disposal
    // count can still be read.
    built.push_back(std::make_shared<FakeSheet>());
    return built.back();
  }
  bool failing = false;
  std::string texture;
  std::vector<std::string> frameNames;
  std::vector<std::shared_ptr<FakeSheet>> built;
};

SequenceData sequence(std::string name, int start, int count, int loopCount, bool skip = false) {
  SequenceData s{.name = name, .startFrame = start, .frameCount = count, .loopCount = loopCount};
  for (int i = 1; i <= count; ++i) s.frames.push_back({.name = name + "-" + std::to_string(i)});
  s.skip = skip;
  return s;
}

// The start frames follow on from each other: frame 1, frames 2 to 4, then frame 5, which belongs
// to a skipped sequence.
SequenceSheetData sheetData() {
  return {.texture = "spritesAnimations.png",
          .sequences = {sequence("arm_side", 1, 1, 1), sequence("timeline_bee", 2, 3, 0),
                        sequence("unused", 5, 1, 1, true)}};
}

struct PlayTimeCase {
  int frameCount;
  double playTime;
};

class PlayTime : public ::testing::TestWithParam<PlayTimeCase> {};

// For example, 21 frames at 30 a second give 21 / 30 * 500 = 350. The tolerance covers expected
// values rounded to two decimals, such as 233.33.
TEST_P(PlayTime, IsFrameCountOverFrameRateTimes500) {
  EXPECT_NEAR(sequencePlayTime(GetParam().frameCount, 30), GetParam().playTime, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayTime,
                         ::testing::Values(PlayTimeCase{21, 350}, PlayTimeCase{14, 233.33},
                                           PlayTimeCase{20, 333.33}, PlayTimeCase{1, 16.67}));

TEST(SequenceSheet, LoadBuildsTheSheetFromAllFramesAndOneRecordPerSequence) {
  FakeFactory factory;
  SequenceSheet module(sheetData(), factory);
  EXPECT_EQ(module.sheet(), nullptr);
  EXPECT_EQ(module.setInfo(), nullptr);

  auto result = module.load();
  EXPECT_EQ(factory.texture, "spritesAnimations.png");
  EXPECT_THAT(factory.frameNames, ElementsAre("arm_side-1", "timeline_bee-1", "timeline_bee-2",
                                              "timeline_bee-3", "unused-1"));
  // The skipped sequence gets no set, yet its frame is still in the sheet and counted in the
  // shapes, giving 2 sets against 3 shapes.
  ASSERT_EQ(result.setInfo.size(), 2u);
  EXPECT_EQ(result.shapes.size(), 3u);
  const auto& bee = result.setInfo.at("timeline_bee");
  EXPECT_EQ(bee.set.sheet, result.sheet);
  EXPECT_EQ(bee.set.startFrame, 2);
  EXPECT_EQ(bee.set.frameCount, 3);
  EXPECT_EQ(bee.set.sequence.name, "timeline_bee");
  // 3 frames / 30 * 500 = 50.
  EXPECT_DOUBLE_EQ(bee.set.sequence.playTime, 50);
  EXPECT_EQ(bee.set.sequence.loopCount, 0);
  EXPECT_DOUBLE_EQ(bee.fpss, 0.03);
  EXPECT_EQ(result.setInfo.at("arm_side").set.sequence.loopCount, 1);
  EXPECT_EQ(module.sheet(), result.sheet);
  EXPECT_EQ(module.setInfo()->size(), 2u);
}

TEST(SequenceSheet, LoadDestroyLoadGivesANewSheetAndDestroyDisposesOnlyTheLatest) {
  FakeFactory factory;
  SequenceSheet module(sheetData(), factory);
  module.load();
  module.load();
  module.destroy();
  // The second load replaced the first sheet without disposing it, and destroy reaches only the
  // sheet held at that moment.
  EXPECT_EQ(factory.built[0]->disposals, 0);
  EXPECT_EQ(factory.built[1]->disposals, 1);
  EXPECT_EQ(module.sheet(), nullptr);
  EXPECT_EQ(module.setInfo(), nullptr);
  // With nothing loaded, destroy does nothing, so the count stays at 1.
  module.destroy();
  EXPECT_EQ(factory.built[1]->disposals, 1);

  auto again = module.load();
  EXPECT_EQ(again.sheet, factory.built[2]);
  EXPECT_EQ(again.setInfo.size(), 2u);
}

TEST(SequenceSheet, AnUnreadableTextureFailsLoadAndKeepsTheModuleAsItWas) {
  FakeFactory factory;
  SequenceSheet module(sheetData(), factory);
  auto first = module.load();
  factory.failing = true;
  EXPECT_THROW(module.load(), std::runtime_error);
  EXPECT_EQ(module.sheet(), first.sheet);
  EXPECT_EQ(module.setInfo()->size(), 2u);
}

}  // namespace
}  // namespace engine
