/*
 * Swaps scenes by making the new one first, then letting go of the old module and running an
 * effect. changeScene drives this: makeScene finds or loads the module, and runEffect puts the
 * scene into nextView and starts tweens whose last end step calls finish, which hands the scene to
 * currentView. When no effect matches, changeScene fills currentView itself. Scene names are
 * compared without regard to case against the current one, but are looked up in the table exactly
 * as given.
 */
#include "QuarnelLib/sceneShifter.h"

#include <algorithm>
#include <array>
#include <utility>

#include "QuarnelLib/TextExtensions.h"

namespace game {

namespace {

// Names here must be lower case, because sceneColor compares them with lowered text.
struct NamedColor {
  std::string_view name;
  engine::Color color;
};

constexpr std::array<NamedColor, 6> kNamedColors{{
    {"red", {.r = 255, .g = 0, .b = 0}},
    {"green", {.r = 0, .g = 255, .b = 0}},
    {"blue", {.r = 0, .g = 0, .b = 255}},
    {"yellow", {.r = 255, .g = 255, .b = 0}},
    {"pink", {.r = 255, .g = 0, .b = 255}},
    {"white", {.r = 255, .g = 255, .b = 255}},
}};

}  // namespace

engine::Color sceneColor(const SceneColor& color) {
  // Only red, green and blue are taken over; an alpha in the given colour is dropped.
  if (const auto* rgb = std::get_if<engine::Color>(&color))
    return {.r = rgb->r, .g = rgb->g, .b = rgb->b};
  if (const auto* name = std::get_if<std::string>(&color)) {
    const std::string key = lowered(*name);
    for (const NamedColor& named : kNamedColors)
      if (named.name == key) return named.color;
  }
  return {.r = 0, .g = 0, .b = 0};
}

SceneShifter::SceneShifter(Options options)
    : currentView(options.display.newGroup()),
      nextView(options.display.newGroup()),
      options_(std::move(options)),
      undo_(engine::Subscription::ending([this] {
        // undo_ is the last member and so is destroyed first, while tweens_ and options_ still
        // exist for this step.
        for (const auto& tween : tweens_) options_.engine.tweens().cancel(tween);
      })) {}

// Asks an already loaded module again instead of making a new one. A module whose make gives null
// stays loaded, so the next attempt reuses it.
std::shared_ptr<engine::DisplayObject> SceneShifter::makeScene(const std::string& name) {
  auto module = loaded_.find(name);
  if (module == loaded_.end()) {
    const auto factory = options_.modules.find(name);
    if (factory == options_.modules.end()) return nullptr;
    module = loaded_.emplace(name, factory->second()).first;
  }
  return module->second->make(argument);
}

bool SceneShifter::changeScene(std::string_view name, std::string_view effect,
                               const SceneColor& color) {
  const bool restart = lowered(effect) == "restart";
  // Leaves before anything is touched, so the argument is kept for a later change.
  if (lowered(name) == lowered(currentName_) && !restart) return true;

  const std::string newName(name);
  // The new scene is made before the old one is disturbed; a failure here leaves the views, the
  // current name and the argument as they were.
  const auto scene = makeScene(newName);
  if (!scene) {
    options_.printer.print("The scene " + newName + " could not be loaded.");
    return false;
  }
  // The old module is unloaded now but lives until its scene has moved out.
  std::shared_ptr<SceneModule> leaving;
  // On a restart this is the very module that has just made the new scene, and clean is then
  // skipped below. At the start nothing is loaded under "main", so leaving stays null.
  if (const auto old = loaded_.find(currentName_); old != loaded_.end()) {
    leaving = std::move(old->second);
    loaded_.erase(old);
  }
  if (!runEffect(effect, color, scene, leaving)) {
    emptyCurrentView();
    currentView->insert(scene);
  }

  if (leaving && currentName_ != "main" && lowered(currentName_) != lowered(newName))
    leaving->clean();
  currentName_ = newName;
  argument = nullptr;
  options_.delayedCalls.cancelAll();
  return true;
}

bool SceneShifter::runEffect(std::string_view effect, const SceneColor& color,
                             const std::shared_ptr<engine::DisplayObject>& scene,
                             const std::shared_ptr<SceneModule>& leaving) {
  const double t = effectTime;
  const double cw = options_.screen.screenWidth;
  const double ch = options_.screen.screenHeight;
  // The end steps hold the scene weakly, so a waiting tween does not keep a removed scene alive;
  // nextView holds it meanwhile.
  const std::weak_ptr<engine::DisplayObject> weak = scene;
  // leaving is captured just to keep the old module alive until the tween lets go of this step.
  const auto end = [this, weak, leaving] { finish(weak); };
  // For effects that move or scale currentView itself. Without the reset the new scene would
  // appear where the old one ended, such as one screen to the left after "moveFromRight".
  const auto endAtHome = [this, weak, leaving] {
    finish(weak);
    currentView->x = currentView->y = 0;
    currentView->xScale = currentView->yScale = 1;
  };
  const auto enter = [&, this](double x, double y) {
    nextView->insert(scene);
    nextView->x = x;
    nextView->y = y;
  };

  if (effect == "moveFromRight" || effect == "moveFromLeft") {
    // The sign mirrors the effect. With a width of 320, from the right nextView goes from 320 to 0
    // while currentView goes from 0 to -320.
    const double side = effect == "moveFromRight" ? 1 : -1;
    enter(side * cw, 0);
    tween(nextView, {.x = 0, .time = t});
    tween(currentView, {.x = -side * cw, .time = t}, endAtHome);
  } else if (effect == "overFromRight" || effect == "overFromLeft") {
    enter(effect == "overFromRight" ? cw : -cw, 0);
    tween(nextView, {.x = 0, .time = t}, end);
  } else if (effect == "overFromTop" || effect == "overFromBottom") {
    enter(0, effect == "overFromTop" ? -ch : ch);
    tween(nextView, {.y = 0, .time = t}, end);
  } else if (effect == "fade") {
    // The new scene waits 50 past the right edge, out of sight until the cover is opaque.
    enter(cw + 50, 0);
    const engine::Color fill = sceneColor(color);
    auto first = cover(fill);
    first->alpha = 0;
    // end() empties currentView and the first cover goes with it, so a second cover is laid over
    // the new scene and faded out. A timer as long as that fade then removes it.
    tween(first, {.alpha = 1, .time = t}, [this, end, fill, t] {
      end();
      const std::weak_ptr<engine::Rect> second = cover(fill);
      tween(second.lock(), {.alpha = 0, .time = t});
      options_.engine.timers().start({.delay = t}, [second](const engine::TimerEvent&) {
        if (auto shown = second.lock()) shown->removeSelf();
      });
    });
  } else if (effect == "flip") {
    // Moving x to the middle while the width shrinks makes a view close on its centre line.
    // nextView waits t before opening, so the flip takes 400 ms in all.
    enter(cw / 2, 0);
    nextView->xScale = 0.001;
    tween(currentView, {.x = cw / 2, .xScale = 0.001, .time = t});
    tween(nextView, {.x = 0, .xScale = 1, .time = t, .delay = t}, endAtHome);
  } else if (effect == "downFlip") {
    enter(cw / 2, 0.15 * ch);
    nextView->xScale = 0.001;
    nextView->yScale = 0.7;
    // An offset of 0.15 on each side centres a view scaled to 0.7, as (1 - 0.7) / 2 = 0.15. Four
    // steps of t follow: shrink, close, open and grow, 800 ms together.
    tween(currentView, {.x = 0.15 * cw, .y = 0.15 * ch, .xScale = 0.7, .yScale = 0.7, .time = t});
    tween(currentView, {.x = 0.5 * cw, .xScale = 0.001, .time = t, .delay = t});
    tween(nextView, {.x = 0.15 * cw, .xScale = 0.7, .time = t, .delay = 2 * t});
    tween(nextView, {.x = 0, .y = 0, .xScale = 1, .yScale = 1, .time = t, .delay = 3 * t},
          endAtHome);
  } else {
    // The scene is in neither view at this point; the caller inserts it.
    return false;
  }
  return true;
}

// Empties the old scene first, then takes the new one over from nextView. If the new scene was
// removed during the effect, currentView stays empty.
void SceneShifter::finish(const std::weak_ptr<engine::DisplayObject>& scene) {
  emptyCurrentView();
  if (auto made = scene.lock(); made && !made->isRemoved()) currentView->insert(made);
  nextView->x = options_.screen.screenWidth;
}

void SceneShifter::emptyCurrentView() {
  while (currentView->numChildren() > 0) currentView->remove(currentView->numChildren() - 1);
}

void SceneShifter::tween(const std::shared_ptr<engine::DisplayObject>& target,
                         engine::TweenOptions options, std::function<void()> end) {
  if (!target) return;
  // Finished handles are dropped here, so the list does not grow with each change.
  std::erase_if(tweens_,
                [this](const auto& tween) { return !options_.engine.tweens().isRunning(tween); });
  options.onComplete = std::move(end);
  tweens_.push_back(options_.engine.tweens().to(target, std::move(options)));
}

std::shared_ptr<engine::Rect> SceneShifter::cover(engine::Color color) {
  const double cw = options_.screen.screenWidth;
  const double ch = options_.screen.screenHeight;
  // Reaches a whole screen beyond each edge: on 320 by 480 it starts at -320, -480 and measures
  // 960 by 1440. Being a child of currentView, it disappears when that view is emptied.
  auto rect = options_.display.newRect(
      {.parent = currentView, .x = -cw, .y = -ch, .width = 3 * cw, .height = 3 * ch});
  rect->setFillColor(color);
  return rect;
}

}  // namespace game
