/*
 * Turns an address into a launcher process and remembers its process id, so that a later open or
 * the destructor can collect its exit status without waiting for it.
 */
#include "QuarnelLib/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

extern char** environ;

namespace game {

bool isWebAddress(const std::string& url) {
  std::string lower = url;
  // std::tolower is undefined for negative values, so the characters go through unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool web = lower.starts_with("http://") || lower.starts_with("https://");
  return web &&
         std::none_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c) != 0; });
}

SystemBrowser::~SystemBrowser() {
  reap();
}

bool SystemBrowser::open(const std::string& url) {
  reap();
  if (!isWebAddress(url)) {
    printer_.print(engine::Value("Not a web address; the browser was not opened."));
    return false;
  }
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself instead of setting errno, so strerror gets that
  // result.
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    printer_.print(engine::Value(std::string("Cannot start the browser: ") + std::strerror(error)));
    return false;
  }
  launchers_.push_back(pid);
  return true;
}

void SystemBrowser::reap() {
  // With WNOHANG, waitpid gives 0 while the launcher still runs, and that id stays listed. A
  // finished launcher gives its id and an unknown one gives -1; both are dropped.
  std::erase_if(launchers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace game
