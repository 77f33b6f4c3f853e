// ad: the banner advert at the bottom of the screen, shown and hidden by the
// bus event "ads" with "phase" "show" or "hide" (any other phase does nothing).
//
// Making it starts the advert service with the network "inneractive" and the
// build's advert identifier, then registers its one bus listener, which lasts
// as long as the module. "show" asks the service for a "banner" at the banner
// place, refreshed every 60 s (not on iOS, which shows no advert); in the
// simulator it also draws a placeholder rectangle of the banner's size and
// place in the default fill, replacing the one a previous "show" drew.
// "hide" asks the service to hide on every platform and removes the
// placeholder. No module makes it and no module sends "ads". The bus, the
// display, the screen metrics, the platform and the service must outlive it.
#pragma once

#include <memory>
#include <string_view>

#include "QuarnelLib/Adverts.h"
#include "QuarnelLib/Display.h"
#include "QuarnelLib/Platform.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "engine/Shapes.h"
#include "engine/Subscription.h"
#include "events/Manager.h"

namespace game {

class Ad {
 public:
  static constexpr double bannerWidth = 320;
  static constexpr double bannerHeight = 53;
  static constexpr double refreshInterval = 60000;

  struct Options {
    Manager& bus;
    Display& display;
    const ScreenMetrics& screen;
    const Platform& platform;
    bool simulator = false;
    AdvertService& adverts;
  };

  explicit Ad(const Options& options);
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  /// "TavorinEntertainment_Zumbrel_" and "iPad" (iOS at scale 0.47, to two decimals),
  /// "Android" or "iPhone" (every other case).
  [[nodiscard]] static std::string advertId(const Platform& platform, double scale);

  /// The simulator's placeholder while an advert is shown; null otherwise.
  [[nodiscard]] const std::shared_ptr<engine::Rect>& placeholder() const { return placeholder_; }

 private:
  void show();
  void hide();
  void removePlaceholder();

  Options options_;
  std::shared_ptr<engine::Rect> placeholder_;
  engine::Subscription placeholderShown_;  ///< takes the placeholder off when it ends
  engine::Subscription listener_;
};

}  // namespace game
