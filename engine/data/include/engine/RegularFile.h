// RegularFile: the bytes of a file that the engine reads whole (documents, and
// every file of the resource folder: settings, art data, images, sounds).
//
// Only a regular file is read, and only up to a cap: a FIFO, a device or a
// folder in a file's place is refused at once instead of blocking or reading
// without end, and so is a file larger than the cap.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct DocumentRead {
  enum class Outcome { read, missing, unreadable };
  Outcome outcome = Outcome::missing;
  std::string bytes;    ///< the whole file, when read
  std::string problem;  ///< why it could not be read, when unreadable
};

/// `missing` when nothing is at the path; `unreadable` with the reason when the file is there
/// but is no regular file, holds more than maxBytes or fails to read.
[[nodiscard]] DocumentRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
