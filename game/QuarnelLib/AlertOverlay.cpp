/*
 * Builds each alert as a dimmed backdrop with a panel on it, and turns touches into one button
 * press that closes it. The text is wrapped first, since the line counts fix the panel's height
 * and so the place of everything inside it. The buttons have no listeners of their own: the
 * backdrop's listener gets the touches and tests them against areas stored in content coordinates.
 * An alert owns its display objects and its listener through its subscriptions, so erasing it from
 * the list takes it off the screen.
 */
#include "QuarnelLib/AlertOverlay.h"

namespace game {

namespace {

constexpr double padding = 19;  ///< above the title and below the message
// Leaves 16 units free on either side of the text: 270 - 32 = 238.
constexpr double wrapWidth = AlertOverlay::panelWidth - 32;
constexpr double titleSize = 17;
// The line heights set both the spacing of the drawn lines and the height of the panel, so the two
// agree whatever the font's own metrics are.
constexpr double titleLine = 22;
constexpr double messageSize = 13;
constexpr double messageLine = 17;
constexpr double messageGap = 2;
constexpr double cornerRadius = 13;
constexpr double hairline = 0.75;
constexpr double popInTime = 200;
constexpr double popInScale = 1.15;

constexpr engine::Color dim{.a = 90};
constexpr engine::Color panelFill{.r = 248, .g = 248, .b = 250, .a = 246};
constexpr engine::Color titleColor{.r = 0, .g = 0, .b = 0};
constexpr engine::Color messageColor{.r = 34, .g = 34, .b = 38};
constexpr engine::Color separatorColor{.r = 60, .g = 60, .b = 67, .a = 80};
constexpr engine::Color pressedFill{.a = 24};
constexpr engine::Color buttonColor{.r = 0, .g = 112, .b = 240};

}  // namespace

// The indicator is built from parts_, not from the moved-from argument, which relies on parts_
// being declared before indicator_.
AlertOverlay::AlertOverlay(Parts parts)
    : parts_(std::move(parts)), indicator_(parts_.display, parts_.ticks, parts_.screen) {}

std::vector<std::string> AlertOverlay::wrap(const std::string& text, const std::string& font,
                                            double size) {
  // An empty text gives no lines, not one blank line, so it takes no room in the panel.
  if (text.empty()) return {};
  // Texts are drawn at twice their size and half scale, so they are measured that way too.
  const auto measured = parts_.fonts.get(font, size * 2);
  // The width is doubled along with the size, so 238 units are measured as 476. Without a font to
  // measure with, the text stays on one unbroken line.
  return measured ? measured->layout(text, wrapWidth * 2).lines : std::vector{text};
}

void AlertOverlay::addLines(const Parent& panel, const std::vector<std::string>& lines, double top,
                            double lineHeight, const TextStyle& style) {
  double y = top;
  for (const std::string& line : lines) {
    auto text = parts_.display.newText({.parent = panel,
                                        .text = line,
                                        .x = 0,
                                        .y = y + lineHeight / 2,
                                        .font = style.font,
                                        .size = style.size,
                                        .key = "c"});
    text->setTextColor(style.color);
    y += lineHeight;
  }
}

void AlertOverlay::showAlert(const std::string& title, const std::string& message,
                             const std::vector<std::string>& buttons, Callback onClose) {
  const std::vector<std::string> labels =
      buttons.empty() ? std::vector<std::string>{"OK"} : buttons;
  const ScreenMetrics& screen = parts_.screen;

  const auto titleLines = wrap(title, parts_.boldFont, titleSize);
  const auto messageLines = wrap(message, "", messageSize);
  // The gap counts only when there is a message, and the drawing below skips it under the same
  // condition; the two must match or the buttons would not meet the panel's bottom edge.
  const double textHeight = static_cast<double>(titleLines.size()) * titleLine +
                            (messageLines.empty() ? 0 : messageGap) +
                            static_cast<double>(messageLines.size()) * messageLine;
  const bool sideBySide = labels.size() == 2;
  const double rows = sideBySide ? 1 : static_cast<double>(labels.size());
  // For example, one title line and two message lines give 22 + 2 + 34 = 58, and with two buttons
  // the height is 38 + 58 + 44 = 140. The top is then -70 and the button row starts at -70 + 19 +
  // 58 + 19 = 26, ending at 70, the bottom edge.
  const double height = 2 * padding + textHeight + rows * buttonHeight;
  // The panel is laid out around its own centre, so the pop-in scales it in place.
  const double top = -height / 2;
  const double left = -panelWidth / 2;

  // The alert joins the list before anything is drawn, so that its address is already the final
  // one when the touch listener captures it.
  Alert& alert = alerts_.emplace_back();
  alert.onClose = std::move(onClose);
  auto root = parts_.display.newGroup();
  alert.shown.add(engine::removedWhenDropped(root));
  auto backdrop = parts_.display.newRect({.parent = root,
                                          .x = screen.screenLeft,
                                          .y = screen.screenTop,
                                          .width = screen.screenWidth,
                                          .height = screen.screenHeight});
  backdrop->setFillColor(dim);

  auto panel = std::make_shared<engine::Group>();
  root->insert(panel);
  auto card = parts_.display.newRoundedRect({.parent = panel,
                                             .x = left,
                                             .y = top,
                                             .width = panelWidth,
                                             .height = height,
                                             .cornerRadius = cornerRadius,
                                             .key = "tl"});
  card->setFillColor(panelFill);
  double y = top + padding;
  addLines(panel, titleLines, y, titleLine,
           {.font = parts_.boldFont, .size = titleSize, .color = titleColor});
  y += static_cast<double>(titleLines.size()) * titleLine;
  if (!messageLines.empty()) y += messageGap;
  addLines(panel, messageLines, y, messageLine,
           {.font = "", .size = messageSize, .color = messageColor});
  layOutButtons(alert, panel, labels, top + padding + textHeight + padding);
  panel->x = screen.centerX;
  panel->y = screen.centerY;

  // These tweens run from the given values to the ones the objects have now, so they start once
  // the layout is finished.
  parts_.tweens.from(backdrop, {.alpha = 0, .time = popInTime});
  parts_.tweens.from(panel, {.xScale = popInScale,
                             .yScale = popInScale,
                             .alpha = 0,
                             .time = popInTime,
                             .easing = engine::Easing::outQuad});

  // The listener's subscription is held by the alert it points to, so the pointer is not used
  // after the alert is gone.
  Alert* shown = &alert;
  alert.shown.add(backdrop->addTouchListener(
      [this, shown](const engine::TouchEvent& event) { return touch(shown, event); }));
}

// Places the buttons relative to the panel's centre from the given top downwards. Two share one
// row, each 135 wide; any other number is stacked at full width, so three start at top, top + 44
// and top + 88.
void AlertOverlay::layOutButtons(Alert& alert, const Parent& panel,
                                 const std::vector<std::string>& labels, double top) {
  const ScreenMetrics& screen = parts_.screen;
  const bool sideBySide = labels.size() == 2;
  const double width = sideBySide ? panelWidth / 2 : panelWidth;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const double place = static_cast<double>(i);
    const double x = -panelWidth / 2 + (sideBySide ? width * place : 0);
    const double y = top + (sideBySide ? 0 : buttonHeight * place);
    // The highlight is made first so that the lines and the label are drawn over it. It stays
    // hidden until touch() shows it.
    auto highlight = parts_.display.newRect(
        {.parent = panel, .x = x, .y = y, .width = width, .height = buttonHeight});
    highlight->setFillColor(pressedFill);
    highlight->isVisible = false;
    auto separator = parts_.display.newRect(
        {.parent = panel, .x = x, .y = y, .width = width, .height = hairline});
    separator->setFillColor(separatorColor);
    // Only the second of two buttons draws the divider, at its left edge, which is the middle of
    // the panel.
    if (sideBySide && i == 1) {
      auto divider = parts_.display.newRect(
          {.parent = panel, .x = x, .y = y, .width = hairline, .height = buttonHeight});
      divider->setFillColor(separatorColor);
    }
    auto label = parts_.display.newText({.parent = panel,
                                         .text = labels[i],
                                         .x = x + width / 2,
                                         .y = y + buttonHeight / 2,
                                         .size = titleSize,
                                         .key = "c"});
    label->setTextColor(buttonColor);
    // The drawn x and y are relative to the panel, while touches come in content coordinates, so
    // the screen's centre is added. The areas are those of the panel at full size, even while it
    // is still popping in.
    alert.buttons.push_back({.label = labels[i],
                             .area = {.xMin = screen.centerX + x,
                                      .yMin = screen.centerY + y,
                                      .xMax = screen.centerX + x + width,
                                      .yMax = screen.centerY + y + buttonHeight},
                             .highlight = std::move(highlight)});
  }
}

