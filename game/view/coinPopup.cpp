/*
 * Creates coins and flies each one with a single tween, which bus events can pause, resume or cut
 * short. make() stores the coin in coins_ before fly() starts it; the tween's end, a "clean" event
 * and the module's destructor all lead to clean(), which leaves the list through forget().
 */
#include "view/coinPopup.h"

#include <algorithm>

#include "events/EventNames.h"

namespace game {

namespace {

double scaleOf(BugKind kind) {
  if (kind == BugKind::mosquito) return 0.6;
  if (kind == BugKind::malaria) return 0.8;
  return 1;
}

}  // namespace

CoinPopup::CoinPopup(CoinPopups& owner, std::shared_ptr<GrabbedSprite> sprite)
    : owner_(owner), sprite_(std::move(sprite)) {}

void CoinPopup::fly(double x, double y, BugKind kind) {
  const auto& coin = sprite_;
  coin->x = x;
  coin->y = y;
  coin->xScale *= scaleOf(kind);
  coin->yScale *= scaleOf(kind);
  const ScreenMetrics& screen = owner_.lib_.screen;
  // The coin owns its listeners, so shared pointers captured in them would keep it alive in a
  // cycle. weak_from_this() needs a shared pointer that already owns the coin, so this cannot move
  // into the constructor.
  const std::weak_ptr<CoinPopup> weak = weak_from_this();
  flight_ = owner_.lib_.tweens.to(coin, {.x = screen.screenLeft + 40,
                                         .y = screen.screenTop + 45,
                                         .alpha = 0,
                                         .time = CoinPopups::kFlightTime,
                                         .easing = engine::Easing::inOutQuad,
                                         .onComplete = [weak] {
                                           if (auto self = weak.lock()) self->clean();
                                         }});
  listening_.add(owner_.bus_.addEventListener(bus::clean, [weak](const Event&) {
    if (auto self = weak.lock()) self->clean();
  }));
  // The flight holds while the run is paused.
  listening_.add(owner_.bus_.addEventListener(bus::pause, [weak](const Event&) {
    if (auto self = weak.lock()) self->owner_.lib_.tweens.pause(self->flight_);
  }));
  listening_.add(owner_.bus_.addEventListener(bus::resume, [weak](const Event&) {
    if (auto self = weak.lock()) self->owner_.lib_.tweens.resume(self->flight_);
  }));
}

void CoinPopup::clean() {
  if (removed_) return;
  // Set before the steps below, so a call arriving during them returns at once.
  removed_ = true;
  // forget() may drop the last other shared pointer to this coin.
  const auto keepAlive = shared_from_this();
  owner_.lib_.tweens.cancel(flight_);
  listening_.clear();
  sprite_->removeSelf();
  owner_.forget(*this);
}

CoinPopups::CoinPopups(const Foundation& foundation)
    : lib_(foundation.lib),
      bus_(foundation.bus),
      sheet_(foundation.sheets.grabSheet("spritesBg" + foundation.lib.screen.suffix)) {}

CoinPopups::~CoinPopups() {
  // Works on a copy, since each clean() erases from coins_. A coin still held elsewhere is then
  // marked removed, so its later clean() returns before using owner_.
  for (const auto& coin : std::vector(coins_)) coin->clean();
}

std::shared_ptr<CoinPopup> CoinPopups::make(double x, double y, BugKind kind) {
  auto coin = std::make_shared<CoinPopup>(*this, sheet_->grabSprite("coin", true));
  coins_.push_back(coin);
  coin->fly(x, y, kind);
  return coin;
}

void CoinPopups::forget(const CoinPopup& coin) {
  std::erase_if(coins_, [&coin](const auto& held) { return held.get() == &coin; });
}

}  // namespace game
