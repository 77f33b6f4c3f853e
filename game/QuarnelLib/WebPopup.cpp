/*
 * The parameters are stored in shown_ before anything loads, since request reads the listener and
 * autoCancel from there. In browser mode the pop-up still counts as shown after its address was
 * opened, until it is cancelled.
 */
#include "QuarnelLib/WebPopup.h"

#include "QuarnelLib/DisplayColors.h"

namespace game {

WebPopup::WebPopup(Options options) : options_(std::move(options)) {}

void WebPopup::showWebPopup(const WebPopupOptions& params) {
  cancelWebPopup();
  shown_ = params;
  if (usesBrowser()) {
    if (request(params.url)) options_.browser.open(params.url);
    return;
  }
  standIn_ = options_.display.newRect(
      {.x = params.x, .y = params.y, .width = params.width, .height = params.height});
  setFillColor(*standIn_, Rgba{.red = 100, .green = 100, .blue = 100});
}

bool WebPopup::request(const std::string& url) {
  if (!shown_) return false;
  // The listener may show or cancel the pop-up itself, so it is called on a copy.
  const auto listener = shown_->urlRequest;
  if (!listener || listener({.url = url})) return true;
  // Tests shown_ again, as the listener may have cancelled the pop-up.
  if (shown_ && shown_->autoCancel) cancelWebPopup();
  return false;
}

void WebPopup::cancelWebPopup() {
  shown_.reset();
  // Empties standIn_ before removing the rectangle, so a repeated cancel does nothing.
  if (standIn_) std::exchange(standIn_, nullptr)->removeSelf();
}

bool WebPopup::openURL(const std::string& url) {
  return usesBrowser() && options_.browser.open(url);
}

}  // namespace game
