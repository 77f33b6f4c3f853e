// BackgroundSheetFixture: a small background sheet in its three resolutions,
// written at test time in the frame-list module format: the sheet's first
// eight frames at their real sizes, then the other frames the game asks for
// in ascending name order, each packed whole and upright into a texture; and
// plain PNG files for other pictures.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/ArtData.h"
#include "engine/FrameListData.h"

namespace game {

struct BaseFrame {
  const char* name;
  int width;
  int height;
};

inline std::vector<BaseFrame> backgroundFrames() {
  return {
      {"arrow.png", 58, 97},      {"rarUdu.png", 75, 75},     {"voruzBoost.png", 42, 63},
      {"blurryTree.png", 46, 55}, {"board.png", 54, 35},      {"box.png", 92, 89},
      {"bugBomb.png", 58, 70},    {"bugBomb5.png", 78, 71},   {"bugBombGame.png", 40, 40},
      {"can.png", 23, 17},        {"car.png", 150, 80},       {"coin.png", 20, 20},
      {"fence.png", 234, 69},     {"grass.png", 466, 40},     {"medkit.png", 50, 50},
      {"medkit5.png", 60, 50},    {"medkitGame.png", 40, 40}, {"pauseButton.png", 30, 30},
      {"tree.png", 120, 112},     {"tuft1.png", 42, 31},      {"tuft2.png", 19, 11},
      {"tuft3.png", 10, 7},
  };
}

/// A PNG of one colour.
inline void writeSolidPng(const std::filesystem::path& file, int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 90, 160, 90, 255));
  ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
}

/// Writes "spritesBg", "spritesBg@1_5x" and "spritesBg@2x" (module and image) into the folder.
inline void writeBackgroundSheets(const std::filesystem::path& folder) {
  for (const engine::SheetResolution& resolution : engine::kFrameListResolutions) {
    const std::string module = std::string("spritesBg") + std::string(resolution.suffix);
    engine::FrameListData data{.texture = module + ".png", .frames = {}};
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    const int textureWidth = static_cast<int>(512 * resolution.pixelsPerUnit);
    for (const BaseFrame& base : backgroundFrames()) {
      const int width = static_cast<int>(std::lround(base.width * resolution.pixelsPerUnit));
      const int height = static_cast<int>(std::lround(base.height * resolution.pixelsPerUnit));
      if (x + width > textureWidth) {
        x = 0;
        y += rowHeight;
        rowHeight = 0;
      }
      data.frames.push_back({.name = base.name,
                             .spriteColorRect = {0, 0, width, height},
                             .textureRect = {x, y, width, height},
                             .spriteSourceSize = {width, height}});
      x += width;
      rowHeight = std::max(rowHeight, height);
    }
    engine::writeArtFile(folder, module, engine::writeFrameList(data));
    writeSolidPng(folder / data.texture, textureWidth, y + rowHeight);
  }
}

}  // namespace game
