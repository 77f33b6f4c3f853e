// Mp3Stream: an MP3 file decoded a piece at a time from its bytes in memory, in
// signed 16-bit native-endian samples at the rate and channel count asked for.
//
// A played track then holds its compressed bytes and one decoder's buffers
// instead of every sample of the track.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct mpg123_handle_struct;

namespace engine::sdl {

/// The file's bytes as the decoder reads them.
struct Mp3Source {
  std::shared_ptr<const std::string> bytes;
  std::size_t position = 0;
};

class Mp3Stream {
 public:
  /// Null when the bytes hold no MP3 frame the decoder can give in that format.
  static std::unique_ptr<Mp3Stream> open(std::shared_ptr<const std::string> bytes, long rate,
                                         int channels);
  ~Mp3Stream();
  Mp3Stream(const Mp3Stream&) = delete;
  Mp3Stream& operator=(const Mp3Stream&) = delete;

  /// Fills up to `size` bytes; fewer only at the end of the file or on a fault in it.
  std::size_t read(unsigned char* out, std::size_t size);
  /// Starts again from the first sample; false when the file cannot be read again.
  bool rewind();

 private:
  Mp3Stream(std::shared_ptr<const std::string> bytes, mpg123_handle_struct* handle);
  bool start();

  Mp3Source source_;
  mpg123_handle_struct* handle_;
};

}  // namespace engine::sdl
