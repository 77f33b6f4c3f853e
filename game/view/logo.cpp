/*
 * Starts a looping view and tweens it in, then stops and removes it on request. The view must not
 * be null, as the constructor uses it at once.
 */
#include "view/logo.h"

#include <utility>

namespace game {

TitleLogo::TitleLogo(std::shared_ptr<engine::AnimationView> view, QuarnelLib& lib)
    : view_(std::move(view)) {
  view_->playType(engine::PlayType::loop);
  view_->play();
  // Set before x and y, so that they place the view's centre.
  view_->setReferencePoint(engine::ReferencePoint::center);
  view_->x = lib.screen.centerX + 20;
  view_->y = lib.screen.centerY;
  lib.tweens.from(view_, {.xScale = 0.5,
                          .yScale = 0.5,
                          .alpha = 0,
                          .time = growTime,
                          .delay = growDelay,
                          .easing = engine::Easing::inQuad});
}

void TitleLogo::clean() {
  view_->pause();
  view_->removeSelf();
}

}  // namespace game
