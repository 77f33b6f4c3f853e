/*
 * Circulates the scenery between two parents: during a run the current item rides on the camera's
 * layer while the others wait in the holding group, and step() swaps in the next one from the
 * rotation. The sign is apart from this cycle: begin() makes it anew from the stored best score,
 * and passed_ lets its voice line start at most once a run. Only set() supplies scenery, so step()
 * and reset() check for a current item first.
 */
#include "controller/BackgroundElements.h"

#include <string>

#include "events/EventNames.h"
#include "util/ValueNumber.h"

namespace game {

BackgroundElements::BackgroundElements(const Foundation& foundation, Sfx& voice)
    : lib_(foundation.lib),
      frameLoop_(foundation.loop),
      camera_(foundation.camera),
      bus_(foundation.bus),
      voice_(voice) {}

void BackgroundElements::listen() {
  beginListener_ = bus_.addEventListener(bus::begin, [this](const Event&) { begin(); });
}

// Needs at least one item, because turn() takes the front of the rotation without a check.
void BackgroundElements::set(std::vector<std::shared_ptr<engine::DisplayObject>> items) {
  rotation_.assign(items.begin(), items.end());
  holding_ = lib_.display.newGroup();
  lib_.display.insert(*holding_, items);
  turn();
  home_ = current_;
  camera_.add(current_, depth);
}

void BackgroundElements::turn() {
  // The current item is also the last in the rotation, so the deque holds the full set between
  // calls.
  current_ = rotation_.front();
  rotation_.pop_front();
  rotation_.push_back(current_);
}

void BackgroundElements::park(const std::shared_ptr<engine::DisplayObject>& item) {
  holding_->insert(item);
  item->x = lib_.screen.screenRight;
}

void BackgroundElements::begin() {
  passed_ = false;
  if (sign_) sign_->removeSelf();
  const double best = numberOf(lib_.registry.getVar("bestScore"));
  sign_ = makeSign(best);
  sign_->x = lib_.screen.centerX;
  sign_->y = lib_.screen.screenBottom - 85;
  camera_.add(sign_);
  // At 20 units to the foot, a best of 30 moves the sign 600 units to the right.
  sign_->x += best * unitsPerFoot;
  // With no best distance yet, the sign goes far off to the left and counts as passed, so no voice
  // line starts.
  if (best <= 0) {
    sign_->x = -500;
    passed_ = true;
  }
  conveyor_ = frameLoop_.add([this](const engine::FrameEvent&) { step(); });
}

// Built at the content origin, so the number's bounds are the sign's own coordinates.
std::shared_ptr<engine::Group> BackgroundElements::makeSign(double best) {
  auto sign = lib_.display.newGroup();
  const bool android = lib_.platform.android;
  auto board = lib_.display.newImageRect(
      {.parent = sign, .file = "png_bestSign.png", .width = 77, .height = 93});
  if (board) board->setReferencePoint(engine::ReferencePoint::bottomCenter);
  auto distance = lib_.display.newText({.parent = sign,
                                        .text = engine::formatNumber(best),
                                        .x = -3,
                                        .y = android ? -2.0 : 2.0,
                                        .font = lib_.fonts.font("dinMedium").value_or(""),
                                        .size = 18,
                                        .key = "bc"});
  // Starts 1 unit after the number's right end, so the unit follows a number of any length.
  lib_.display.newText({.parent = sign,
                        .text = "ft",
                        .x = distance->contentBounds().xMax + 1,
                        .y = android ? -7.0 : -3.0,
                        .font = lib_.fonts.font("din").value_or(""),
                        .size = 12,
                        .key = "bl"});
  return sign;
}

void BackgroundElements::step() {
  // Local x equal to the width is the item's right edge, so the swap waits until the whole item is
  // out of view.
  if (current_ &&
      current_->localToContent({.x = current_->width(), .y = 0}).x < lib_.screen.screenLeft) {
    park(current_);
    turn();
    camera_.add(current_, depth);
  }
  if (!passed_ && sign_->localToContent({}).x <= lib_.screen.centerX) {
    passed_ = true;
    voice_.play("powerup");
  }
}

void BackgroundElements::reset() {
  conveyor_.cancel();
  if (!current_) return;
  // Parked before the turns, which change current_ and would leave this item on the layer. The
  // turns end because the home item stays in the rotation.
  park(current_);
  while (current_ != home_) turn();
  home_->x = lib_.screen.screenLeft - 20;
  auto call = lib_.delayedCalls.performWithDelay(
      {.delay = homeDelay}, [this](const engine::TimerEvent&) { camera_.add(home_, depth); });
  // Holding the call as a subscription cancels it when the conveyor is destroyed, so the callback
  // cannot run on a dead object.
  homeReturn_ = engine::Subscription::ending([call] { DelayedCalls::cancel(call); });
}

}  // namespace game
