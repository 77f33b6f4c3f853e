// SystemBrowser: opens a web address in the desktop's browser.
//
// The address is handed to xdg-open as a single argument of its own, started
// with posix_spawnp and no shell, so nothing in it is ever read as a command
// or an option. Only absolute http and https addresses of the characters an
// address holds (isWebAddress) are opened; anything else is refused with a
// message. Finished browser launchers are reaped on the next
// open and when the object goes.
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

#include "QuarnelLib/Printer.h"

namespace game {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  /// False when the address was refused or the browser could not be started.
  virtual bool open(const std::string& url) = 0;
};

/// True for an absolute address: "http://" or "https://" (in any case) and a host, made only of
/// letters, digits, "%" and two hex digits, and the marks - . _ ~ : / ? # [ ] @ ! & * + , ; =.
/// Blanks, quotes, "$", parentheses, backticks, backslashes and control characters are refused.
[[nodiscard]] bool isWebAddress(const std::string& url);

class SystemBrowser final : public UrlOpener {
 public:
  explicit SystemBrowser(const Printer& printer) : printer_(printer) {}
  ~SystemBrowser() override;
  SystemBrowser(const SystemBrowser&) = delete;
  SystemBrowser& operator=(const SystemBrowser&) = delete;

  bool open(const std::string& url) override;

 private:
  void reap();

  const Printer& printer_;
  std::vector<pid_t> launchers_;
};

}  // namespace game
