// The image loading path from the file's bytes: a file is refused or decoded, never hangs,
// and what is decoded stays within the size limit, as RGBA32 pixels.
#include "FuzzCheck.h"
#include "display/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::DecodedImage image = engine::decodePng(fuzz::text(data, size));
  if (!image.pixels) {
    fuzz::check(!image.problem.empty(), "a refused image gives no reason");
    return 0;
  }
  fuzz::check(
      image.pixels->w <= engine::maxImagePixels && image.pixels->h <= engine::maxImagePixels,
      "a decoded image is larger than the limit");
  fuzz::check(image.pixels->format->format == SDL_PIXELFORMAT_RGBA32, "pixels are not RGBA32");
  return 0;
}
