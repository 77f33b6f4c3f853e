#include "QuarnelLib/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

extern char** environ;

namespace game {

namespace {

bool isAsciiHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// A letter, a digit or one of the marks an address holds unescaped, less the quote, the
/// dollar and the parentheses: no store link needs them, and the launcher is a shell script.
bool isAddressCharacter(char c) {
  constexpr std::string_view marks = "-._~:/?#[]@!&*+,;=%";
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         marks.find(c) != std::string_view::npos;
}

}  // namespace

bool isWebAddress(const std::string& url) {
  std::string lower = url;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::size_t schemeEnd = lower.starts_with("http://")    ? 7
                                : lower.starts_with("https://") ? 8
                                                                : 0;
  // Absolute: a host follows the scheme at once.
  if (schemeEnd == 0 || url.size() == schemeEnd ||
      std::string_view("/?#").find(url[schemeEnd]) != std::string_view::npos)
    return false;
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (!isAddressCharacter(url[i])) return false;
    if (url[i] == '%' &&
        (i + 2 >= url.size() || !isAsciiHexDigit(url[i + 1]) || !isAsciiHexDigit(url[i + 2])))
      return false;
  }
  return true;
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
