// The health bar's mask is a plain rectangle, which the engine draws by clipping: every pixel
// must cover fully, and the meter's frame must be opaque all round the rectangle's outline, so
// the rectangle shows the bar exactly where the frame's window does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "Bitmap.h"

namespace artgen {
namespace {

const std::filesystem::path kResources = ZUMBREL_RES_DIR;
constexpr double kFrameWidth = 209;  // the width the game draws the meter's frame at, in units

TEST(ArtHealthMeter, TheMaskIsPureWhiteEverywhere) {
  const Bitmap mask = Bitmap::readPng(kResources / "png_healthBarMask.png");
  ASSERT_GT(mask.width(), 0);
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      const Color c = mask.at(x, y);
      ASSERT_TRUE(c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1) << "pixel " << x << ", " << y;
    }
  }
}

struct SheetFrame {
  Rect texels;     ///< where the frame's ink lies in the sheet
  Point offset;    ///< of the ink in the frame
  double width{};  ///< of the whole frame, in texels
  double height{};
};

SheetFrame frameIn(const std::filesystem::path& atlas, const std::string& name) {
  std::ifstream in(atlas);
  const nlohmann::json sheet = nlohmann::json::parse(in);
  for (const nlohmann::json& frame : sheet.at("frames")) {
    if (frame.at("name") != name) continue;
    const nlohmann::json& texture = frame.at("textureRect");
    const nlohmann::json& colour = frame.at("spriteColorRect");
    const nlohmann::json& source = frame.at("spriteSourceSize");
    return {{texture.at("x"), texture.at("y"), texture.at("width"), texture.at("height")},
            {colour.at("x"), colour.at("y")},
            source.at("width"),
            source.at("height")};
  }
  throw std::runtime_error(name + " is not in " + atlas.string());
}

// The screen samples the frame between texels, so every texel within one texel outside the
// rectangle is opaque: there the bar is cut off under the frame, never beside it. The sheets are
// those of windows 1.4 times the content size and more (480 x 720 and up); the smallest sheet's
// border is too thin for a whole texel each side.
TEST(ArtHealthMeter, TheFrameIsOpaqueAroundTheMasksOutline) {
  const Bitmap mask = Bitmap::readPng(kResources / "png_healthBarMask.png");
  for (const std::string suffix : {"@1_5x", "@2x"}) {
    const SheetFrame frame = frameIn(kResources / ("spritesBg" + suffix + ".json"), "health.png");
    const Bitmap sheet = Bitmap::readPng(kResources / ("spritesBg" + suffix + ".png"));
    // The game draws the frame kFrameWidth units wide and the mask centred on it, at half a unit
    // a pixel.
    const double perUnit = frame.width / kFrameWidth;
    const double halfWidth = mask.width() / 4.0 * perUnit;
    const double halfHeight = mask.height() / 4.0 * perUnit;
    const double centreX = frame.width / 2;
    const double centreY = frame.height / 2;
    int checked = 0;
    for (int y = 0; y < frame.texels.height; ++y) {
      for (int x = 0; x < frame.texels.width; ++x) {
        const double outX = std::abs(frame.offset.x + x + 0.5 - centreX) - halfWidth;
        const double outY = std::abs(frame.offset.y + y + 0.5 - centreY) - halfHeight;
        const double distance = std::hypot(std::max(outX, 0.0), std::max(outY, 0.0));
        if (distance == 0 || distance > 1) continue;
        ++checked;
        EXPECT_EQ(sheet.at(frame.texels.x + x, frame.texels.y + y).a, 1)
            << suffix << ", texel " << x << ", " << y;
      }
    }
    EXPECT_GT(checked, 0) << suffix;
  }
}

}  // namespace
}  // namespace artgen
