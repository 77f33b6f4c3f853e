// NativeAlert: the platform's modal alert and activity indicator.
//
// showAlert() puts up one modal alert with a title, a message and buttons
// and answers once, when it closes: with action "clicked" and the pressed
// button's place in the list (from 1), or with another action and index 0
// when it closed some other way; alerts shown while one is up stack, the
// newest on top, each answering its own callback. The indicator is a plain
// on/off switch; while on it blocks touches to the game, never to an alert.
// On the desktop both are AlertOverlay; tests use RecordingAlert.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

struct AlertEvent {
  std::string action;  ///< "clicked" when a button was pressed
  int index = 0;       ///< the pressed button's place, from 1
};

class NativeAlert {
 public:
  using Callback = std::function<void(const AlertEvent&)>;

  virtual ~NativeAlert() = default;

  virtual void showAlert(const std::string& title, const std::string& message,
                         const std::vector<std::string>& buttons, Callback onClose = {}) = 0;
  virtual void setActivityIndicator(bool on) = 0;
};

}  // namespace game
