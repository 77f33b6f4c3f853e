// WebPopup: the web pop-up and opening an address in the system browser.
//
// With a more-games host set, outside the simulator, both open the address in
// the desktop's browser. Otherwise the pop-up is the simulator's stand-in: a
// grey rectangle where the page would be, and no page; openURL then opens
// nothing. Cancelling removes the grey rectangle while it is shown.
#pragma once

#include <memory>
#include <string>

#include "QuarnelLib/Display.h"
#include "QuarnelLib/SystemBrowser.h"

namespace game {

struct WebPopupOptions {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  std::string url;
};

class WebPopup {
 public:
  struct Options {
    Display& display;
    UrlOpener& browser;
    bool simulator = false;
    std::string host{};  ///< the more-games host; empty: no browser
  };

  explicit WebPopup(Options options);

  void showWebPopup(const WebPopupOptions& params);
  void cancelWebPopup();
  /// False when no browser may be used or the address was refused.
  bool openURL(const std::string& url);

 private:
  [[nodiscard]] bool usesBrowser() const { return !options_.simulator && !options_.host.empty(); }

  Options options_;
  std::shared_ptr<engine::Rect> standIn_;
};

}  // namespace game
