/*
 * Builds one HUD item button and moves it between waiting invisible, growing in, pulsing and
 * shrinking away as the ledger reports its item's count. A touch on the button makes a separate
 * drag sprite; releasing that far enough away calls use(), which takes the item from the ledger
 * and triggers its effect. Ledger events come back through inventory(), which refreshes the text
 * and picks the animation. Each animation is a step function in the frame loop, held by its own
 * subscription and cancelled by the step that finishes it. The count is read from the ledger on
 * demand.
 */
#include "view/HudButton.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "events/EventNames.h"
#include "util/ValueNumber.h"
#include "view/place.h"

namespace game {

namespace {

using engine::ReferencePoint;

constexpr double cooldownTime = 500;  // ms between two drag copies
constexpr double useValue = 10;       // a drag value above this uses the item
constexpr double arrowTravel = 40;    // how far the arrow hint rises
constexpr double noHealthBelow = 99;  // a med kit is only used below this health

// Offsets and scales that differ between the two items; only the badge's x and the text position
// have Android values. The icon scales multiply the scale the sprite already has.
struct Layout {
  const char* icon;
  double iconScaleX, iconScaleY, iconX, iconY;
  double badgeX, badgeXAndroid, badgeY;
  bool badgeMirrored;
  double textX, textY, textXAndroid, textYAndroid;
  double arrowX;
};

constexpr Layout medkitLayout{"medkit.png", 0.9, 0.9, 5, 2, 42, 38, 5, false, 45, 14, 38, 12, -35};
constexpr Layout bugBombLayout{"bugBomb.png", 0.9, 0.8, 5,   -4, -17, -15, -2,
                               true,          -20, 7,   -15, 5,  20};

}  // namespace

// undo_ is the last member declared, so it is destroyed first, while the group, copies and
// subscriptions that remove() works on still exist. build() must come before listen(), which puts
// the touch listener on the group and writes the count text.
HudButton::HudButton(const Options& options, std::string key)
    : options_(options),
      key_(std::move(key)),
      undo_(engine::Subscription::ending([this] { remove(); })) {
  build();
  listen();
  if (count() <= 0) {
    group_->toFront();
    group_->alpha = 0;
    group_->xScale = group_->yScale = 0.2;
  } else {
    options_.lib.methods.fadeIn(group_);
  }
}

double HudButton::count() const {
  return numberOf(options_.ledger.getInventory(key_));
}

void HudButton::build() {
  const Layout& layout = key_ == "medkit" ? medkitLayout : bugBombLayout;
  const bool android = options_.lib.platform.android;
  group_ = options_.lib.display.newGroup();
  const auto grab = [this](const char* name) {
    auto sprite = options_.sheet.grabSprite(name, true);
    group_->insert(sprite);
    return sprite;
  };
  auto badge = grab("uiNumberBg.png");
  auto icon = grab(layout.icon);
  icon->xScale *= layout.iconScaleX;
  icon->yScale *= layout.iconScaleY;
  place(*icon, ReferencePoint::center, layout.iconX, layout.iconY);
  if (layout.badgeMirrored) badge->xScale = -badge->xScale;
  place(*badge, ReferencePoint::center, android ? layout.badgeXAndroid : layout.badgeX,
        layout.badgeY);
  count_ = options_.lib.display.newText({.parent = group_,
                                         .text = "",
                                         .font = options_.lib.fonts.font("dinMedium").value_or(""),
                                         .size = android ? 10.0 : 11.0,
                                         .key = "bc"});
  count_->setTextColor({0, 0, 0, 255});
  place(*count_, ReferencePoint::bottomCenter, android ? layout.textXAndroid : layout.textX,
        android ? layout.textYAndroid : layout.textY);
  refreshText();
  // The centre is taken from the button itself: the hidden arrow, which rises above it,
  // joins afterwards.
  place(*group_, ReferencePoint::center, 0, options_.lib.screen.screenBottom - 35);
  arrow_ = grab("arrow.png");
  place(*arrow_, ReferencePoint::bottomCenter, layout.arrowX, 0);
  arrow_->isVisible = false;
  // startGrowIn() puts the arrow back at this height before each rise.
  arrowRest_ = arrow_->y;
  arrow_->toBack();
}

void HudButton::refreshText() {
  count_->setText(engine::formatNumber(count()));
}

// Checks the current state first, so repeated calls do not stack a second listener on the group.
void HudButton::setTouchHandling(bool on) {
  if (!on) {
    touchListener_.cancel();
  } else if (!touchListener_.active()) {
    touchListener_ =
        group_->addTouchListener([this](const engine::TouchEvent& event) { return touch(event); });
  }
}

void HudButton::mute() {
  setTouchHandling(false);
  inventoryListener_.cancel();
}

void HudButton::listen() {
  setTouchHandling(true);
  if (!inventoryListener_.active())
    inventoryListener_ = options_.ledger.addEventListener(
        ledger::inventory, [this](const Event& event) { inventory(event); });
  // Counts may have changed while the button was muted.
  refreshText();
  if (count() > 0) group_->xScale = group_->yScale = 1;
}

void HudButton::remove() {
  mute();
  dropCopies();
  for (engine::Subscription* slot : {&pulse_, &grow_, &shrink_}) slot->cancel();
  options_.lib.engine.timers().cancel(cooldown_);
  group_->removeSelf();
}

// The timer's callback is empty because only its pending state matters: a touch-down while it runs
// makes no copy. It starts even when makeCopy() declines at a count of 0.
bool HudButton::touch(const engine::TouchEvent& event) {
  if (event.phase == engine::TouchPhase::began &&
      !options_.lib.engine.timers().isPending(cooldown_)) {
    makeCopy();
    cooldown_ = options_.lib.engine.timers().start({.delay = cooldownTime},
                                                   [](const engine::TimerEvent&) {});
  }
  return true;
}

void HudButton::makeCopy() {
  if (count() <= 0) return;
  auto sprite = options_.sheet.grabSprite(key_, true);
  sprite->setReferencePoint(ReferencePoint::center);
  sprite->toFront();
  auto copy = std::make_shared<Copy>(
      Copy{.sprite = sprite, .startX = group_->x, .startY = group_->y, .value = 0});
  sprite->x = copy->startX;
  sprite->y = copy->startY;
  sprite->xScale = sprite->yScale = 0.2;
  sprite->alpha = 0.8;
  // The listener is stored inside the copy it serves, so capturing a shared pointer would make the
  // copy own itself; the weak one lets it go once copies_ drops it.
  std::weak_ptr<Copy> weak = copy;
  copy->touch = sprite->addTouchListener([this, weak](const engine::TouchEvent& event) {
    if (auto live = weak.lock()) return dragCopy(live, event);
    return true;
  });
  copies_.push_back(copy);
  options_.lib.methods.setStageFocus(sprite);
}

bool HudButton::dragCopy(const std::shared_ptr<Copy>& copy, const engine::TouchEvent& event) {
  switch (event.phase) {
    case engine::TouchPhase::began:
      break;
    case engine::TouchPhase::moved: {
      auto& sprite = *copy->sprite;
      sprite.x = event.x;
      sprite.y = event.y;
      const double distance = std::ceil(std::hypot(event.x - copy->startX, event.y - copy->startY));
      // The distance is already rounded up: 30 units give 9.99, which is not above 10 and uses
      // nothing, while 31 give 10.323. From 151 units on the value stays at 50, for a scale of 0.7
      // and an alpha of 1.
      copy->value = std::clamp(distance * 0.333, 0.0, 50.0);
      sprite.xScale = sprite.yScale = 0.2 + copy->value * 0.01;
      sprite.alpha = 0.5 + copy->value * 0.01;
      break;
    }
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled:
      // A cancelled touch counts as a release, so it too uses the item when the copy is far enough
      // out.
      if (copy->value > useValue) use();
      endCopy(copy);
      break;
  }
  return true;
}

void HudButton::endCopy(const std::shared_ptr<Copy>& copy) {
  copy->sprite->removeSelf();
  std::erase(copies_, copy);
  options_.lib.methods.removeStageFocus();
}

void HudButton::dropCopies() {
  if (copies_.empty()) return;
  // Walks a snapshot, because endCopy() erases from copies_ during the loop.
  for (const auto& copy : std::vector(copies_)) endCopy(copy);
}

void HudButton::use() {
  if (key_ == "bugBomb") {
    options_.ledger.removeFromInventory(key_, 1);
    options_.bus.dispatchEvent({.name = std::string(bus::bugBomb)});
    if (options_.effects.startBugBombCloud) options_.effects.startBugBombCloud();
    return;
  }
  const double health = numberOf(options_.ledger.getVar("health"));
  // At 99 or more the kit stays in the inventory; at 98 it is spent and setHealth is asked to add
  // 50.
  if (health >= noHealthBelow) return;
  options_.ledger.removeFromInventory(key_, 1);
  if (options_.effects.setHealth) options_.effects.setHealth(50, true);
}

void HudButton::inventory(const Event& event) {
  if (event.get("target") != engine::Value(key_)) return;
  group_->toFront();
  // Must be read before startGrowIn() can run below: invisible and not already growing means the
  // button is waiting.
  const bool waiting = group_->alpha <= 0 && !grow_.active();
  refreshText();
  if (event.get("value") == engine::Value("added")) {
    // A button that is still waiting grows in, whatever the count: a five-pack bought at 0
    // must not leave it invisible.
    if (count() > 1 && !waiting) {
      pulseShrinking_ = false;
      run(pulse_, [this] { pulseStep(); });
    } else {
      startGrowIn();
      setTouchHandling(true);
    }
    return;
  }
  // Relies on refreshText() having run above. A removal that leaves some items ends here, with
  // just the new text.
  if (count_->text() != "0") return;
  setTouchHandling(false);
  // The grow-in hides the arrow only in its last step, so cutting it short has to hide it here.
  if (grow_.active()) {
    grow_.cancel();
    arrow_->isVisible = false;
    arrow_->alpha = 0;
  }
  run(shrink_, [this] { shrinkStep(); });
}

void HudButton::run(engine::Subscription& slot, std::function<void()> step) {
  slot = options_.loop.add([step = std::move(step)](const engine::FrameEvent&) { step(); });
}

// Scales up to 1.2 in steps of 0.05 and back down. A pickup during the pulse turns it upwards
// again from the scale reached, and the exact 1 at the end clears rounding drift.
void HudButton::pulseStep() {
  double scale = group_->xScale;
  if (!pulseShrinking_) {
    scale += 0.05;
    if (scale >= 1.2) pulseShrinking_ = true;
  } else {
    scale -= 0.05;
    if (scale <= 1) {
      scale = 1;
      pulse_.cancel();
    }
  }
  group_->xScale = group_->yScale = scale;
}

// Lets a running grow-in continue, so a second pickup does not restart it. The shrink is cancelled
// because both would write alpha and scale in the same frame.
void HudButton::startGrowIn() {
  if (grow_.active()) return;
  shrink_.cancel();
  group_->xScale = group_->yScale = 0.2;
  group_->alpha = 0;
  arrow_->alpha = 0;
  arrow_->isVisible = true;
  arrow_->y = arrowRest_;
  arrowRise_ = 0;
  growingArrow_ = false;
  run(grow_, [this] { growStep(); });
}

void HudButton::growStep() {
  if (!growingArrow_) {
    // Closes a tenth of the gap to full alpha, which alone would only approach 1. From alpha 0 the
    // steps are 0.1, 0.09, 0.081 and so on; the thirteenth, about 0.028, is under 0.03, and alpha
    // and scale snap to 1.
    const double step = (1 - group_->alpha) * 0.1;
    group_->alpha += step;
    group_->xScale = group_->yScale = group_->xScale + step;
    if (step < 0.03) {
      group_->alpha = 1;
      group_->xScale = group_->yScale = 1;
      growingArrow_ = true;
    }
    return;
  }
  // The arrow covers 15% of the remaining way: 6 units, then 5.1, until a move of at most 0.5 ends
  // the grow-in at about 37 of the 40 units. It fades in while moves exceed 1 and out after that.
  const double move = (arrowTravel - arrowRise_) * 0.15;
  arrowRise_ += move;
  arrow_->y -= move;
  const double towards = move > 1 ? 1 : 0;
  arrow_->alpha += (towards - arrow_->alpha) * 0.15;
  if (move <= 0.5) {
    arrow_->isVisible = false;
    arrow_->alpha = 0;
    grow_.cancel();
  }
}

// Finishes at exactly alpha 0, which inventory() takes as waiting, however the subtractions
// rounded.
void HudButton::shrinkStep() {
  group_->alpha -= 0.1;
  group_->xScale = group_->yScale = group_->xScale - 0.1;
  if (group_->alpha > 0) return;
  group_->alpha = 0;
  group_->xScale = group_->yScale = 0.2;
  shrink_.cancel();
}

}  // namespace game
