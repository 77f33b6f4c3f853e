#include "view/hud.h"

#include <utility>

namespace game {

Hud::Hud(const Options& options)
    : options_(options), sheet_(options.sheets.grabSheet("spritesBg" + options.lib.screen.suffix)) {
  const auto on = [this](const char* name, std::function<void(const Event&)> handler) {
    listeners_.add(options_.bus.addEventListener(name, std::move(handler)));
  };
  on("transition", [this](const Event& event) { onTransition(event); });
  on("begin", [this](const Event&) { onBegin(); });
  on("dead", [this](const Event&) { onDead(); });
  on("pause", [this](const Event&) { onPause(); });
  on("resume", [this](const Event&) { onResume(); });
  on("reset", [this](const Event&) { onReset(); });
}

template <typename F>
void Hud::eachButton(F&& f) {
  for (std::optional<HudButton>* button : {&bugBomb_, &medkit_})
    if (*button) f(**button);
}

void Hud::removeButtons() {
  bugBomb_.reset();
  medkit_.reset();
}

void Hud::fadeRunGroups(bool in) {
  for (const GroupAccessor* accessor : {&healthMeter_, &scoreDisplay_}) {
    const auto group = *accessor ? (*accessor)() : nullptr;
    if (!group) continue;
    if (in)
      options_.lib.methods.fadeIn(group);
    else
      options_.lib.methods.fadeOut(group);
  }
}

void Hud::onTransition(const Event& event) {
  if (event.get("target") == engine::Value("title") && event.get("phase") == engine::Value("start"))
    removeButtons();
}

void Hud::onBegin() {
  removeButtons();
  const HudButton::Options button{.lib = options_.lib,
                                  .ledger = options_.ledger,
                                  .bus = options_.bus,
                                  .loop = options_.loop,
                                  .sheet = *sheet_,
                                  .effects = effects_};
  bugBomb_.emplace(button, "bugBomb");
  bugBomb_->group()->x = options_.lib.screen.screenRight - 50;
  medkit_.emplace(button, "medkit");
  medkit_->group()->x = options_.lib.screen.screenLeft + 60;
}

void Hud::onDead() {
  eachButton([this](HudButton& button) {
    button.dropCopies();
    button.mute();
    options_.lib.methods.fadeOut(button.group());
  });
  fadeRunGroups(false);
}

void Hud::onPause() {
  eachButton([this](HudButton& button) {
    button.dropCopies();
    options_.lib.methods.fadeOut(button.group());
    button.setTouchHandling(false);
  });
  fadeRunGroups(false);
}

void Hud::onResume() {
  eachButton([this](HudButton& button) {
    if (button.count() <= 0) return;
    button.setTouchHandling(true);
    options_.lib.methods.fadeIn(button.group());
  });
  fadeRunGroups(true);
}

void Hud::onReset() {
  eachButton([this](HudButton& button) {
    if (button.count() > 0) options_.lib.methods.fadeIn(button.group());
    button.listen();
  });
  fadeRunGroups(true);
}

}  // namespace game
