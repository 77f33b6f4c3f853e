// Files: the documents folder, where the game keeps what it saves.
//
// Names are plain file names inside the folder; a name with a path separator
// or ".." is refused. Writes are atomic: the new bytes go to a temporary file
// in the same folder, which is flushed, synced and renamed over the old file,
// so a failed write leaves the old file as it was. Two backends: DiskFiles
// (the folder is created on the first write) and MemoryFiles for tests, which
// can be told to fail the next write.
#pragma once

#include <filesystem>
#include <map>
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

/// True for a plain file name: not empty, no path separator, not "." or "..", no "..".
[[nodiscard]] bool isPlainFileName(std::string_view name);

class DiskFiles final : public Files {
 public:
  explicit DiskFiles(std::filesystem::path folder);

  [[nodiscard]] std::optional<std::string> readDocument(std::string_view name) const override;
  bool writeDocument(std::string_view name, std::string_view bytes) override;

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

class MemoryFiles final : public Files {
 public:
  [[nodiscard]] std::optional<std::string> readDocument(std::string_view name) const override;
  bool writeDocument(std::string_view name, std::string_view bytes) override;

  /// The next write fails as a full disk would, leaving the old contents.
  void failNextWrite() { failNextWrite_ = true; }
  [[nodiscard]] const std::map<std::string, std::string, std::less<>>& documents() const {
    return documents_;
  }

 private:
  std::map<std::string, std::string, std::less<>> documents_;
  bool failNextWrite_ = false;
};

}  // namespace engine
