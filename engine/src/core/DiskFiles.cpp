#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/Files.h"

namespace engine {

namespace {

constexpr std::string_view noFolder =
    "there is no documents folder (neither XDG_DATA_HOME nor HOME is set)";

bool fail(const std::filesystem::path& path, const std::string& why) {
  std::fprintf(stderr, "could not save %s: %s\n", path.c_str(), why.c_str());
  return false;
}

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

DocumentRead unreadable(std::string problem) {
  return {.outcome = DocumentRead::Outcome::unreadable, .problem = std::move(problem)};
}

/// The file's bytes, reading at most one byte past the cap so that a growing file is caught.
DocumentRead readOpenFile(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return unreadable(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) return unreadable("it is not a regular file");
  const std::string tooLarge =
      "it is larger than " + std::to_string(maxDocumentBytes >> 20) + " MiB";
  if (static_cast<std::size_t>(status.st_size) > maxDocumentBytes) return unreadable(tooLarge);
  DocumentRead found{.outcome = DocumentRead::Outcome::read};
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return unreadable(std::strerror(errno));
    if (got == 0) return found;
    found.bytes.append(buffer, static_cast<std::size_t>(got));
    if (found.bytes.size() > maxDocumentBytes) return unreadable(tooLarge);
  }
}

/// ".data.txt.AbC123": the temporary name mkstemp() gives a save of "data.txt".
bool isUnfinishedSave(const std::string& name) {
  constexpr std::size_t randomPart = 6;
  if (name.size() < randomPart + 3 || name.front() != '.') return false;
  const std::size_t dot = name.size() - randomPart - 1;
  const std::string_view target = std::string_view(name).substr(1, dot - 1);
  return name[dot] == '.' && isPlainFileName(target) &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot) + 1, name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

DiskFiles::DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

DocumentRead DiskFiles::read(std::string_view name) const {
  if (folder_.empty()) return unreadable(std::string(noFolder));
  if (!isPlainFileName(name)) return unreadable("the name is not a plain file name");
  // Non-blocking, so that a FIFO put in the file's place cannot hold the game up.
  const int fd = ::open((folder_ / std::string(name)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return unreadable(std::strerror(errno));
  }
  DocumentRead found = readOpenFile(fd);
  ::close(fd);
  return found;
}

int DiskFiles::removeUnfinishedSaves() {
  int removed = 0;
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(folder_, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::error_code ignored;
    if (isUnfinishedSave(it->path().filename().string()) && it->is_regular_file(ignored) &&
        std::filesystem::remove(it->path(), ignored))
      ++removed;
  }
  return removed;
}

bool DiskFiles::writeDocument(std::string_view name, std::string_view bytes) {
  const std::filesystem::path target = folder_ / std::string(name);
  if (folder_.empty()) return fail(std::string(name), std::string(noFolder));
  if (!isPlainFileName(name)) return fail(target, "the name is not a plain file name");

  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) return fail(target, error.message());

  std::string temp = (folder_ / ("." + std::string(name) + ".XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(target, std::strerror(errno));

  // mkstemp makes the file private; a save gets the permissions any new file would.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  int savedErrno = errno;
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
    return fail(target, std::strerror(savedErrno));
  }
  // The rename itself is durable only once the folder is synced; the new file is in place either
  // way.
  if (int folderFd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY); folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

}  // namespace engine
