// Masked groups drawn by the SDL renderer off screen (the CPU path) and, where
// there is one, on an accelerated renderer (the GPU path): what shows through
// a soft mask, nested masks and masks reaching past the output's edge, and a
// mask of plain white, which is drawn by clipping, against the same mask
// drawn through its layers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SdlRenderer.h"
#include "SdlVideo.h"
#include "engine/DrawList.h"
#include "engine/Group.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"
#include "engine/Textures.h"

namespace engine::sdl {
namespace {

constexpr int kWidth = 480;  // 1.5 pixels per content unit
constexpr int kHeight = 720;
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

/// A mask texture of vertical stripes, each `stripe` pixels wide, in the grey levels given.
std::shared_ptr<const Texture> stripes(std::uint64_t id, int stripe, int height,
                                       const std::vector<Uint8>& greys) {
  const int width = stripe * static_cast<int>(greys.size());
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  for (std::size_t i = 0; i < greys.size(); ++i) {
    const SDL_Rect band{static_cast<int>(i) * stripe, 0, stripe, height};
    SDL_FillRect(surface, &band, SDL_MapRGBA(surface->format, greys[i], greys[i], greys[i], 255));
  }
  return std::make_shared<Texture>(id, "stripes" + std::to_string(id), surface);
}

std::shared_ptr<Rect> filled(double width, double height, Color color) {
  auto rect = std::make_shared<Rect>(Rect::Options{.width = width, .height = height});
  rect->setFillColor(color);
  return rect;
}

/// A group holding a red rectangle far larger than its mask, centred on the group's origin.
std::shared_ptr<Group> maskedRed(std::shared_ptr<const Texture> mask, double x, double y) {
  auto group = std::make_shared<Group>();
  group->x = x;
  group->y = y;
  group->insert(filled(400, 400, kRed));
  group->setMask(std::move(mask));
  return group;
}

class SdlMasksTest : public ::testing::Test {
 protected:
  SdlMasksTest() { stage_->insert(filled(640, 960, kBlue)); }

  /// The output's pixels after rendering the stage, as 0xRRGGBB.
  std::vector<Uint32> render(SdlVideo& video) {
    SdlRenderer renderer(video);
    renderer.render(builder_.build(*stage_));
    std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth * kHeight));
    SDL_RenderReadPixels(video.renderer(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(),
                         kWidth * 4);
    for (Uint32& pixel : pixels) pixel &= 0xFFFFFFU;
    return pixels;
  }

  static Uint32 at(const std::vector<Uint32>& pixels, int x, int y) {
    return pixels[static_cast<std::size_t>(y * kWidth + x)];
  }
  static int red(Uint32 pixel) { return static_cast<int>(pixel >> 16); }
  static int blue(Uint32 pixel) { return static_cast<int>(pixel & 0xFFU); }

