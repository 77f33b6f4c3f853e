/*
 * Runs each gas cloud from its sound to its removal. The bomb's list owns the clouds, while their
 * listeners and frame functions hold only weak pointers; every ending goes through the cloud's
 * remove(), which takes it off that list.
 */
#include "view/BugBomb.h"

#include <algorithm>

#include "events/EventNames.h"

namespace game {

GasCloud::GasCloud(BugBomb& owner, std::shared_ptr<engine::AnimationView> view)
    : owner_(owner), view_(std::move(view)) {}

void GasCloud::start() {
  QuarnelLib& lib = owner_.foundation_.lib;
  Manager& bus = owner_.foundation_.bus;
  if (view_->parent() == nullptr) lib.engine.stage().insert(view_);
  view_->play();
  view_->x = lib.screen.centerX;
  view_->y = lib.screen.centerY;

  // Strong pointers in these callbacks would make the cloud own itself through its subscriptions.
  // weak_from_this() needs a shared owner, so this cannot move into the constructor.
  const std::weak_ptr<GasCloud> weak = weak_from_this();
  listening_.add(bus.addEventListener(bus::pause, [weak](const Event&) {
    if (auto self = weak.lock()) {
      self->view_->pause();
      self->owner_.foundation_.lib.methods.fadeOut(self->view_);
    }
  }));
  listening_.add(bus.addEventListener(bus::resume, [weak](const Event&) {
    if (auto self = weak.lock()) {
      self->owner_.foundation_.lib.methods.fadeIn(self->view_);
      self->view_->play();
    }
  }));
  listening_.add(bus.addEventListener(bus::clean, [weak](const Event&) {
    if (auto self = weak.lock()) self->remove();
  }));
  frame_ = owner_.foundation_.loop.add([weak](const engine::FrameEvent&) {
    if (auto self = weak.lock(); self && self->view_->currentFrame() > kLastFrame) self->remove();
  });
}

void GasCloud::remove() {
  if (removed_) return;
  removed_ = true;
  // forget() drops the list's reference, which may be the last one, so this holds the cloud until
  // the method returns.
  const auto keepAlive = shared_from_this();
  frame_.cancel();
  listening_.clear();
  view_->pause();
  view_->removeSelf();
  owner_.forget(*this);
}

BugBomb::~BugBomb() {
  // The loop walks a copy because each remove() erases its cloud from clouds_.
  for (const auto& cloud : std::vector(clouds_)) cloud->remove();
}

void BugBomb::make() {
  foundation_.lib.sfx.playSFX("sfx_bomb.mp3");
  if (playVoice_) playVoice_("coughing", 3000, true);
  auto cloud = std::make_shared<GasCloud>(
      *this, timeline_.getView(AnimationGroup::bugs, "timeline_gasCloud"));
  clouds_.push_back(cloud);
  cloud->start();
}

void BugBomb::forget(const GasCloud& cloud) {
  std::erase_if(clouds_, [&cloud](const auto& held) { return held.get() == &cloud; });
}

}  // namespace game
