// pauseOverlay: the pause button in the top-right corner during a run and the
// PAUSED overlay it opens, with its four entries RESUME, MAIN MENU, OPTIONS
// and STORE.
//
// build() makes both anew (removing the ones before): the button unseen, the
// overlay unseen and centred on the screen. showButton() fades the button in
// and lets a release on it call the function given; hideButton() stops it
// answering and fades it out. The entries answer nothing by themselves: the
// pause menu arms them with its routes. Every object it removes it also
// forgets, and every removal may run twice; what is up when it goes is
// removed. The foundation must outlive it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation.h"
#include "engine/Group.h"
#include "engine/Subscription.h"
#include "engine/Text.h"
#include "sheetPicker.h"

namespace game {

class PauseOverlay {
 public:
  struct Options {
    const Foundation& foundation;
    std::shared_ptr<SheetHandle> sheet;
    /// A release on the pause button.
    std::function<void()> pressed{};
  };

  explicit PauseOverlay(Options options);
  PauseOverlay(const PauseOverlay&) = delete;
  PauseOverlay& operator=(const PauseOverlay&) = delete;

  void build();
  /// Removes the button and the overlay.
  void remove();
  void showButton();
  void hideButton();
  /// Brings the overlay to the front and fades it in.
  void show();
  void hide();
  /// Moves the overlay's centre to y over the time given (ms).
  void move(double centreY, double time, std::function<void()> onArrival = {});
  /// Puts the overlay behind everything, so the panel shown over the run is seen.
  void toBack();

  [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& button() const { return button_; }
  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }
  /// RESUME, MAIN MENU, OPTIONS, STORE.
  [[nodiscard]] const std::vector<std::shared_ptr<engine::Text>>& entries() const {
    return entries_;
  }

 private:
  [[nodiscard]] std::string font() const;

  Foundation foundation_;
  const ScreenMetrics& screen_;
  std::shared_ptr<SheetHandle> sheet_;
  std::function<void()> pressed_;
  std::shared_ptr<engine::DisplayObject> button_;
  engine::Subscription buttonTouch_;
  std::shared_ptr<engine::Group> group_;
  std::vector<std::shared_ptr<engine::Text>> entries_;
  engine::Subscription undo_{engine::Subscription::ending([this] { remove(); })};
};

}  // namespace game
