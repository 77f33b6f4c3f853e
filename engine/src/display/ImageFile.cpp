/*
 * Turns PNG bytes into an RGBA32 surface. loadPngFile() reads the file and passes it to
 * decodePng(), which walks the chunks before SDL_image sees them. A failure at any step comes back
 * as null pixels with the reason in words.
 */
#include "display/ImageFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/RegularFile.h"

namespace engine {

namespace {

constexpr std::array<unsigned char, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t chunkFrame = 12;  // length, type and checksum around the chunk's data
constexpr std::uint32_t maxChunkLength = 0x7fffffff;

// The caller makes sure that four bytes follow at. The bytes 0, 0, 1, 0 give 256; without the
// cast, a byte of 0x80 or more would be sign-extended where char is signed.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

DecodedImage refused(std::string problem) {
  return {.pixels = nullptr, .problem = std::move(problem)};
}

}  // namespace

std::string checkPngChunks(std::string_view bytes) {
  if (bytes.size() < pngSignature.size() ||
      !std::equal(pngSignature.begin(), pngSignature.end(), bytes.begin(),
                  [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }))
    return "it is not a PNG image";
  // Each pass moves at least 12 bytes on and never past the end, so the walk finishes and the
  // subtractions cannot wrap. With 92 bytes left, a chunk may hold at most 80 bytes of data.
  for (std::size_t at = pngSignature.size();;) {
    if (bytes.size() - at < chunkFrame) return "it ends before its last chunk";
    const std::uint32_t length = bigEndian32(bytes, at);
    if (length > maxChunkLength || length > bytes.size() - at - chunkFrame)
      return "a chunk runs past the end of the file";
    const std::string_view type = bytes.substr(at + 4, 4);
    if (at == pngSignature.size()) {
      // Eight bytes of data are needed for the width and height read next.
      if (type != "IHDR" || length < 8) return "it does not begin with its header chunk";
      const std::uint32_t width = bigEndian32(bytes, at + 8);
      const std::uint32_t height = bigEndian32(bytes, at + 12);
      if (width > maxImagePixels || height > maxImagePixels)
        return "it is larger than " + std::to_string(maxImagePixels) + " pixels a side";
    }
    at += chunkFrame + length;
    if (type == "IEND") return {};
  }
}

DecodedImage decodePng(std::string_view bytes) {
  if (std::string problem = checkPngChunks(bytes); !problem.empty())
    return refused(std::move(problem));
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, also when loading fails.
  SurfacePointer loaded(stream ? IMG_Load_RW(stream, 1) : nullptr);
  SurfacePointer pixels(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                               : nullptr);
  if (!pixels) return refused(SDL_GetError());
  return {.pixels = std::move(pixels), .problem = {}};
}

DecodedImage loadPngFile(const std::filesystem::path& path) {
  DocumentRead file = readRegularFile(path, maxImageFileBytes);
  if (file.outcome == DocumentRead::Outcome::missing) return refused("there is no such file");
  if (file.outcome == DocumentRead::Outcome::unreadable) return refused(std::move(file.problem));
  return decodePng(file.bytes);
}

}  // namespace engine
