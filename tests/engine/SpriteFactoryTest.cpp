/*
 * Checks sprite factories, which make flipbooks and still items from a named sheet module.
 * Factories for the same module share one texture sheet, while each removes the objects it made
 * when it is disposed. Further tests check where an item lies around its registration point and
 * that its size on the stage stays the same whichever texture resolution the start-up scale
 * selects.
 */
#include "engine/SpriteFactory.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "AnimationFixture.h"
#include "engine/Flipbook.h"
#include "engine/SpriteSheets.h"

namespace engine {
namespace {

using namespace engine::testing;

using SpriteFactoryTest = AnimationFixture;

TEST_F(SpriteFactoryTest, FactoriesOfOneSheetShareItAndTheLastToLetGoDisposesIt) {
  auto bugs = player.spriteFactory("sheet");
  auto help = player.spriteFactory("sheet");
  ASSERT_EQ(bugs->sheet(), help->sheet());
  auto shared = std::dynamic_pointer_cast<TextureSheet>(bugs->sheet());
  auto bee = bugs->newFlipbook();
  auto other = help->newFlipbook();
  engine.stage().insert(bee);
  engine.stage().insert(other);
  bee->play("bee");
  other->play("bee");

  // Removes only the flipbook made by this factory; the sheet must survive because the other
  // factory still uses it.
  bugs->dispose();
  EXPECT_TRUE(bee->isRemoved());
  EXPECT_FALSE(other->isRemoved());
  EXPECT_FALSE(shared->isDisposed());
  EXPECT_EQ(help->newFlipbook()->numChildren(), 0u);
  stepFrames(1);
  EXPECT_EQ(other->frame(), 3);
  EXPECT_THROW(bugs->newFlipbook(), std::runtime_error);
  EXPECT_THROW(bugs->newItem("arm"), std::runtime_error);
  // A second dispose is accepted and must not throw.
  bugs->dispose();

  help->dispose();
  EXPECT_TRUE(other->isRemoved());
  EXPECT_TRUE(shared->isDisposed());
  // `shared` still holds the old sheet, so a new one cannot reuse its address and the comparison
  // is meaningful.
  EXPECT_NE(player.spriteFactory("sheet")->sheet(), shared);
}

TEST_F(SpriteFactoryTest, ItemsStandOnTheirRegistrationPointAtBaseSize) {
  auto item = player.spriteFactory("sheet")->newItem("arm");
  engine.stage().insert(item);
  // Source 12 x 22 with its registration point 3 pixels above the centre.
  Bounds box = item->contentBounds();
  EXPECT_DOUBLE_EQ(box.width(), 12);
  EXPECT_DOUBLE_EQ(box.height(), 22);
  // The centre lies 3 below the origin, so the top edge is at 3 - 22 / 2 = -8.
  EXPECT_DOUBLE_EQ(box.yMin, -8);
  EXPECT_THROW(player.spriteFactory("sheet")->newItem("wing"), std::runtime_error);
}

struct VariantCase {
  double pixelsPerUnit;
  const char* texture;
  double itemScale;
};

class SpriteFactoryVariants : public ::testing::TestWithParam<VariantCase> {};

TEST_P(SpriteFactoryVariants, TheStartUpScalePicksTheModuleAndItemsKeepTheirBaseSize) {
  // Declared before the engine and player, so the folder outlives both, and filled before anything
  // looks for a module in it.
  TextureFolder folder;
  writeSheetModules(folder);
  Engine engine(settingsAt(folder, GetParam().pixelsPerUnit));
  AnimationPlayer player(engine);

  auto sprites = player.spriteFactory("sheet");
  auto sheet = std::dynamic_pointer_cast<TextureSheet>(sprites->sheet());
  EXPECT_EQ(sheet->texture()->fileName(), GetParam().texture);
  auto item = sprites->newItem("arm");
  engine.stage().insert(item);
  // The item's scale follows the module chosen, not the start-up scale: at 3 pixels per unit the
  // "@2" texture is still drawn at 0.5, which brings the width back to 12.
  EXPECT_DOUBLE_EQ(item->child(0)->xScale, GetParam().itemScale);
  EXPECT_NEAR(item->contentBounds().width(), 12, 1e-9);
  EXPECT_NEAR(item->contentBounds().yMin, -8, 1e-9);
}

// The 1.5x module is missing from the folder, so that scale falls back to the base module.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteFactoryVariants,
                         ::testing::Values(VariantCase{1, "sheet.png", 1},
                                           VariantCase{1.5, "sheet.png", 1},
                                           VariantCase{2, "sheet@2.png", 0.5},
                                           VariantCase{3, "sheet@2.png", 0.5}));

}  // namespace
}  // namespace engine