std::vector<std::pair<std::string, engine::Bounds>> AlertOverlay::newestButtons() const {
  std::vector<std::pair<std::string, engine::Bounds>> buttons;
  if (!alerts_.empty())
    for (const Button& button : alerts_.back().buttons)
      buttons.emplace_back(button.label, button.area);
  return buttons;
}

// Gives the index of the button under a point, or -1 for none. The right and bottom edges are left
// out, so a point on the border of two buttons belongs to just one: with the centre at 240, x =
// 240 is the right button.
int AlertOverlay::buttonAt(const Alert& alert, double x, double y) {
  for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
    const engine::Bounds& area = alert.buttons[i].area;
    if (x >= area.xMin && x < area.xMax && y >= area.yMin && y < area.yMax)
      return static_cast<int>(i);
  }
  return -1;
}

bool AlertOverlay::touch(Alert* alert, const engine::TouchEvent& event) {
  const int under = buttonAt(*alert, event.x, event.y);
  // A touch that begins off the buttons leaves pressed at -1, so sliding onto a button later does
  // nothing. While one button is held, a second finger cannot take over.
  if (event.phase == engine::TouchPhase::began && alert->pressed < 0) {
    alert->pressed = under;
    alert->touchId = event.id;
  }
  // Only the touch that began on a button can press it; every touch is swallowed.
  if (alert->pressed < 0 || event.id != alert->touchId) return true;
  if (event.phase == engine::TouchPhase::ended && under == alert->pressed) {
    // The callback's index counts from 1, so the first button reports 1. The alert no longer
    // exists after this call, hence the immediate return.
    close(alert, under + 1);
    return true;
  }
  if (event.phase == engine::TouchPhase::ended || event.phase == engine::TouchPhase::cancelled)
    alert->pressed = -1;
  // Sliding off the button hides its highlight but keeps the press, so sliding back lights it
  // again. After an end elsewhere or a cancel, pressed is -1 and all highlights go out.
  for (std::size_t i = 0; i < alert->buttons.size(); ++i)
    alert->buttons[i].highlight->isVisible =
        static_cast<int>(i) == alert->pressed && under == alert->pressed;
  return true;
}

void AlertOverlay::close(Alert* alert, int place) {
  // The callback is moved out before the alert is erased and runs last, so it finds this alert
  // already gone and may open another one.
  auto onClose = std::move(alert->onClose);
  alerts_.remove_if([alert](const Alert& shown) { return &shown == alert; });
  if (onClose) onClose({.action = "clicked", .index = place});
}

}  // namespace game
