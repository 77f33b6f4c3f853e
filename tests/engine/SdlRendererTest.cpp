// Renders a small scene with the SDL software renderer off screen, writes it
// as a PNG and checks chosen pixels of the file: the gradient's colours, the
// turned and mirrored image, the masked group clear outside its mask, the
// text. No window and no display are needed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "SdlRenderer.h"
#include "SdlVideo.h"
#include "engine/DrawList.h"
#include "engine/Fonts.h"
#include "engine/Group.h"
#include "engine/Image.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/Textures.h"

namespace engine::sdl {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kYellow{255, 255, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};

using Rgb = std::array<int, 3>;
Rgb rgb(SDL_Color c) {
  return {c.r, c.g, c.b};
}

/// A texture of two halves, left and right, in two colours.
std::shared_ptr<const Texture> twoHalves(std::uint64_t id, int width, int height, Color left,
                                         Color right) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  const SDL_Rect leftHalf{0, 0, width / 2, height};
  const SDL_Rect rightHalf{width / 2, 0, width - width / 2, height};
  SDL_FillRect(surface, &leftHalf, SDL_MapRGBA(surface->format, left.r, left.g, left.b, left.a));
  SDL_FillRect(surface, &rightHalf,
               SDL_MapRGBA(surface->format, right.r, right.g, right.b, right.a));
  return std::make_shared<Texture>(id, "halves" + std::to_string(id), surface);
}

/// The scene of the smoke test; the content is 320 x 480.
struct Scene {
  explicit Scene(Fonts& fonts) {
    auto gradient = std::make_shared<Rect>(Rect::Options{.width = 100, .height = 100});
    gradient->setFillGradient({.top = kRed, .bottom = kBlue});
    gradient->x = 60;  // spans 10..110 both ways
    gradient->y = 60;
    stage->insert(gradient);

    // Nested groups: the image is turned a quarter clockwise and mirrored across.
    auto outer = std::make_shared<Group>();
    outer->x = 230;
    outer->y = 80;
    auto inner = std::make_shared<Group>();
    inner->xScale = 2;
    inner->yScale = 2;
    auto image =
        std::make_shared<Image>(Image::Options{.texture = twoHalves(1, 40, 20, kGreen, kYellow)});
    image->rotation = 90;
    image->xScale = -1;
    inner->insert(image);
    outer->insert(inner);
    stage->insert(outer);

    // A wide white bar seen only through a 40 x 40 mask at the group's origin.
    auto masked = std::make_shared<Group>();
    masked->x = 160;
    masked->y = 300;
    masked->insert(std::make_shared<Rect>(Rect::Options{.width = 200, .height = 60}));
    masked->setMask(twoHalves(2, 40, 40, kWhite, kWhite));
    stage->insert(masked);

    text = std::make_shared<Text>(Text::Options{.text = "Zumbrel", .font = fonts.get("", 30)});
    text->x = 160;
    text->y = 420;
    stage->insert(text);
  }

  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::shared_ptr<Text> text;
};

class SdlRendererTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (!std::getenv("KEEP")) std::filesystem::remove(file_);
  }

  /// The colour at a content point of the written PNG, rendered at 1.5 pixels per unit.
  SDL_Color at(SDL_Surface* png, double x, double y) const {
    const int px = static_cast<int>(x * 1.5);
    const int py = static_cast<int>(y * 1.5);
    Uint32 pixel = 0;
    SDL_memcpy(&pixel,
               static_cast<Uint8*>(png->pixels) + py * png->pitch + px * png->format->BytesPerPixel,
               png->format->BytesPerPixel);
    SDL_Color colour{};
    SDL_GetRGBA(pixel, png->format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
  }

  /// Renders the scene, writes it as a PNG, reads the file back and checks its pixels.
  void renderAndCheck(SdlVideo& video) {
    SdlRenderer renderer(video);
    renderAndCheck(video, renderer);
  }
  void renderAndCheck(SdlVideo& video, SdlRenderer& renderer) {
    renderer.render(builder_.build(*scene_.stage));
    ASSERT_TRUE(video.saveScreenshot(file_));
    SDL_Surface* png = IMG_Load(file_.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    ASSERT_EQ(png->w, 480);
    ASSERT_EQ(png->h, 720);
    checkScene(png);
    SDL_FreeSurface(png);
  }

  void checkScene(SDL_Surface* png) const {
    const SDL_Color top = at(png, 60, 12);
    const SDL_Color middle = at(png, 60, 60);
    const SDL_Color bottom = at(png, 60, 108);
    EXPECT_GT(top.r, 240);
    EXPECT_LT(top.b, 15);
    EXPECT_GT(bottom.b, 240);
    EXPECT_LT(bottom.r, 15);
    EXPECT_NEAR(middle.r, 128, 12);
    EXPECT_NEAR(middle.b, 128, 12);

    // 40 x 20 at scale 2, mirrored, then turned: the right (yellow) half ends on top.
    const SDL_Color imageTop = at(png, 230, 60);
    const SDL_Color imageBottom = at(png, 230, 100);
    EXPECT_EQ(rgb(imageTop), (Rgb{255, 255, 0}));
    EXPECT_EQ(rgb(imageBottom), (Rgb{0, 255, 0}));
    const SDL_Color besideImage = at(png, 260, 80);
    EXPECT_EQ(besideImage.g, 0);

    const SDL_Color insideMask = at(png, 165, 300);
    const SDL_Color barOutsideMask = at(png, 230, 300);
    EXPECT_GT(insideMask.r, 240);
    EXPECT_GT(insideMask.g, 240);
    EXPECT_EQ(barOutsideMask.r + barOutsideMask.g + barOutsideMask.b, 0);

    int lit = 0;
    for (double x = 110; x < 210; x += 1)
      for (double y = 405; y < 435; y += 1) lit += at(png, x, y).r > 128 ? 1 : 0;
    EXPECT_GT(lit, 100);
    EXPECT_EQ(at(png, 20, 470).r, 0);
  }

  FontconfigResolver resolver_;
  Fonts fonts_{resolver_, {}};
  Scene scene_{fonts_};
  DrawListBuilder builder_;
  std::filesystem::path file_ = std::filesystem::temp_directory_path() /
                                ("zumbrel-render-" + std::to_string(::getpid()) + ".png");
};

TEST_F(SdlRendererTest, TheSceneLandsInThePngWhereItWasPlaced) {
  SdlVideo video(OffscreenOptions{.width = 480, .height = 720});
  renderAndCheck(video);
}

// Texts wholly off the content area are not rasterised; one that comes on is drawn at once.
TEST_F(SdlRendererTest, ATextThatComesOnTheContentAreaIsDrawn) {
  SdlVideo video(OffscreenOptions{.width = 480, .height = 720});
  SdlRenderer renderer(video);
  scene_.text->x = -400;
  renderer.render(builder_.build(*scene_.stage));
  scene_.text->x = 160;
  renderAndCheck(video, renderer);
}

// Runs where SDL has an accelerated renderer, such as OpenGL under Xvfb with
// SDL_VIDEODRIVER=x11; there masks take the custom blend modes instead of the CPU.
// With ZUMBREL_REQUIRE_ACCELERATED set (scripts/test-accelerated), a missing one fails.
TEST_F(SdlRendererTest, AnAcceleratedWindowDrawsTheSceneAlike) {
  SdlVideo window(WindowOptions{.width = 480, .height = 720});
  if (window.isSoftware()) {
    if (std::getenv("ZUMBREL_REQUIRE_ACCELERATED")) FAIL() << "no accelerated renderer";
    GTEST_SKIP() << "no accelerated renderer here";
  }
  renderAndCheck(window);
}

/// Whether two renderers hold the same colours; the fourth byte of RGB888 is unused.
bool samePicture(SDL_Renderer* a, SDL_Renderer* b, int width, int height) {
  std::vector<Uint32> first(static_cast<std::size_t>(width * height));
  std::vector<Uint32> second(first.size());
  SDL_RenderReadPixels(a, nullptr, SDL_PIXELFORMAT_RGB888, first.data(), width * 4);
  SDL_RenderReadPixels(b, nullptr, SDL_PIXELFORMAT_RGB888, second.data(), width * 4);
  for (std::size_t i = 0; i < first.size(); ++i)
    if ((first[i] & 0xFFFFFFU) != (second[i] & 0xFFFFFFU)) return false;
  return true;
}

TEST_F(SdlRendererTest, ASoftwareWindowDrawsTheSamePixelsAsOffScreen) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SdlVideo window(WindowOptions{.width = 480, .height = 720});
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
  ASSERT_TRUE(window.isSoftware());
  SdlVideo offscreen(OffscreenOptions{.width = 480, .height = 720});
  SdlRenderer inWindow(window);
  SdlRenderer offScreen(offscreen);
  inWindow.render(builder_.build(*scene_.stage));
  // A texture's pixels go once one renderer has them: the other draws a scene of its own.
  const Scene same{fonts_};
  offScreen.render(builder_.build(*same.stage));
  EXPECT_TRUE(samePicture(window.renderer(), offscreen.renderer(), 480, 720));
}

TEST_F(SdlRendererTest, TheLetterboxBarsStayBlackInAWideOutput) {
  SdlVideo video(OffscreenOptions{.width = 900, .height = 480});
  SdlRenderer renderer(video);
  auto cover = std::make_shared<Rect>(Rect::Options{.width = 2000, .height = 2000});
  scene_.stage->insert(cover);
  renderer.render(builder_.build(*scene_.stage));
  Uint32 pixel = 0;
  const SDL_Rect inBar{100, 240, 1, 1};
  const SDL_Rect inContent{450, 240, 1, 1};
  SDL_RenderReadPixels(video.renderer(), &inBar, SDL_PIXELFORMAT_RGB888, &pixel, 4);
  EXPECT_EQ(pixel & 0xFFFFFFU, 0U);
  SDL_RenderReadPixels(video.renderer(), &inContent, SDL_PIXELFORMAT_RGB888, &pixel, 4);
  EXPECT_EQ(pixel & 0xFFFFFFU, 0xFFFFFFU);
}

}  // namespace
}  // namespace engine::sdl
