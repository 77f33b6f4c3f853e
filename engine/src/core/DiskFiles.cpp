#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/Files.h"

namespace engine {

namespace {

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

}  // namespace

DiskFiles::DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::optional<std::string> DiskFiles::readDocument(std::string_view name) const {
  if (!isPlainFileName(name)) return std::nullopt;
  std::ifstream in(folder_ / std::string(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

bool DiskFiles::writeDocument(std::string_view name, std::string_view bytes) {
  const std::filesystem::path target = folder_ / std::string(name);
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
