/*
 * Converts between float samples and 16-bit PCM WAV bytes. Writing builds the whole file in
 * memory, header first, and sends it out in one call. Reading loads the whole file, then walks its
 * chunks up to the first data chunk, which must come after the format chunk. Both directions
 * handle numbers byte by byte, low byte first, so the result doesn't depend on the host's byte
 * order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

void put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::uint32_t get(const std::string& in, std::size_t at, int bytes) {
  if (at + static_cast<std::size_t>(bytes) > in.size())
    throw std::runtime_error("truncated WAV file");
  std::uint32_t v = 0;
  // Goes from the highest byte down: 44 AC 00 00 gives 0xAC44, or 44100. The cast to unsigned char
  // stops bytes from 0x80 up from sign-extending over the higher bits.
  for (int i = bytes - 1; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
  return v;
}

}  // namespace

void writeWav(const std::filesystem::path& path, const Audio& audio) {
  const auto channels = static_cast<std::uint16_t>(audio.channels);
  const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // This size leaves out the tag and the size field itself: 44 header bytes less 8 is 36.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, channels);
  put32(out, kSampleRate);
  put32(out, kSampleRate * 2u * channels);
  put16(out, static_cast<std::uint16_t>(2 * channels));
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (const float s : audio.samples) {
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

WavContents readWav(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A file that can't be opened reads as empty, so it ends here too.
  if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) {
    throw std::runtime_error("not a WAV file: " + path.string());
  }
  int channels = 0;
  int sampleRate = 0;
  for (std::size_t at = 12; at + 8 <= in.size();) {
    const std::string id = in.substr(at, 4);
    // Streamed output may leave the size of the last chunk unset; it then runs to the end.
    std::size_t size = get(in, at + 4, 4);
    const std::size_t body = at + 8;
    // The loop condition keeps body within in.size(), so the subtraction can't wrap.
    size = std::min(size, in.size() - body);
    if (id == "fmt ") {
      if (get(in, body, 2) != 1 || get(in, body + 14, 2) != 16) {
        throw std::runtime_error("not 16-bit PCM: " + path.string());
      }
      channels = static_cast<int>(get(in, body + 2, 2));
      sampleRate = static_cast<int>(get(in, body + 4, 4));
    } else if (id == "data") {
      if (channels == 0) throw std::runtime_error("WAV data before format: " + path.string());
      WavContents contents{.audio = {.channels = channels}, .sampleRate = sampleRate};
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto v = static_cast<std::int16_t>(get(in, body + i, 2));
        contents.audio.samples.push_back(static_cast<float>(v) / 32768.0f);
      }
      return contents;
    }
    // Chunks are padded to an even length that the size field doesn't count: a 5-byte chunk at 12
    // puts the next one at 26.
    at = body + size + (size & 1);
  }
  throw std::runtime_error("WAV file without data: " + path.string());
}

}  // namespace soundgen
