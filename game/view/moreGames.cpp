/*
 * Decides once, in the constructor, how the page can be shown, and stores that in kind_, on which
 * show(), hide() and urlRequested() then branch. The address and size are fixed at the same time,
 * and popupOptions() reads them again for each opening, so a reopened pop-up comes back on the
 * same page.
 */
#include "view/moreGames.h"

#include <utility>

#include "util/storeLink.h"

namespace game {

// The later test wins: with both flags set the answer is "amazon", whatever the platform.
std::string moreGamesPlatform(const Platform& platform, bool nook, bool amazon) {
  std::string value = platform.android ? "android" : "ios";
  if (nook) value = "nook";
  if (amazon) value = "amazon";
  return value;
}

MoreGamesPage::MoreGamesPage(Options options)
    : lib_(options.lib),
      storeHosts_(std::move(options.storeHosts)),
      width_(lib_.screen.scale == 0.46875 ? 300 : 330),
      height_(lib_.screen.screenHeight - 90),
      address_("http://" + options.host + "/moreGamesMenu/?platform=" +
               moreGamesPlatform(lib_.platform, options.nook, options.amazon)) {
  const ScreenMetrics& screen = lib_.screen;
  if (lib_.simulator) {
    if (!lib_.platform.ios) kind_ = Kind::placeholder;
    return;
  }
  // Anything but a definite true counts as offline and leaves kind_ at none.
  if (lib_.connectivity.internet() != true) return;
  if (!lib_.platform.ios) {
    kind_ = Kind::popup;
    // The pop-up's listener calls this page: a pop-up still shown must not outlive it.
    closesPopup_ = engine::Subscription::ending([this] {
      // The address is compared so that a pop-up opened by someone else stays up.
      if (const WebPopupOptions* shown = lib_.webPopup.shown(); shown && shown->url == address_)
        lib_.webPopup.cancelWebPopup();
    });
    return;
  }
  // The desktop has no web view of its own: the panel is the page's stand-in.
  kind_ = Kind::webView;
  webView_ = lib_.display.newGroup();
  auto page = lib_.display.newRect({.parent = webView_, .width = width_, .height = height_});
  page->setFillColor({.r = 100, .g = 100, .b = 100});
  // With the reference point at the top centre, y below is the panel's top edge.
  webView_->setReferencePoint(engine::ReferencePoint::topCenter);
  webView_->x = screen.centerX;
  webView_->y = screen.screenTop - screen.screenHeight;
}

WebPopupOptions MoreGamesPage::popupOptions() {
  return {.x = lib_.screen.centerX - width_ / 2,
          .y = lib_.screen.screenTop,
          .width = width_,
          .height = height_,
          .url = address_,
          .urlRequest = [this](const UrlRequest& request) { return urlRequested(request.url); },
          .autoCancel = false};
}

// A second call replaces the old placeholder; without the removal its rectangle would stay on the
// display with no pointer left to it.
void MoreGamesPage::show() {
  if (kind_ == Kind::placeholder) {
    if (placeholder_) placeholder_->removeSelf();
    const WebPopupOptions where = popupOptions();
    placeholder_ =
        lib_.display.newRect({.x = where.x, .y = where.y, .width = width_, .height = height_});
  } else if (kind_ == Kind::popup) {
    openPopup();
  }
}

void MoreGamesPage::hide() {
  // The pointer is emptied as the rectangle goes, so a second hide() finds nothing to remove.
  if (kind_ == Kind::placeholder && placeholder_)
    std::exchange(placeholder_, nullptr)->removeSelf();
  if (kind_ == Kind::popup) lib_.webPopup.cancelWebPopup();
}

void MoreGamesPage::openPopup() {
  lib_.webPopup.showWebPopup(popupOptions());
}

bool MoreGamesPage::urlRequested(const std::string& url) {
  if (!isStoreLink(url, storeHosts_)) return true;
  lib_.webPopup.openURL(url);
  if (kind_ == Kind::popup) {
    // The close must come before the reopening; in the other order it would take down the new
    // pop-up.
    lib_.delayedCalls.performWithDelay({.delay = 10},
                                       [this](const auto&) { lib_.webPopup.cancelWebPopup(); });
    lib_.delayedCalls.performWithDelay({.delay = 20}, [this](const auto&) { openPopup(); });
  }
  return kind_ == Kind::popup;
}

}  // namespace game
