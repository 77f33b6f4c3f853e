// RecordingAlert: a native alert that records what it is asked to show and
// lets a test press a button or close the alert.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "store/NativeAlert.h"

namespace game {

class RecordingAlert final : public NativeAlert {
 public:
  struct Shown {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    Callback onClose;
  };

  void showAlert(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons, Callback onClose) override {
    shown.push_back({title, message, buttons, std::move(onClose)});
  }
  void setActivityIndicator(bool on) override { indicator.push_back(on); }

  /// Presses the labelled button of the latest alert (or closes it some other way when no
  /// button has the label).
  void press(const std::string& label) {
    Shown alert = shown.back();
    int index = 0;
    for (std::size_t i = 0; i < alert.buttons.size(); ++i)
      if (alert.buttons[i] == label) index = static_cast<int>(i) + 1;
    if (alert.onClose)
      alert.onClose(index > 0 ? AlertEvent{.action = "clicked", .index = index}
                              : AlertEvent{.action = "cancelled", .index = 0});
  }

  std::vector<Shown> shown;
  std::vector<bool> indicator;
};

}  // namespace game
