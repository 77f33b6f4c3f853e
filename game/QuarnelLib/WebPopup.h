// WebPopup: the web pop-up and opening an address in the system browser.
//
// With a more-games host set, outside the simulator, both open the address in
// the desktop's browser. Otherwise the pop-up is the simulator's stand-in: a
// grey rectangle where the page would be, and no page; openURL then opens
// nothing. Each address the pop-up is about to load (on the desktop, the one
// it was shown on, then any request() a page makes) is first offered to its
// URL-request listener: an answer of false keeps it from loading and, with
// autoCancel, closes the pop-up.
// Showing a pop-up closes the one before; cancelling closes it, and removes
// the grey rectangle while it is shown.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "QuarnelLib/Display.h"
#include "QuarnelLib/SystemBrowser.h"

namespace game {

struct UrlRequest {
  std::string url;
};

struct WebPopupOptions {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  std::string url;
  /// Answers whether the address may load; unset lets every address load.
  std::function<bool(const UrlRequest&)> urlRequest{};
  bool autoCancel = true;  ///< a refused address closes the pop-up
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
  [[nodiscard]] bool isShown() const { return shown_.has_value(); }
  /// What the pop-up shown now was shown with; null when none is shown.
  [[nodiscard]] const WebPopupOptions* shown() const { return shown_ ? &*shown_ : nullptr; }
  /// The page in the pop-up asks to load an address (a link followed inside it): true when its
  /// listener lets it load. Nothing, and false, when no pop-up is shown.
  bool request(const std::string& url);
  /// False when no browser may be used or the address was refused.
  bool openURL(const std::string& url);

 private:
  [[nodiscard]] bool usesBrowser() const { return !options_.simulator && !options_.host.empty(); }

  Options options_;
  std::shared_ptr<engine::Rect> standIn_;
  std::optional<WebPopupOptions> shown_;
};

}  // namespace game
