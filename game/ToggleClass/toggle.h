// toggle: an on/off switch of two views, one shown at a time, that flips when
// a touch begins on it and reports each flip to a callback.
//
// A view is an image rectangle when both its sizes are given, else a text
// when its text is given, else a plain image. Both views are placed by the
// reference point at the toggle's origin. With a text on view the touches are
// taken by a hit area instead: one clear rectangle per text, 1.25 times its
// width by 0.6 times its height, grouped and moved down by a fifth of the
// group's height; otherwise the toggle itself takes them. The touch handler
// never swallows, so the touch also reaches what lies beneath. Its owner
// places and removes the toggle.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "QuarnelLib/Display.h"
#include "engine/Color.h"
#include "engine/Group.h"
#include "engine/Value.h"

namespace game {

class Toggle;

struct ToggleOptions {
  std::string on{};  ///< image files of the two views
  std::string off{};
  std::optional<double> onWidth{};
  std::optional<double> onHeight{};
  std::optional<double> offWidth{};
  std::optional<double> offHeight{};
  std::optional<std::string> onText{};
  std::optional<std::string> offText{};
  std::string font{};
  double textSize = 0;
  std::optional<engine::Color> textColorOn{};   ///< white when unset
  std::optional<engine::Color> textColorOff{};  ///< the on colour when unset
  std::string referencePoint = "tl";
  std::function<void(Toggle&)> callback{};
  /// The toggle starts off only for false or the text "false".
  engine::Value state{};
};

class Toggle final : public engine::Group {
 public:
  /// Makes the toggle in the root group (the display's root) with its views.
  static std::shared_ptr<Toggle> make(const ToggleOptions& params, Display& display,
                                      engine::Group& root);

  /// On unless the value is false or the text "false"; with fire, calls the callback.
  void setState(const engine::Value& value, bool fire);
  [[nodiscard]] bool state() const { return state_; }

  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& onView() const { return onView_; }
  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& offView() const { return offView_; }
  /// Null for image views.
  [[nodiscard]] const std::shared_ptr<engine::Group>& hitArea() const { return hitArea_; }

 private:
  explicit Toggle(std::function<void(Toggle&)> callback) : callback_(std::move(callback)) {}

  void showState();
  bool touch(const engine::TouchEvent& event);
  void makeHitArea(Display& display, const std::string& key);

  std::function<void(Toggle&)> callback_;
  bool state_ = true;
  std::shared_ptr<engine::DisplayObject> onView_;
  std::shared_ptr<engine::DisplayObject> offView_;
  std::shared_ptr<engine::Group> hitArea_;
  engine::Subscription touchListener_;
};

}  // namespace game
