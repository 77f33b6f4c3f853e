// Every image the game loads by file name. An image drawn at a fixed content size comes at three
// resolutions, "name.png", "name@1_5x.png" and "name@2x.png"; masks and launch images come once.
#pragma once

#include <filesystem>
#include <vector>

#include "Picture.h"

namespace artgen {

struct LooseImage {
  std::filesystem::path file;  ///< relative to the resource folder
  Picture picture;
  double scale = 1;  ///< pixels per content unit
};

std::vector<LooseImage> looseImages();

}  // namespace artgen
