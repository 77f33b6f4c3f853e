/*
 * Derives the visible area's edges, size and centre in content units from the content size, window
 * size and content scale, and picks the matching background suffix.
 */
#include "QuarnelLib/ScreenMetrics.h"

#include <algorithm>

namespace game {

std::string backgroundSuffix(double scale) {
  if (scale >= 1) return "";
  if (scale > 0.5) return "@1_5x";
  return "@2x";
}

ScreenMetrics measureScreen(const ScreenMeasure& measure) {
  ScreenMetrics m;
  m.contentWidth = measure.contentWidth;
  m.contentHeight = measure.contentHeight;
  m.centerX = measure.contentWidth / 2;
  m.centerY = measure.contentHeight / 2;
  const double visibleWidth = measure.windowWidth * measure.contentScale;
  const double visibleHeight = measure.windowHeight * measure.contentScale;
  // Content 320 by 480 in a 640 by 1136 window at scale 0.5 shows 320 by 568, so screenY is -44,
  // screenHeight 568 and screenBottom 524. Capping at 0 keeps the screen from being smaller than
  // the content.
  m.screenX = std::min(0.0, (measure.contentWidth - visibleWidth) / 2);
  m.screenY = std::min(0.0, (measure.contentHeight - visibleHeight) / 2);
  m.screenWidth = measure.contentWidth - 2 * m.screenX;
  m.screenHeight = measure.contentHeight - 2 * m.screenY;
  m.screenLeft = m.screenX;
  m.screenTop = m.screenY;
  m.screenRight = m.screenX + m.screenWidth;
  m.screenBottom = m.screenY + m.screenHeight;
  m.scale = measure.contentScale;
  m.suffix = backgroundSuffix(m.scale);
  return m;
}

}  // namespace game
