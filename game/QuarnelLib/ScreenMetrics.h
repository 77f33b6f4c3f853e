// ScreenMetrics: the screen globals, measured once when the library loads.
//
// The engine letterboxes the content area into the window: it is scaled
// uniformly by the content scale to fit, and on the axis where the window has
// room to spare the visible area reaches past the content, so screenX or
// screenY is negative. Everything is
// in content units; the metrics do not follow later changes of the window.
#pragma once

#include <string>

namespace game {

struct ScreenMeasure {
  double contentWidth = 320;
  double contentHeight = 480;
  int windowWidth = 320;  ///< device pixels
  int windowHeight = 480;
  double contentScale = 1;  ///< content units per device pixel, as the engine fixed it
};

struct ScreenMetrics {
  double centerX = 0;
  double centerY = 0;
  double screenX = 0;
  double screenY = 0;
  double screenWidth = 0;
  double screenHeight = 0;
  double screenLeft = 0;
  double screenTop = 0;
  double screenRight = 0;
  double screenBottom = 0;
  double scale = 1;  ///< content units per device pixel
  std::string suffix;
  double magicWidth = 380;  ///< the default size of image rectangles
  double magicHeight = 570;
  double contentWidth = 0;  ///< the engine's content size as measured
  double contentHeight = 0;
};

[[nodiscard]] ScreenMetrics measureScreen(const ScreenMeasure& measure);

/// The background sheet's resolution: "" at 1 or more, "@1_5x" under 1 and over 0.5,
/// "@2x" at 0.5 or less.
[[nodiscard]] std::string backgroundSuffix(double scale);

}  // namespace game
