// sceneShifter: the library's scene changer, which swaps whole screens with a
// short transition effect. The game builds its screens without it.
//
// Scenes are modules from a fixed table of names: a module is made (loaded)
// on first use, makes its scene's display object from the argument, and may
// clean up when its scene is left. Changing to a named effect makes the new
// scene in nextView at once and moves it in with tweens of 200 ms; when the
// last of them ends, currentView is emptied, takes the new scene, and nextView
// is parked at the right. Any other effect (and "restart") changes at once. The old module is
// then cleaned (unless it is "main" or the same scene) and unloaded (it lives
// until its scene has moved out), the
// argument is cleared and the library's cancel-all list is cancelled; the
// changer's own end steps hang on its tweens, not on that list. A name that
// is not in the table, or a module that makes no scene, changes nothing and
// reports false. The two views live on the display's root while the changer
// lives; its running tweens are cancelled when it is destroyed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "QuarnelLib/DelayedCalls.h"
#include "QuarnelLib/Display.h"
#include "QuarnelLib/Printer.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Value.h"

namespace game {

class SceneModule {
 public:
  virtual ~SceneModule() = default;
  /// The scene's display object, or null when it cannot be made.
  virtual std::shared_ptr<engine::DisplayObject> make(const engine::Value& argument) = 0;
  virtual void clean() {}
};

using SceneModules =
    std::map<std::string, std::function<std::unique_ptr<SceneModule>()>, std::less<>>;

/// The cover colour of "fade": none is black; a name ("red", "green", "blue", "yellow",
/// "pink", "white", any case) or red, green and blue; any other name is black.
using SceneColor = std::variant<std::monostate, std::string, engine::Color>;

class SceneShifter {
 public:
  static constexpr double effectTime = 200;  ///< milliseconds of each step of an effect

  struct Options {
    engine::Engine& engine;
    Display& display;
    DelayedCalls& delayedCalls;
    const Printer& printer;
    const ScreenMetrics& screen;
    SceneModules modules;
  };

  explicit SceneShifter(Options options);
  SceneShifter(const SceneShifter&) = delete;
  SceneShifter& operator=(const SceneShifter&) = delete;

  /// True once the change is under way (or the scene is current already).
  bool changeScene(std::string_view name, std::string_view effect = "",
                   const SceneColor& color = {});
  bool restartScene(std::string_view name) { return changeScene(name, "restart"); }

  [[nodiscard]] const std::string& currentName() const { return currentName_; }
  [[nodiscard]] bool isLoaded(std::string_view name) const { return loaded_.contains(name); }

  const std::shared_ptr<engine::Group> currentView;
  const std::shared_ptr<engine::Group> nextView;
  engine::Value argument;

 private:
  std::shared_ptr<engine::DisplayObject> makeScene(const std::string& name);
  /// Runs a named effect; false when the effect has no name of its own.
  /// The end step holds the leaving module until it has run.
  bool runEffect(std::string_view effect, const SceneColor& color,
                 const std::shared_ptr<engine::DisplayObject>& scene,
                 const std::shared_ptr<SceneModule>& leaving);
  void finish(const std::weak_ptr<engine::DisplayObject>& scene);
  void emptyCurrentView();
  /// The end step, when given, runs once the tween has set its end values.
  void tween(const std::shared_ptr<engine::DisplayObject>& target, engine::TweenOptions options,
             std::function<void()> end = {});
  std::shared_ptr<engine::Rect> cover(engine::Color color);

  Options options_;
  std::map<std::string, std::unique_ptr<SceneModule>, std::less<>> loaded_;
  std::string currentName_ = "main";
  std::vector<engine::Tweens::Handle> tweens_;
  engine::Subscription undo_;
};

/// The cover colour a colour argument gives.
[[nodiscard]] engine::Color sceneColor(const SceneColor& color);

}  // namespace game
