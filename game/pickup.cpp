/*
 * Carries a dropped item from its fall to its removal. Pickups::make() stores the pickup and calls
 * drop(); the frame loop then runs fall() until land() arms a touch and a timer. Touch, timeout, a
 * clean event and the module's destructor all end in Pickup::clean(), which lets go of everything
 * and leaves the module's list. The callbacks hold weak pointers, so that list is what keeps a
 * pickup alive between events.
 */
#include "pickup.h"

#include <algorithm>

#include "events/EventNames.h"

namespace game {

Pickup::Pickup(Pickups& owner, std::shared_ptr<GrabbedSprite> sprite, std::string item)
    : owner_(owner), sprite_(std::move(sprite)), item_(std::move(item)) {}

void Pickup::drop(double x, double y) {
  const auto& sprite = sprite_;
  sprite->setReferencePoint(engine::ReferencePoint::bottomCenter);
  sprite->x = x;
  sprite->y = y + 40;
  const std::weak_ptr<Pickup> weak = weak_from_this();
  fall_ = owner_.foundation_.loop.add([weak](const engine::FrameEvent&) {
    if (auto self = weak.lock()) self->fall();
  });
  Manager& events = owner_.foundation_.bus;
  listening_.add(events.addEventListener(bus::clean, [weak](const Event&) {
    if (auto self = weak.lock()) self->clean();
  }));
  // A landed pickup's time runs only while the run does; a falling one stops with the loop.
  listening_.add(events.addEventListener(bus::pause, [weak](const Event&) {
    if (auto self = weak.lock(); self && self->timer_) self->timer_->pause();
  }));
  listening_.add(events.addEventListener(bus::resume, [weak](const Event&) {
    if (auto self = weak.lock(); self && self->timer_) self->timer_->resume();
  }));
}

void Pickup::fall() {
  const double ground = owner_.foundation_.lib.screen.screenBottom - 40;
  const auto& sprite = sprite_;
  sprite->y += kFallStep;
  if (sprite->y < ground) return;
  // The step can overshoot, so the height is set back: with the ground at 280, a fall from 275
  // reaches 287 and is put at 280. Cancelling first makes sure land() runs once.
  fall_.cancel();
  sprite->y = ground;
  land();
}

void Pickup::land() {
  owner_.foundation_.camera.add(sprite_, 0.8);
  const std::weak_ptr<Pickup> weak = weak_from_this();
  touch_ = sprite_->addTouchListener([weak](const engine::TouchEvent&) {
    auto self = weak.lock();
    return self ? self->collect() : false;
  });
  timer_ = owner_.foundation_.lib.delayedCalls.performWithDelay({.delay = kLifetime},
                                                                [weak](const engine::TimerEvent&) {
                                                                  if (auto self = weak.lock())
                                                                    self->clean();
                                                                });
}

bool Pickup::collect() {
  const auto keepAlive = shared_from_this();
  // Cancelled before the item is added, so that a further phase of the same touch cannot add a
  // second one.
  touch_.cancel();
  owner_.foundation_.ledger.addToInventory(item_, 1);
  if (owner_.playVoice_) owner_.playVoice_("powerup", 0, true);
  clean();
  return false;
}

void Pickup::clean() {
  if (removed_) return;
  // Set before anything is released, so a call that comes back in during the removal returns at
  // once.
  removed_ = true;
  const auto keepAlive = shared_from_this();
  DelayedCalls::cancel(timer_);
  fall_.cancel();
  touch_.cancel();
  listening_.clear();
  sprite_->removeSelf();
  // Last, because it erases the module's pointer to this pickup; keepAlive holds the object until
  // the function returns.
  owner_.forget(*this);
}

Pickups::Pickups(const Foundation& foundation, PlayVoice playVoice)
    : foundation_(foundation),
      playVoice_(std::move(playVoice)),
      sheet_(foundation.sheets.grabSheet("spritesBg" + foundation.lib.screen.suffix)) {}

Pickups::~Pickups() {
  // Walks a copy, since each clean() erases its pickup from pickups_ and would invalidate the
  // loop.
  for (const auto& pickup : std::vector(pickups_)) pickup->clean();
}

std::shared_ptr<Pickup> Pickups::make(double x, double y, std::string_view kind) {
  const bool medkit = kind == "medkit";
  auto pickup = std::make_shared<Pickup>(
      *this, sheet_->grabSprite(medkit ? "medkitGame.png" : "bugBombGame.png", true),
      medkit ? "medkit" : "bugBomb");
  pickups_.push_back(pickup);
  pickup->drop(x, y);
  return pickup;
}

void Pickups::forget(const Pickup& pickup) {
  std::erase_if(pickups_, [&pickup](const auto& held) { return held.get() == &pickup; });
}

}  // namespace game
