/*
 * Checks how exported frame records become drawable frames and how a factory binds them to a
 * texture. The first test converts single records with spriteFrameOf and compares the results
 * field by field. The other two build sheets through Textures from a temporary folder, one with a
 * PNG in it and one without. Folder, Textures and factory are built in that order, since each is
 * handed the one before.
 */
#include "engine/SpriteSheets.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "TextureFixture.h"
#include "engine/Textures.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

void expectFrame(const SpriteFrame& f, const SpriteFrame& expected) {
  EXPECT_EQ(f.sourceX, expected.sourceX);
  EXPECT_EQ(f.sourceY, expected.sourceY);
  EXPECT_EQ(f.sourceWidth, expected.sourceWidth);
  EXPECT_EQ(f.sourceHeight, expected.sourceHeight);
  EXPECT_DOUBLE_EQ(f.untrimmedWidth, expected.untrimmedWidth);
  EXPECT_DOUBLE_EQ(f.untrimmedHeight, expected.untrimmedHeight);
  EXPECT_DOUBLE_EQ(f.trimX, expected.trimX);
  EXPECT_DOUBLE_EQ(f.trimY, expected.trimY);
}

TEST(SpriteSheets, FramesAreDrawnAtTheirSourceSizeWithTheImageAtItsTrimOffset) {
  // The expected values read source rectangle, untrimmed size, trim offset: textureRect gives 10,
  // 20, 30, 40, spriteSourceSize gives 36 by 48 and spriteColorRect gives 3, 4.
  expectFrame(spriteFrameOf(SequenceFrame{.spriteColorRect = {3, 4},
                                          .textureRect = {10, 20, 30, 40},
                                          .spriteSourceSize = {36, 48},
                                          .spriteTrimmed = true}),
              {10, 20, 30, 40, 36, 48, 3, 4});
  // An untrimmed frame of a scaled export whose image is a pixel short keeps its centre.
  expectFrame(spriteFrameOf(SequenceFrame{.spriteColorRect = {1, 0},
                                          .textureRect = {0, 0, 21, 22},
                                          .spriteSourceSize = {22, 22},
                                          .spriteTrimmed = false}),
              {0, 0, 21, 22, 22, 22, 1, 0});
  expectFrame(spriteFrameOf(FrameListFrame{.spriteColorRect = {0, 0, 5, 6},
                                           .textureRect = {7, 8, 5, 6},
                                           .spriteSourceSize = {5, 6}}),
              {7, 8, 5, 6, 5, 6, 0, 0});
  // A frame stored turned in the texture is refused with an error.
  EXPECT_THROW((void)spriteFrameOf(FrameListFrame{.name = "turned.png", .textureRotated = true}),
               std::runtime_error);
}

TEST(SpriteSheets, AFactoryCutsTheTextureIntoFramesNumberedFromOne) {
  TextureFolder folder;
  folder.writePng("strip.png", 30, 10);
  Textures textures({.resources = Resources(folder.path())});
  TextureSheetFactory factory(textures);
  // Two 10-pixel frames leave the last third of the 30-pixel strip unused, so frame(3) must throw
  // because of the frame list, not the texture's width.
  const SequenceFrame frames[] = {{.name = "a-1", .textureRect = {0, 0, 10, 10}},
                                  {.name = "a-2", .textureRect = {10, 0, 10, 10}}};
  auto sheet = std::dynamic_pointer_cast<TextureSheet>(factory.build("strip.png", frames));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->frameCount(), 2);
  EXPECT_EQ(sheet->frame(2).sourceX, 10);
  EXPECT_EQ(sheet->texture()->width(), 30);
  EXPECT_THROW((void)sheet->frame(3), std::runtime_error);
  EXPECT_THROW((void)sheet->frame(0), std::runtime_error);

  // Frame 1 is in range, so its throw below can come only from disposal.
  sheet->dispose();
  EXPECT_TRUE(sheet->isDisposed());
  EXPECT_THROW((void)sheet->frame(1), std::runtime_error);
  EXPECT_THROW((void)sheet->texture(), std::runtime_error);
}

TEST(SpriteSheets, AnUnreadableTextureFailsTheBuild) {
  TextureFolder folder;
  Textures textures({.resources = Resources(folder.path())});
  TextureSheetFactory factory(textures);
  try {
    factory.buildFrameList("spritesBg.png", {});
    // Reached only if the build returns normally; otherwise the error has to name the file that
    // could not be read.
    FAIL() << "a missing texture built a sheet";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("spritesBg.png"));
  }
}

}  // namespace
}  // namespace engine
