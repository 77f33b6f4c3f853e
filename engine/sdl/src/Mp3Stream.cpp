/*
 * Decodes MP3 bytes held in memory through libmpg123, which pulls them by calling readBytes and
 * seekBytes on the stream's own source_. open() sets the output format first, then start() opens
 * the handle and looks for a first frame; after that read() gives samples and rewind() runs
 * start() again. The decoder keeps the address of source_ while the handle is open, so a stream
 * must not move in memory.
 */
#include "Mp3Stream.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine::sdl {

namespace {

mpg123_ssize_t readBytes(void* source, void* out, std::size_t size) {
  auto& from = *static_cast<Mp3Source*>(source);
  // At the end of the bytes this gives 0, which mpg123 takes as the end of the file.
  const std::size_t count = std::min(size, from.bytes->size() - from.position);
  std::memcpy(out, from.bytes->data() + from.position, count);
  from.position += count;
  return static_cast<mpg123_ssize_t>(count);
}

off_t seekBytes(void* source, off_t offset, int whence) {
  auto& from = *static_cast<Mp3Source*>(source);
  const auto size = static_cast<off_t>(from.bytes->size());
  // Any other whence counts from the end: offset -128 in 1000 bytes gives 872. The end itself is a
  // valid target.
  const off_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<off_t>(from.position)
                                          : size;
  const off_t target = base + offset;
  if (target < 0 || target > size) return -1;
  from.position = static_cast<std::size_t>(target);
  return target;
}

}  // namespace

std::unique_ptr<Mp3Stream> Mp3Stream::open(std::shared_ptr<const std::string> bytes, long rate,
                                           int channels) {
  if (channels < 1 || channels > 2) return nullptr;
  int error = MPG123_OK;
  mpg123_handle* handle = mpg123_new(nullptr, &error);
  if (handle == nullptr) return nullptr;
  // The stream owns the handle from here, so each failed return below closes and deletes it.
  std::unique_ptr<Mp3Stream> stream(new Mp3Stream(std::move(bytes), handle));
  mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // One output format only, so the samples go to the mixer as they come.
  if (mpg123_format_none(handle) != MPG123_OK ||
      mpg123_format(handle, rate, channels == 1 ? MPG123_MONO : MPG123_STEREO,
                    MPG123_ENC_SIGNED_16) != MPG123_OK ||
      mpg123_replace_reader_handle(handle, readBytes, seekBytes, nullptr) != MPG123_OK ||
      !stream->start())
    return nullptr;
  return stream;
}

Mp3Stream::Mp3Stream(std::shared_ptr<const std::string> bytes, mpg123_handle_struct* handle)
    : source_{.bytes = std::move(bytes)}, handle_(handle) {}

Mp3Stream::~Mp3Stream() {
  mpg123_close(handle_);
  mpg123_delete(handle_);
}

bool Mp3Stream::start() {
  source_.position = 0;
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  // The format is known once the first frame is found, so a file without one fails here.
  return mpg123_open_handle(handle_, &source_) == MPG123_OK &&
         mpg123_getformat(handle_, &rate, &channels, &encoding) == MPG123_OK;
}

bool Mp3Stream::rewind() {
  mpg123_close(handle_);
  return start();
}

std::size_t Mp3Stream::read(unsigned char* out, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    std::size_t done = 0;
    const int result = mpg123_read(handle_, out + filled, size - filled, &done);
    filled += done;
    // A format notice can come without samples, so it must not reach the test that ends the loop.
    if (result == MPG123_NEW_FORMAT) continue;
    if (result != MPG123_OK || done == 0) break;
  }
  return filled;
}

}  // namespace engine::sdl
