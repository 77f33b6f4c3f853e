// moreGames: the more-games page, the maker's web page of its other games,
// prepared once while the title scene is built.
//
// The page is 330 units wide (300 at a scale of exactly 0.46875) and
// screenHeight - 90 high, its top edge at screenTop, centred on centerX. Its
// address is "http://" + the more-games host + "/moreGamesMenu/?platform="
// and "android" or "ios" ("nook", then "amazon", when those builds are set).
// Whether it exists is fixed when it is made:
//   simulator:        show() draws a placeholder rectangle where the page
//                     would be and hide() removes it (on iOS: no page);
//   connected:        on iOS a web view panel parked one screen height above
//                     its place, which the title menu moves; elsewhere show()
//                     opens the web pop-up and hide() closes it;
//   otherwise:        no page for the application's life; show() and hide()
//                     do nothing.
// The pop-up is opened with this page's URL-request listener and auto-cancel
// off: a page request for a store link opens it in the system browser instead
// and reopens the pop-up on the page (10 ms to close, 20 ms to reopen). A
// pop-up this page opened is closed when the page goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QuarnelLib/QuarnelLib.h"
#include "engine/Group.h"
#include "engine/Shapes.h"
#include "engine/Subscription.h"

namespace game {

class MoreGamesPage {
 public:
  struct Options {
    QuarnelLib& lib;
    std::string host{};
    std::vector<std::string> storeHosts{};
    bool nook = false;
    bool amazon = false;
  };

  /// The library must outlive the page.
  explicit MoreGamesPage(Options options);

  [[nodiscard]] bool hasPage() const { return kind_ != Kind::none; }
  /// Builds other than iOS: opens the page; nothing without one.
  void show();
  /// Closes what show() opened; nothing without a page.
  void hide();
  /// iOS: the web view panel the title menu moves; null without a page.
  [[nodiscard]] const std::shared_ptr<engine::Group>& webView() const { return webView_; }

  /// A store link opens in the system browser (and the pop-up comes back on the page); the
  /// answer is whether the page goes on with the request: the pop-up always does, the iOS
  /// web view stops at a store link.
  bool urlRequested(const std::string& url);

  [[nodiscard]] const std::string& address() const { return address_; }
  [[nodiscard]] double width() const { return width_; }
  [[nodiscard]] double height() const { return height_; }

 private:
  enum class Kind { none, placeholder, webView, popup };

  /// Where the pop-up opens and how; its URL-request listener is this page's.
  [[nodiscard]] WebPopupOptions popupOptions();
  void openPopup();

  QuarnelLib& lib_;
  std::vector<std::string> storeHosts_;
  double width_;
  double height_;
  std::string address_;
  Kind kind_ = Kind::none;
  std::shared_ptr<engine::Group> webView_;
  std::shared_ptr<engine::Rect> placeholder_;
  engine::Subscription closesPopup_;
};

/// "android" or "ios", then "nook" for a Nook build and "amazon" for an Amazon build.
[[nodiscard]] std::string moreGamesPlatform(const Platform& platform, bool nook, bool amazon);

}  // namespace game
