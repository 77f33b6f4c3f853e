/*
 * Reads and saves named documents below one folder. A save writes a hidden temporary file beside
 * the target, syncs it and renames it over the target, so a reader finds either the old document
 * or the whole new one. When a step fails, the temporary file is removed, the reason is logged and
 * the old document stays. A process that ends midway leaves its temporary file behind, and
 * removeUnfinishedSaves() deletes those lying directly in the folder.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/Files.h"
#include "engine/RegularFile.h"

namespace engine {

namespace {

constexpr std::string_view noFolder =
    "there is no documents folder (neither XDG_DATA_HOME nor HOME is set)";

bool fail(const Log& log, const std::filesystem::path& path, const std::string& why) {
  log.write("could not save " + path.string() + ": " + why);
  return false;
}

// write() may take only part of the bytes, so the loop goes on with the rest, and a call
// interrupted by a signal is repeated.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// ".data.txt.AbC123": the temporary name mkstemp() gives a save of "data.txt".
bool isUnfinishedSave(const std::string& name) {
  constexpr std::size_t randomPart = 6;
  // The shortest match has a leading dot, one character of target, a second dot and the random
  // part.
  if (name.size() < randomPart + 3 || name.front() != '.') return false;
  // For ".data.txt.AbC123", 16 characters long, the second dot is at 16 - 6 - 1 = 9 and the target
  // is the 8 characters after the first dot.
  const std::size_t dot = name.size() - randomPart - 1;
  const std::string_view target = std::string_view(name).substr(1, dot - 1);
  return name[dot] == '.' && isPlainFileName(target) &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot) + 1, name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

DiskFiles::DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

DocumentRead DiskFiles::read(std::string_view name) const {
  const auto refused = [](std::string problem) {
    return DocumentRead{.outcome = DocumentRead::Outcome::unreadable,
                        .problem = std::move(problem)};
  };
  // An empty folder would make the path relative to the working directory, so it is refused first.
  if (folder_.empty()) return refused(std::string(noFolder));
  if (!isDocumentName(name)) return refused("the name is not a document name");
  return readRegularFile(folder_ / std::string(name), maxDocumentBytes);
}

int DiskFiles::removeUnfinishedSaves() {
  int removed = 0;
  std::error_code error;
  // With an error code instead of exceptions, a folder that does not exist simply ends the loop
  // with 0 removed.
  for (auto it = std::filesystem::directory_iterator(folder_, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    // Kept apart from the loop's error, so one file that cannot be removed does not end the scan.
    std::error_code ignored;
    if (isUnfinishedSave(it->path().filename().string()) && it->is_regular_file(ignored) &&
        std::filesystem::remove(it->path(), ignored))
      ++removed;
  }
  return removed;
}

bool DiskFiles::writeDocument(std::string_view name, std::string_view bytes) {
  const std::filesystem::path target = folder_ / std::string(name);
  if (folder_.empty()) return fail(log(), std::string(name), std::string(noFolder));
  if (!isDocumentName(name)) return fail(log(), target, "the name is not a document name");

  // A document name may include a subfolder, so the target's parent is created and not just
  // folder_.
  const std::filesystem::path folder = target.parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return fail(log(), target, error.message());

  // The temporary file shares the target's folder because a rename replaces a file atomically only
  // within one file system. mkstemp() writes the real name over the X's in this string.
  std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(log(), target, std::strerror(errno));

  // mkstemp makes the file private; a save gets the permissions any new file would.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A mask of 022 gives 0644. The data is synced before the rename, so after a crash the name does
  // not lead to a file whose bytes never reached the disk.
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved because close() and unlink() may overwrite errno before it is reported.
  int savedErrno = errno;
  // The file is closed in every case, but a close error counts only if nothing failed earlier, so
  // the first cause is the one logged.
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return fail(log(), target, std::strerror(savedErrno));
  }
  // The rename itself is durable only once the folder is synced; the new file is in place either
  // way.
  if (int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

}  // namespace engine
