// ImageFile: a PNG file made into pixels without trusting it.
//
// The whole file is read into memory first (a regular file of at most
// maxImageFileBytes), then its chunk structure is walked: a file that is not
// a PNG, whose chunks run past its end or stop before the end chunk, or whose
// header asks for more than maxImagePixels per side, is refused before the
// decoder sees it. A decoder handed such a file can loop for ever or try to
// allocate without bound.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Far above any picture the game ships.
inline constexpr std::size_t maxImageFileBytes = std::size_t{64} << 20;
/// The widest and tallest image taken; far above any sheet and any renderer's texture limit.
inline constexpr int maxImagePixels = 16384;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct DecodedImage {
  SurfacePointer pixels;  ///< RGBA32, or null with a problem
  std::string problem;
};

/// Empty when the bytes form a whole PNG as far as its chunks go; else what is wrong.
[[nodiscard]] std::string checkPngChunks(std::string_view bytes);

[[nodiscard]] DecodedImage decodePng(std::string_view bytes);

[[nodiscard]] DecodedImage loadPngFile(const std::filesystem::path& path);

}  // namespace engine
