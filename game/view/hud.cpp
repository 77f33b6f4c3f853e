/*
 * Turns bus events into changes of the two item buttons and the run's other groups. A run's
 * "begin" creates the buttons and the start of a transition to the title removes them; the
 * handlers between only fade and silence them. Both buttons are optional, and eachButton() skips
 * an empty one, so an event outside a run still passes through the same handlers.
 */
#include "view/hud.h"

#include <string_view>
#include <utility>

#include "events/EventNames.h"

namespace game {

Hud::Hud(const Foundation& foundation, HealthMeter& healthMeter, Score& score)
    : foundation_(foundation),
      healthMeter_(healthMeter),
      score_(score),
      sheet_(foundation.sheets.grabSheet("spritesBg" + foundation.lib.screen.suffix)) {}

void Hud::listen() {
  // The handlers capture this, so their subscriptions are kept in listeners_ and end with the
  // controller.
  const auto on = [this](std::string_view name, std::function<void(const Event&)> handler) {
    listeners_.add(foundation_.bus.addEventListener(name, std::move(handler)));
  };
  on(bus::transition, [this](const Event& event) { onTransition(event); });
  on(bus::begin, [this](const Event&) { onBegin(); });
  on(bus::dead, [this](const Event&) { onDead(); });
  on(bus::pause, [this](const Event&) { onPause(); });
  on(bus::resume, [this](const Event&) { onResume(); });
  on(bus::reset, [this](const Event&) { onReset(); });
}

// Goes through pointers to the optionals, so f works on the stored buttons and not on copies.
template <typename F>
void Hud::eachButton(F&& f) {
  for (std::optional<HudButton>* button : {&bugBomb_, &medkit_})
    if (*button) f(**button);
}

void Hud::removeButtons() {
  bugBomb_.reset();
  medkit_.reset();
}

// Both groups are looked up anew on each call, since either can be missing at one event and
// present at the next.
void Hud::fadeRunGroups(bool in) {
  const auto& display = score_.display();
  for (const std::shared_ptr<engine::DisplayObject>& group :
       {std::shared_ptr<engine::DisplayObject>(healthMeter_.meter()),
        display ? std::shared_ptr<engine::DisplayObject>(display->group) : nullptr}) {
    if (!group) continue;
    if (in)
      foundation_.lib.methods.fadeIn(group);
    else
      foundation_.lib.methods.fadeOut(group);
  }
}

void Hud::onTransition(const Event& event) {
  if (event.get("target") == engine::Value("title") && event.get("phase") == engine::Value("start"))
    removeButtons();
}

// Starts from empty buttons, so a restart without a visit to the title does not keep the last
// run's pair.
void Hud::onBegin() {
  removeButtons();
  const HudButton::Options button{.lib = foundation_.lib,
                                  .ledger = foundation_.ledger,
                                  .bus = foundation_.bus,
                                  .loop = foundation_.loop,
                                  .sheet = *sheet_,
                                  .effects = effects_};
  bugBomb_.emplace(button, "bugBomb");
  bugBomb_->group()->x = foundation_.lib.screen.screenRight - 50;
  medkit_.emplace(button, "medkit");
  medkit_->group()->x = foundation_.lib.screen.screenLeft + 60;
}

// Muted buttons are made to listen again in onReset(), when the run is revived.
void Hud::onDead() {
  eachButton([this](HudButton& button) {
    button.dropCopies();
    button.mute();
    foundation_.lib.methods.fadeOut(button.group());
  });
  fadeRunGroups(false);
}

void Hud::onPause() {
  eachButton([this](HudButton& button) {
    button.dropCopies();
    foundation_.lib.methods.fadeOut(button.group());
    button.setTouchHandling(false);
  });
  fadeRunGroups(false);
}

// A button with a count of 0 stays faded out and deaf to touches, as onPause() left it.
void Hud::onResume() {
  eachButton([this](HudButton& button) {
    if (button.count() <= 0) return;
    button.setTouchHandling(true);
    foundation_.lib.methods.fadeIn(button.group());
  });
  fadeRunGroups(true);
}

// Unlike onResume(), an empty button listens again too; only its fade-in depends on the count.
void Hud::onReset() {
  eachButton([this](HudButton& button) {
    if (button.count() > 0) foundation_.lib.methods.fadeIn(button.group());
    button.listen();
  });
  fadeRunGroups(true);
}

}  // namespace game
