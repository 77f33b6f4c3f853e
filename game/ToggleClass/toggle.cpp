/*
 * Builds a switch from two views and keeps their visibility opposite to each other. make creates
 * the views, shows the one that fits the starting state and connects a touch listener; from then
 * on a touch goes through touch to setState, which updates the views and then tells the callback.
 */
#include "ToggleClass/toggle.h"

#include "engine/ReferencePoint.h"

namespace game {

namespace {

// Everything except the two off values counts as on, so a state that was never set starts the
// toggle on.
bool isOn(const engine::Value& value) {
  return value != engine::Value(false) && value != engine::Value("false");
}

// Holds references into the toggle's options, so it must not outlive the makeView call it is built
// for.
struct ViewOptions {
  const std::string& file;
  std::optional<double> width;
  std::optional<double> height;
  const std::optional<std::string>& text;
  engine::Color color;
};

std::shared_ptr<engine::DisplayObject> makeView(Display& display, const ToggleOptions& params,
                                                const ViewOptions& look) {
  std::shared_ptr<engine::DisplayObject> view;
  const std::string& key = params.referencePoint;
  // Both sizes are needed: a width without a height falls through to the text, or to the plain
  // image when there is no text.
  if (look.width && look.height) {
    view = display.newImageRect(
        {.file = look.file, .width = *look.width, .height = *look.height, .key = key});
  } else if (look.text) {
    auto text = display.newText(
        {.text = *look.text, .font = params.font, .size = params.textSize, .key = key});
    text->setTextColor(look.color);
    view = text;
  } else {
    view = display.newImage({.file = look.file, .key = key});
  }
  // A view may be null, and the code that uses the views tests for it.
  if (view) {
    view->x = 0;
    view->y = 0;
  }
  return view;
}

}  // namespace

std::shared_ptr<Toggle> Toggle::make(const ToggleOptions& params, Display& display,
                                     engine::Group& root) {
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<Toggle> toggle(new Toggle(params.callback));
  root.insert(toggle);
  // Worked out once because it is also the fallback for the off text: with just the on colour set,
  // both texts use it.
  const engine::Color onColor = params.textColorOn.value_or(engine::defaultTextColor);
  toggle->state_ = isOn(params.state);
  toggle->onView_ = makeView(display, params,
                             {.file = params.on,
                              .width = params.onWidth,
                              .height = params.onHeight,
                              .text = params.onText,
                              .color = onColor});
  toggle->offView_ = makeView(display, params,
                              {.file = params.off,
                               .width = params.offWidth,
                               .height = params.offHeight,
                               .text = params.offText,
                               .color = params.textColorOff.value_or(onColor)});
  // Runs before the views are inserted, so the two are not shown together.
  toggle->showState();
  for (const auto& view : {toggle->onView_, toggle->offView_})
    if (view) toggle->insert(view);

  // The toggle keeps the subscription to this handler. A strong pointer inside it could make the
  // toggle keep itself alive.
  const std::weak_ptr<Toggle> weak = toggle;
  auto handler = [weak](const engine::TouchEvent& event) {
    const auto self = weak.lock();
    return self && self->touch(event);
  };
  // The same test by which makeView picks a text for the on view; a text given along with both
  // sizes is an image and needs no hit area. The off view has no say here.
  if (params.onText && !(params.onWidth && params.onHeight)) {
    toggle->makeHitArea(display, params.referencePoint);
    toggle->touchListener_ = toggle->hitArea_->addTouchListener(std::move(handler));
  } else {
    toggle->touchListener_ = toggle->addTouchListener(std::move(handler));
  }
  return toggle;
}

// Measures the views, so they must exist already. A text of 100 by 20 gets a rectangle of 125 by
// 12, and if that is the group's full height, the group moves down by 2.4. Both views get a
// rectangle, whichever is showing.
void Toggle::makeHitArea(Display& display, const std::string& key) {
  hitArea_ = display.newGroup();
  for (const auto& view : {onView_, offView_}) {
    if (!view) continue;
    auto area = display.newRect({.parent = hitArea_,
                                 .width = 1.25 * view->contentWidth(),
                                 .height = 0.6 * view->contentHeight(),
                                 .key = key});
    area->setFillColor({.r = 0, .g = 0, .b = 0, .a = 0});
  }
  // A key that cannot be parsed falls back to the top left corner.
  hitArea_->setReferencePoint(
      engine::parseReferencePoint(key).value_or(engine::ReferencePoint::topLeft));
  hitArea_->y += 0.2 * hitArea_->height();
  insert(hitArea_);
}

void Toggle::showState() {
  if (onView_) onView_->isVisible = state_;
  if (offView_) offView_->isVisible = !state_;
}

// The views are updated before the callback runs, so it sees the new state. With fire set it is
// called even when the value changes nothing.
void Toggle::setState(const engine::Value& value, bool fire) {
  state_ = isOn(value);
  showState();
  if (fire && callback_) callback_(*this);
}

bool Toggle::touch(const engine::TouchEvent& event) {
  // Later phases of the same touch are ignored, so one press flips the toggle once.
  if (event.phase == engine::TouchPhase::began) setState(!state_, true);
  return false;
}

}  // namespace game
