#include "QuarnelLib/WebPopup.h"

#include "QuarnelLib/DisplayColors.h"

namespace game {

WebPopup::WebPopup(Options options) : options_(std::move(options)) {}

void WebPopup::showWebPopup(const WebPopupOptions& params) {
  if (usesBrowser()) {
    options_.browser.open(params.url);
    return;
  }
  standIn_ = options_.display.newRect(
      {.x = params.x, .y = params.y, .width = params.width, .height = params.height});
  setFillColor(*standIn_, Rgba{.red = 100, .green = 100, .blue = 100});
}

void WebPopup::cancelWebPopup() {
  if (standIn_) std::exchange(standIn_, nullptr)->removeSelf();
}

bool WebPopup::openURL(const std::string& url) {
  return usesBrowser() && options_.browser.open(url);
}

}  // namespace game
