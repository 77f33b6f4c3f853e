/*
 * Tracks whether a pop-up counts as shown and sends its address either to the browser or to a
 * rectangle on the display.
 */
#include "QuarnelLib/WebPopup.h"

#include "QuarnelLib/DisplayColors.h"

namespace game {

WebPopup::WebPopup(Options options) : options_(std::move(options)) {}

void WebPopup::showWebPopup(const WebPopupOptions& params) {
  cancelWebPopup();
  // Set before the listener is asked, so a refusal with autoCancel can clear it again, and one
  // without leaves it set.
  shown_ = true;
  if (usesBrowser()) {
    if (params.urlRequest && !params.urlRequest({.url = params.url})) {
      if (params.autoCancel) cancelWebPopup();
      return;
    }
    options_.browser.open(params.url);
    return;
  }
  standIn_ = options_.display.newRect(
      {.x = params.x, .y = params.y, .width = params.width, .height = params.height});
  setFillColor(*standIn_, Rgba{.red = 100, .green = 100, .blue = 100});
}

void WebPopup::cancelWebPopup() {
  shown_ = false;
  // The member is emptied before the rectangle is removed, so cancelling twice removes it once.
  if (standIn_) std::exchange(standIn_, nullptr)->removeSelf();
}

bool WebPopup::openURL(const std::string& url) {
  return usesBrowser() && options_.browser.open(url);
}

}  // namespace game
