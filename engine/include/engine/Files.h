// Files: the documents folder, where the game keeps what it saves.
//
// Names are plain file names inside the folder; a name with a path separator
// or ".." is refused. Writes are atomic: the new bytes go to a temporary file
// in the same folder, which is flushed and renamed over the old file, so a
// failed write leaves the old file as it was. Two backends: the disk and an
// in-memory one for tests, which can be told to fail.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  virtual ~Files() = default;

  /// The whole file, or nullopt when it does not exist or cannot be read.
  [[nodiscard]] virtual std::optional<std::string> readDocument(std::string_view name) const = 0;

  /// Replaces the file atomically. On failure prints why, keeps the old file and returns false.
  virtual bool writeDocument(std::string_view name, std::string_view bytes) = 0;
};

}  // namespace engine
