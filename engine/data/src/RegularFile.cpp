/*
 * Reads a whole regular file into memory under a size cap and reports failed system calls as an
 * outcome with a problem text. readRegularFile() opens and closes the descriptor, while
 * readOpenFile() does the checks and the reading in between, so its early returns need no cleanup
 * of their own.
 */
#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

namespace {

DocumentRead unreadable(std::string problem) {
  return {.outcome = DocumentRead::Outcome::unreadable, .problem = std::move(problem)};
}

std::string sizeText(std::size_t bytes) {
  return bytes >= (std::size_t{1} << 20) ? std::to_string(bytes >> 20) + " MiB"
                                         : std::to_string(bytes) + " bytes";
}

/// Reads at most one byte past the cap, so that a file that grows meanwhile is caught too.
DocumentRead readOpenFile(int fd, std::size_t maxBytes) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return unreadable(std::strerror(errno));
  // A directory can be opened for reading too, so the kind is checked, and on the descriptor,
  // which stays with the opened file even if the path is replaced.
  if (!S_ISREG(status.st_mode)) return unreadable("it is not a regular file");
  const std::string tooLarge = "it is larger than " + sizeText(maxBytes);
  if (static_cast<std::size_t>(status.st_size) > maxBytes) return unreadable(tooLarge);
  DocumentRead found{.outcome = DocumentRead::Outcome::read};
  found.bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal that arrives before data was read is no failure; the read is repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return unreadable(std::strerror(errno));
    if (got == 0) return found;
    found.bytes.append(buffer, static_cast<std::size_t>(got));
    if (found.bytes.size() > maxBytes) return unreadable(tooLarge);
  }
}

}  // namespace

DocumentRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // Non-blocking, so that a FIFO in the file's place cannot hold the game up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return unreadable(std::strerror(errno));
  }
  DocumentRead found = readOpenFile(fd, maxBytes);
  ::close(fd);
  return found;
}

}  // namespace engine
