#include "PictureFaults.h"

#include <engine/ResolutionVariants.h>
#include <algorithm>
#include <queue>

#include "ColourMeasures.h"

namespace artgen {
namespace {

// Darker than any of the card's glow around the creature.
bool dark(Color c) {
  return c.a > 0.5 && std::max({c.r, c.g, c.b}) < 0.12;
}

}  // namespace

// Inside the box that holds the creature's head and ears, the creature is its dark ink grown by
// two pixels, which closes any gap its antialiased edges leave. Every pixel that can be reached
// from the box's edge without crossing it lies outside the creature. A pixel of the card's
// blue-green glow that cannot, clear of the ink's edge, is a hole in the silhouette.
std::vector<std::string> creatureFaults(const Bitmap& card) {
  constexpr int left = 370, top = 130, right = 600, bottom = 410, grow = 2;
  const int width = right - left, height = bottom - top;
  if (card.width() < right || card.height() < bottom) return {"the card is too small"};
  const auto index = [&](int x, int y) {
    return static_cast<std::size_t>((y - top) * width + x - left);
  };
  std::vector<char> ink(static_cast<std::size_t>(width * height), 0);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (!dark(card.at(x, y))) continue;
      for (int dy = -grow; dy <= grow; ++dy)
        for (int dx = -grow; dx <= grow; ++dx)
          if (x + dx >= left && x + dx < right && y + dy >= top && y + dy < bottom)
            ink[index(x + dx, y + dy)] = 1;
    }
  }
  std::vector<char> outside(ink.size(), 0);
  std::queue<std::pair<int, int>> open;
  const auto reach = [&](int x, int y) {
    if (x < left || x >= right || y < top || y >= bottom) return;
    if (outside[index(x, y)] || ink[index(x, y)]) return;
    outside[index(x, y)] = 1;
    open.push({x, y});
  };
  for (int x = left; x < right; ++x) {
    reach(x, top);
    reach(x, bottom - 1);
  }
  for (int y = top; y < bottom; ++y) {
    reach(left, y);
    reach(right - 1, y);
  }
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop();
    reach(x + 1, y);
    reach(x - 1, y);
    reach(x, y + 1);
    reach(x, y - 1);
  }
  int holes = 0;
  std::pair<int, int> first{};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (outside[index(x, y)] || ink[index(x, y)]) continue;
      const Color c = card.at(x, y);
      if (c.b <= c.r) continue;  // the eyes' yellow
      if (holes++ == 0) first = {x, y};
    }
  }
  if (holes == 0) return {};
  return {"the card's creature shows the background in " + std::to_string(holes) +
          " pixels of its silhouette, the first at (" + std::to_string(first.first) + ", " +
          std::to_string(first.second) + ")"};
}

std::vector<std::string> stripEndFaults(const Bitmap& strip, double edge, double scale) {
  std::vector<std::string> faults;
  const int below = static_cast<int>(edge * scale) + 1;
  for (const int x : {0, strip.width() - 1}) {
    for (int y = below; y < strip.height(); ++y) {
      const Color c = strip.at(x, y);
      if (c.a > 0.5 && luminance(c) < 0.03) {
        faults.push_back(std::string("outline ink runs down the ") + (x == 0 ? "left" : "right") +
                         " end at row " + std::to_string(y) + ", a seam where pieces meet");
        break;
      }
    }
  }
  return faults;
}

std::vector<std::string> pictureFaults(const std::filesystem::path& out) {
  std::vector<std::string> faults =
      creatureFaults(Bitmap::readPng(out / "splash/quarnelDefault-Landscape.png"));
  // The grass of the store's edge is outlined along its blades, which stay above 12 units.
  for (const auto& resolution : engine::kResolutionVariants) {
    const std::string name = "png_grassDirt" + std::string(resolution.imageSuffix) + ".png";
    for (const std::string& fault :
         stripEndFaults(Bitmap::readPng(out / name), 12, resolution.pixelsPerUnit))
      faults.push_back(name + ": " + fault);
  }
  return faults;
}

}  // namespace artgen