  std::shared_ptr<Stage> stage_ = std::make_shared<Stage>();
  DrawListBuilder builder_;
};

/// Runs a check on the off-screen software renderer and on an accelerated window if there is one.
void onEveryRenderer(const std::function<void(SdlVideo&)>& check) {
  {
    SCOPED_TRACE("software, off screen");
    SdlVideo offscreen(OffscreenOptions{.width = kWidth, .height = kHeight});
    check(offscreen);
  }
  SdlVideo window(WindowOptions{.width = kWidth, .height = kHeight});
  if (window.isSoftware()) return;
  SCOPED_TRACE("accelerated window");
  check(window);
}

TEST_F(SdlMasksTest, SoftMasksShowTheirGroupsByTheLightnessOfEachStripeInTheirDrawingOrder) {
  // Stripes of 20 pixels, 30 content units at half scale = 15 units = 22.5 output pixels each.
  // Two masked groups, rows 277.5 .. 322.5 and 412.5 .. 457.5, and a green bar drawn between
  // them, over the first one's middle and under the second one's (x 142.5 .. 157.5, y 300 .. 450).
  for (const double y : {200.0, 290.0}) {
    auto group = maskedRed(stripes(1, 20, 40, {0, 64, 128, 192, 255}), 100, y);
    group->maskScaleX = group->maskScaleY = 0.75;
    stage_->insert(group);
    if (y == 200) {
      auto bar = filled(10, 100, {0, 255, 0, 255});
      bar->x = 100;
      bar->y = 250;
      stage_->insert(bar);
    }
  }
  onEveryRenderer([&](SdlVideo& video) {
    const auto pixels = render(video);
    const int expected[] = {0, 64, 128, 192, 255};
    for (const int y : {290, 440}) {
      for (int i = 0; i < 5; ++i) {
        const int x = static_cast<int>(93.75 + 22.5 * (i + 0.5));
        const Uint32 pixel = at(pixels, x, y);
        EXPECT_NEAR(red(pixel), expected[i], 3) << "stripe " << i << " at " << y;
        if (i != 2 || y == 290) {
          EXPECT_NEAR(blue(pixel), 255 - expected[i], 3) << "stripe " << i;
        }
      }
      EXPECT_EQ(at(pixels, 90, y), 0x0000FFU);   // left of the mask
      EXPECT_EQ(at(pixels, 210, y), 0x0000FFU);  // right of it
    }
    EXPECT_EQ(at(pixels, 150, 270), 0x0000FFU);  // above the first mask
    EXPECT_EQ(at(pixels, 150, 310), 0x00FF00U);  // the bar over the first group
    EXPECT_EQ(at(pixels, 150, 400), 0x00FF00U);  // the bar alone
    EXPECT_NEAR(static_cast<int>((at(pixels, 150, 440) >> 8) & 0xFFU), 127, 3);  // under the second
  });
}

TEST_F(SdlMasksTest, AMaskPastTheOutputsEdgeAndANestedMaskShowOnlyWhereBothAreLight) {
  // The outer mask spans -90 .. 110 units across, past the left edge, and 50 .. 150 down; the
  // green beside the inner group shows through it alone. The inner mask spans 50 .. 130 across
  // (dark up to 90) and 60 .. 140 down.
  auto outer = std::make_shared<Group>();
  outer->x = 10;
  outer->y = 100;
  outer->setMask(stripes(1, 100, 100, {255, 255}));
  auto green = filled(140, 100, {0, 255, 0, 255});
  green->x = -40;
  outer->insert(green);
  outer->insert(maskedRed(stripes(2, 40, 80, {0, 255}), 80, 0));
  stage_->insert(outer);
  onEveryRenderer([&](SdlVideo& video) {
    const auto pixels = render(video);
    const int y = 150;  // 100 units
    EXPECT_EQ(at(pixels, 0, y), 0x00FF00U);
    EXPECT_EQ(at(pixels, 150, y), 0xFF0000U);
    EXPECT_EQ(at(pixels, 120, y), 0x0000FFU);   // the inner mask's dark half
    EXPECT_EQ(at(pixels, 170, y), 0x0000FFU);   // inside the inner mask, past the outer one
    EXPECT_EQ(at(pixels, 150, 85), 0x0000FFU);  // above the inner mask
    EXPECT_EQ(at(pixels, 30, 70), 0x0000FFU);   // above the outer mask
  });
}

TEST_F(SdlMasksTest, APlainWhiteMaskHidesTheSamePixelsAsAMaskDrawnThroughItsLayers) {
  // A grey of 254 in one corner stripe keeps the second mask off the clipping path; the
  // pictures must agree everywhere else, at whole and at fractional pixel positions.
  struct Case {
    double x, y, scale;
  };
  for (const Case& c : {Case{100, 200, 1}, Case{100.3, 200.7, 0.77}, Case{-5.2, 471.1, 1.31}}) {
    SCOPED_TRACE(testing::Message() << "mask at " << c.x << ", " << c.y << " scale " << c.scale);
    const auto draw = [&](const std::vector<Uint8>& greys, std::uint64_t id) {
      auto scene = std::make_shared<Stage>();
      scene->insert(filled(640, 960, kBlue));
      auto group = maskedRed(stripes(id, 4, 40, greys), c.x, c.y);
      group->maskScaleX = group->maskScaleY = c.scale;
      scene->insert(group);
      return scene;
    };
    std::vector<Uint8> white(20, 255);
    std::vector<Uint8> almostWhite = white;
    almostWhite.front() = 254;
    const auto clipped = draw(white, 1);
    const auto layered = draw(almostWhite, 2);
    onEveryRenderer([&](SdlVideo& video) {
      stage_ = clipped;
      const auto byClipping = render(video);
      stage_ = layered;
      const auto byLayers = render(video);
      int differing = 0;
      for (std::size_t i = 0; i < byClipping.size(); ++i) {
        const int dr = std::abs(red(byClipping[i]) - red(byLayers[i]));
        const int db = std::abs(blue(byClipping[i]) - blue(byLayers[i]));
        differing += dr > 2 || db > 2 ? 1 : 0;
      }
      EXPECT_EQ(differing, 0);
      int shown = 0;
      for (const Uint32 pixel : byClipping) shown += pixel == 0xFF0000U ? 1 : 0;
      EXPECT_GT(shown, 100);
    });
  }
}

TEST_F(SdlMasksTest, ATurnedPlainWhiteMaskHidesItsCorners) {
  auto group = maskedRed(stripes(1, 40, 40, {255}), 160, 240);
  group->rotation = 45;
  stage_->insert(group);
  onEveryRenderer([&](SdlVideo& video) {
    const auto pixels = render(video);
    // A 40-unit square turned 45 degrees about (240, 360) pixels: its corners' box is clear.
    EXPECT_EQ(at(pixels, 240, 360), 0xFF0000U);
    EXPECT_EQ(at(pixels, 240 + 25, 360 + 25), 0x0000FFU);
    EXPECT_EQ(at(pixels, 240, 360 + 38), 0xFF0000U);
  });
}

}  // namespace
}  // namespace engine::sdl
