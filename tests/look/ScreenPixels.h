// ScreenPixels: a screenshot read back as pixels, in the colours the art measures take.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "Palette.h"
#include "engine/Color.h"

namespace game {

/// An engine colour as the art's measures take it.
[[nodiscard]] artgen::Color artColour(engine::Color color);

class ScreenPixels {
 public:
  /// Throws std::runtime_error when the file cannot be read.
  explicit ScreenPixels(const std::filesystem::path& png);

  /// The pixel at (x, y), which must lie inside the picture.
  [[nodiscard]] artgen::Color at(int x, int y) const;

 private:
  struct Release {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  std::unique_ptr<SDL_Surface, Release> surface_;
};

}  // namespace game
