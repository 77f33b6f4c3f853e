// The SDL backend off screen under an Engine on the fake clock: a frame is drawn and presented
// when what it draws differs from the frame drawn last, or when asked to; an unchanged frame is
// neither drawn nor presented. (Every SDL event asks for it: see the SDL input's tests.)
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/SdlBackend.h"
#include "engine/Shapes.h"
#include "engine/Text.h"

namespace engine {
namespace {

std::shared_ptr<const Texture> plainTexture(std::uint64_t id, Color color) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
  return std::make_shared<Texture>(id, "plain" + std::to_string(id), surface);
}

class SdlBackendTest : public ::testing::Test {
 protected:
  SdlBackendTest() {
    engine.stage().insert(rect);
    rect->x = 100;
    rect->y = 100;
    engine.stage().insert(text);
    text->y = 300;
    engine.stage().insert(image);
    image->y = 400;
  }

  /// Runs one frame and tells whether it reached the screen.
  bool frameShown() {
    engine.stepFrame();
    return backend.present();
  }

  SdlBackend backend{{.window = false, .width = 320, .height = 480}};
  Engine engine{{}, backend.takeEngineBackends()};
  std::shared_ptr<Rect> rect = std::make_shared<Rect>(Rect::Options{.width = 20, .height = 20});
  std::shared_ptr<Text> text =
      std::make_shared<Text>(Text::Options{.text = "12", .font = engine.fonts().get("", 20)});
  std::shared_ptr<Image> image =
      std::make_shared<Image>(Image::Options{.texture = plainTexture(1, {255, 0, 0, 255})});
};

TEST_F(SdlBackendTest, EveryChangeOnScreenIsDrawnInTheNextFrameAndAnUnchangedFrameIsSkipped) {
  ASSERT_TRUE(frameShown());
  ASSERT_FALSE(frameShown());
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a property", [this] { rect->alpha = 0.5; }},
      {"a colour",
       [this] {
         rect->setFillColor({0, 0, 255, 255});
       }},
      {"hidden", [this] { rect->isVisible = false; }},
      {"the text, in a box of the same size", [this] { text->setText("21"); }},
      {"another text in the old one's place",
       [this] {
         text->removeSelf();
         text = std::make_shared<Text>(
             Text::Options{.text = "34", .font = engine.fonts().get("", 20)});
         text->y = 300;
         engine.stage().insert(text);
       }},
      {"another image of the same size in the old one's place",
       [this] {
         image->removeSelf();
         image =
             std::make_shared<Image>(Image::Options{.texture = plainTexture(2, {0, 255, 0, 255})});
         image->y = 400;
         engine.stage().insert(image);
       }},
  };
  for (const auto& [change, make] : changes) {
    make();
    EXPECT_TRUE(frameShown()) << change;
    EXPECT_FALSE(frameShown()) << change << ", the frame after";
  }
}

TEST_F(SdlBackendTest, MovesOffScreenChangeNothingShown) {
  ASSERT_TRUE(frameShown());
  rect->x = -500;
  EXPECT_TRUE(frameShown());  // it left the screen
  rect->x = -900;
  EXPECT_FALSE(frameShown());
  rect->x = 900;
  EXPECT_FALSE(frameShown());
  rect->x = 310;  // partly back on screen
  EXPECT_TRUE(frameShown());
}

TEST_F(SdlBackendTest, ARunningTweenDrawsEachFrameUntilItEnds) {
  ASSERT_TRUE(frameShown());
  engine.tweens().to(rect, {.x = 200, .time = 100});
  int shown = 0;
  for (int frame = 0; frame < 10; ++frame) shown += frameShown() ? 1 : 0;
  EXPECT_EQ(shown, 3);  // 100 ms at 30 frames a second, the last at its end
  EXPECT_EQ(rect->x, 200);
}

TEST_F(SdlBackendTest, ARedrawRequestDrawsTheNextFrameThoughNothingChanged) {
  ASSERT_TRUE(frameShown());
  ASSERT_FALSE(frameShown());
  backend.redrawNextFrame();
  EXPECT_TRUE(frameShown());
  EXPECT_FALSE(frameShown());
}

}  // namespace
}  // namespace engine
