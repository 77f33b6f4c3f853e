// Files: the documents folder, where the game keeps what it saves.
//
// A name is a plain file name inside the folder, or the plain name of a
// subfolder, "/" and a plain file name ("pictures/1f2e.png"); any other name
// (deeper, absolute, with a backslash or "..") is refused. Writes are atomic: the new bytes go to a
// temporary file in the same folder, which is flushed, synced and renamed over the old file, so a
// failed write leaves the old file as it was. Reads take only regular files of at most
// maxDocumentBytes, and tell a file that is not there from one that is there but cannot be read,
// which a caller must never write over unread. Two backends: DiskFiles (the folder is created on
// the first write; an empty folder means there is none, and every read and write is refused) and
// MemoryFiles for tests, which can be told to fail the next write or to find a document unreadable.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace engine {

/// Far above any document the game writes; a larger file is refused unread.
inline constexpr std::size_t maxDocumentBytes = std::size_t{16} << 20;

class Files {
 public:
  virtual ~Files() = default;

  /// Reads the whole file. There but not readable (no permission, an I/O error, not a
  /// regular file, larger than maxDocumentBytes, a refused name) is `unreadable`.
  [[nodiscard]] virtual DocumentRead read(std::string_view name) const = 0;

  /// The whole file, or nullopt when it is missing or cannot be read.
  [[nodiscard]] std::optional<std::string> readDocument(std::string_view name) const;

  /// Replaces the file atomically, making its subfolder when it has one. On failure logs why,
  /// keeps the old file and returns false.
  virtual bool writeDocument(std::string_view name, std::string_view bytes) = 0;

  /// Where failures are reported; the Engine hands its own log to the files it uses.
  void setLog(Log log) { log_ = std::move(log); }

 protected:
  [[nodiscard]] const Log& log() const { return log_; }

 private:
  Log log_;
};

/// True for a plain file name: not empty, no path separator, not "." or "..", no "..".
[[nodiscard]] bool isPlainFileName(std::string_view name);

/// True for a name the documents folder takes: a plain file name, or a plain subfolder name,
/// "/" and a plain file name.
[[nodiscard]] bool isDocumentName(std::string_view name);

class DiskFiles final : public Files {
 public:
  explicit DiskFiles(std::filesystem::path folder);

  [[nodiscard]] DocumentRead read(std::string_view name) const override;
  bool writeDocument(std::string_view name, std::string_view bytes) override;

  /// Deletes the temporary files (".name.XXXXXX") of saves that were killed before their
  /// rename; returns how many. Call at start, before anything saves.
  int removeUnfinishedSaves();

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

class MemoryFiles final : public Files {
 public:
  [[nodiscard]] DocumentRead read(std::string_view name) const override;
  bool writeDocument(std::string_view name, std::string_view bytes) override;

  /// The next write fails as a full disk would, leaving the old contents.
  void failNextWrite() { failNextWrite_ = true; }
  /// Reading the document fails as an I/O error would, whatever it holds.
  void makeUnreadable(std::string name) { unreadable_.insert(std::move(name)); }
  [[nodiscard]] const std::map<std::string, std::string, std::less<>>& documents() const {
    return documents_;
  }

 private:
  std::map<std::string, std::string, std::less<>> documents_;
  std::set<std::string, std::less<>> unreadable_;
  bool failNextWrite_ = false;
};

}  // namespace engine
