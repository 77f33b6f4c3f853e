/*
 * Turns bus events into calls on the advert service and keeps the simulator's placeholder in step
 * with them. The service is initialised before the listener is registered, so no event can reach
 * it earlier.
 */
#include "ad.h"

#include <cmath>
#include <string>

#include "events/EventNames.h"

namespace game {

Ad::Ad(const Options& options) : options_(options) {
  options_.adverts.init("inneractive", advertId(options_.platform, options_.screen.scale));
  listener_ = options_.bus.addEventListener(bus::ads, [this](const Event& event) {
    if (event.get("phase") == engine::Value("show")) show();
    if (event.get("phase") == engine::Value("hide")) hide();
  });
}

std::string Ad::advertId(const Platform& platform, double scale) {
  std::string id = "TavorinEntertainment_Zumbrel_";
  // Rounding after multiplying by 100 compares whole numbers: on iOS a scale of 0.468 becomes 47
  // and gives "iPad", while 0.5 becomes 50 and gives "iPhone".
  if (platform.ios && std::round(scale * 100) == 47) return id + "iPad";
  return id + (platform.android ? "Android" : "iPhone");
}

void Ad::show() {
  const ScreenMetrics& screen = options_.screen;
  // With screenRight 480 and screenBottom 320 the banner's corner is (80, 267).
  const double x = screen.screenRight * 0.5 - bannerWidth / 2;
  const double y = screen.screenBottom - bannerHeight;
  if (!options_.platform.ios) options_.adverts.show("banner", x, y, refreshInterval);
  if (!options_.simulator) return;
  // A second "show" without a "hide" would otherwise leave the first placeholder on screen
  // for good, with nothing left holding it.
  removePlaceholder();
  placeholder_ =
      options_.display.newRect({.x = x, .y = y, .width = bannerWidth, .height = bannerHeight});
  placeholderShown_ = engine::removedWhenDropped(placeholder_);
}

void Ad::hide() {
  options_.adverts.hide();
  removePlaceholder();
}

void Ad::removePlaceholder() {
  placeholderShown_.cancel();
  placeholder_.reset();
}

}  // namespace game
