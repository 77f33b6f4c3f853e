// Adverts: the advert network service behind the advert banner.
//
// init() starts the network with the build's advert identifier; show() asks
// for an advert of a kind ("banner") with its top-left corner at x, y in
// content units, refreshed every refreshInterval ms; hide() takes it away,
// also when none is shown. The desktop has no advert network: QuietAdverts
// answers every call and shows nothing. Tests use a recording fake.
#pragma once

#include <string_view>

namespace game {

class AdvertService {
 public:
  virtual ~AdvertService() = default;

  virtual void init(std::string_view network, std::string_view advertId) = 0;
  virtual void show(std::string_view kind, double x, double y, double refreshInterval) = 0;
  virtual void hide() = 0;
};

class QuietAdverts final : public AdvertService {
 public:
  void init(std::string_view, std::string_view) override {}
  void show(std::string_view, double, double, double) override {}
  void hide() override {}
};

}  // namespace game
