/*
 * Builds a backdrop and a labelled slider for each debug variable, and writes slider movements
 * back to the registry. The variables are read once, in the constructor, so later changes to them
 * do not move the sliders. Hiding and showing both go through fade, which keeps shown_ in step
 * with the display.
 */
#include "QuarnelLib/SliderPanel.h"

#include "QuarnelLib/DisplayColors.h"

namespace game {

SliderPanel::SliderPanel(const Parts& parts)
    : parts_(parts),
      group_(parts.display.newGroup()),
      onDisplay_(engine::removedWhenDropped(group_)) {
  const ScreenMetrics& screen = parts_.screen;
  auto backdrop = parts_.display.newRect({.parent = group_,
                                          .x = screen.screenX,
                                          .y = screen.screenY,
                                          .width = screen.screenWidth,
                                          .height = screen.screenHeight});
  setFillColor(*backdrop, Rgba{});
  backdrop->alpha = 0.25;
  backdropTouch_ = backdrop->addTouchListener([this](const auto& event) {
    // Going through fade records the panel as hidden, so the next toggle() brings it back.
    if (event.phase == engine::TouchPhase::began) fade(false);
    return true;
  });

  double y = screen.screenY + 40;
  for (const DebugVariable& variable : parts_.debugVars.variables()) {
    parts_.display.newText({.parent = group_,
                            .text = variable.title.empty() ? variable.ref.toText() : variable.title,
                            .x = screen.screenX + 20,
                            .y = y,
                            .size = 12,
                            .key = "cl"});
    // Held by pointer because a slider's touch listener captures its address, which must not
    // change as the vector grows. A variable at 30 with unit 2 starts at 15, and moving to 20
    // stores 40; a unit of 0 starts at 0 instead of dividing.
    sliders_.push_back(std::make_unique<Slider>(
        parts_.display, parts_.methods,
        SliderOptions{.parent = group_,
                      .x = screen.screenX + 20,
                      .y = y + 24,
                      .width = screen.screenWidth - 40,
                      .value = variable.unit != 0 ? variable.value / variable.unit : 0,
                      .onChange = [this, key = variable.ref, unit = variable.unit](double slider) {
                        // Without replace, setVar would add each reported value to the last one
                        // during a drag.
                        parts_.registry.setVar(
                            {.key = key, .value = slider * unit, .replace = true});
                      }}));
    y += 60;
  }
}

void SliderPanel::toggle() {
  // The panel is built visible and shown_ starts true, so the first toggle fades it out.
  fade(!shown_);
}

void SliderPanel::fade(bool in) {
  // Changed as the fade starts, not when it ends, so a toggle during a fade reverses it.
  shown_ = in;
  if (in) {
    parts_.methods.fadeIn(group_, {.time = fadeTime});
  } else {
    parts_.methods.fadeOut(group_, {.time = fadeTime});
  }
}

}  // namespace game
