// NativeAlerts: the platform's native alert and activity indicator.
//
// An alert shows a title, a message and a row of buttons, and stays up,
// modal, until one of them is pressed: it then closes and its onComplete
// hears action "clicked" with the button's place in the list, counting from
// 1, inside the touch that pressed it. Alerts shown while another is up
// stack, the newest on top, and each answers its own callback. The activity
// indicator is on or off; while on it blocks touches to the game, but never
// to an alert. On the desktop both are AlertOverlay; tests use a recording
// fake.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

struct AlertEvent {
  std::string action = "clicked";
  int index = 0;  ///< the pressed button's place in the list, from 1
};

struct AlertOptions {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  ///< in order; none shows a single "OK"
  std::function<void(const AlertEvent&)> onComplete{};
};

class NativeAlerts {
 public:
  virtual ~NativeAlerts() = default;

  virtual void showAlert(AlertOptions options) = 0;
  /// Turning it on while on, or off while off, changes nothing.
  virtual void setActivityIndicator(bool on) = 0;
};

}  // namespace game
