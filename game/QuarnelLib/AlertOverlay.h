// AlertOverlay: the desktop's native alerts and activity indicator, drawn in
// the engine's overlay layer above everything the game shows.
//
// An alert looks as a phone draws one: the screen dimmed behind a rounded,
// translucent light panel holding the bold title, the message centred below
// it and the buttons under a hairline, two side by side, one or three and
// more stacked. It pops in over 200 ms. A button lights while a touch that
// began on it stays on it, and fires when that touch ends there; every touch
// anywhere else is swallowed. The indicator is a dark rounded square with a
// turning spinner over a clear screen-wide blocker, kept beneath the alerts.
// The display (on the overlay layer), the fonts, the tweens and the ticks
// must outlive it; what it shows ends with it.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QuarnelLib/ActivityIndicator.h"
#include "QuarnelLib/Display.h"
#include "QuarnelLib/NativeAlert.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "engine/Fonts.h"
#include "engine/Subscription.h"
#include "engine/Tweens.h"

namespace game {

class AlertOverlay final : public NativeAlert {
 public:
  struct Parts {
    Display& display;
    engine::Fonts& fonts;
    engine::Tweens& tweens;
    engine::TickListeners& ticks;
    const ScreenMetrics& screen;
    std::string boldFont;  ///< the font pattern of the titles
  };

  static constexpr double panelWidth = 270;
  static constexpr double buttonHeight = 44;

  explicit AlertOverlay(Parts parts);
  AlertOverlay(const AlertOverlay&) = delete;
  AlertOverlay& operator=(const AlertOverlay&) = delete;

  /// No buttons shows a single "OK".
  void showAlert(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons, Callback onClose = {}) override;
  void setActivityIndicator(bool on) override { indicator_.set(on); }

  [[nodiscard]] std::size_t openAlerts() const { return alerts_.size(); }
  /// The newest alert's buttons, in content coordinates; empty with no alert open.
  [[nodiscard]] std::vector<std::pair<std::string, engine::Bounds>> newestButtons() const;
  [[nodiscard]] const ActivityIndicator& indicator() const { return indicator_; }

 private:
  struct Button {
    std::string label;
    engine::Bounds area;  ///< content coordinates
    std::shared_ptr<engine::Rect> highlight;
  };
  struct Alert {
    engine::Subscriptions shown;  ///< the alert on the display and its touch listener
    std::vector<Button> buttons;
    Callback onClose;
    int pressed = -1;  ///< the button a touch began on, while it lasts
    int touchId = 0;
  };

  struct TextStyle {
    std::string font;
    double size = 0;
    engine::Color color;
  };

  /// The lines a text breaks into inside the panel.
  std::vector<std::string> wrap(const std::string& text, const std::string& font, double size);
  void addLines(const Parent& panel, const std::vector<std::string>& lines, double top,
                double lineHeight, const TextStyle& style);
  void layOutButtons(Alert& alert, const Parent& panel, const std::vector<std::string>& labels,
                     double top);
  [[nodiscard]] static int buttonAt(const Alert& alert, double x, double y);
  bool touch(Alert* alert, const engine::TouchEvent& event);
  void close(Alert* alert, int place);

  Parts parts_;
  ActivityIndicator indicator_;
  std::list<Alert> alerts_;  ///< oldest first; a list, so an alert stays put while others come
};

}  // namespace game
