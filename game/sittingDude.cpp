/*
 * Shows one of two looping views inside a shared group and swaps them as talk events arrive. The
 * group pointer is the state the methods share: init() sets it along with both views and the talk
 * listener, and clean() clears them together. A shirt purchase runs clean(), then init() through a
 * delayed call, so the art is chosen afresh.
 */
#include "sittingDude.h"

#include <string>

#include "events/EventNames.h"

namespace game {

SittingDude::SittingDude(const Foundation& foundation, Timeline& timeline)
    : lib_(foundation.lib), ledger_(foundation.ledger), timeline_(timeline), bus_(foundation.bus) {}

void SittingDude::listen() {
  purchases_ = ledger_.addEventListener(ledger::inventory, [this](const Event& event) {
    if (event.get("target") == engine::Value("shirt")) changeShirt();
  });
}

void SittingDude::changeShirt() {
  if (!group_) return;
  // The parent is noted before clean() takes the group out and drops it. The weak pointer lets the
  // seat go away during the wait; the insert is then skipped.
  std::weak_ptr<engine::Group> seat;
  if (engine::Group* parent = group_->parent())
    seat = std::static_pointer_cast<engine::Group>(parent->shared_from_this());
  clean();
  auto call = lib_.delayedCalls.performWithDelay({.delay = shirtReturnDelay},
                                                 [this, seat](const engine::TimerEvent&) {
                                                   auto seated = init();
                                                   if (auto held = seat.lock())
                                                     lib_.display.insert(*held, {seated});
                                                 });
  // The delayed call captures this, so its cancellation is tied to a member. Another shirt event
  // during the wait finds group_ null and leaves this timer alone.
  shirtReturn_ = engine::Subscription::ending([call] { DelayedCalls::cancel(call); });
}

std::shared_ptr<engine::AnimationView> SittingDude::makeView(std::string_view name, bool shown) {
  const std::string variant = ownsShirt(lib_.registry) ? "Shirt" : "";
  auto view = timeline_.getView(AnimationGroup::title, std::string(name) + variant);
  view->xScale *= 0.75;
  view->yScale *= 0.75;
  view->x = lib_.screen.centerX + 15;
  view->y = lib_.screen.screenBottom - 170;
  view->playType(Timeline::LOOP);
  view->isVisible = shown;
  view->play();
  return view;
}

std::shared_ptr<engine::Group> SittingDude::init() {
  if (group_) return group_;
  group_ = lib_.display.newGroup();
  view1_ = makeView("timeline_guySitting", true);
  view2_ = makeView("timeline_guySittingTalking", false);
  lib_.display.insert(*group_, {view1_, view2_});
  talkListener_ = bus_.addEventListener(bus::talk, [this](const Event& event) { onTalk(event); });
  return group_;
}

void SittingDude::clean() {
  // The views are set and cleared together with group_, so this one test covers them too.
  if (!group_) return;
  view1_->pause();
  view2_->pause();
  group_->removeSelf();
  group_.reset();
  view1_.reset();
  view2_.reset();
  talkListener_.cancel();
}

void SittingDude::onTalk(const Event& event) {
  // Only start depends on the sound setting; stop is obeyed regardless, so switching sound off in
  // mid-line cannot leave the talking view showing.
  if (event.get("start").isSet() && lib_.registry.getVar("sfx") == engine::Value(true)) {
    view1_->isVisible = false;
    view1_->pause();
    view2_->isVisible = true;
    view2_->play();
  } else if (event.get("stop").isSet()) {
    view1_->isVisible = true;
    view1_->play();
    view2_->isVisible = false;
    view2_->pause();
  }
}

}  // namespace game
