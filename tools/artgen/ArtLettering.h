// Chunky cartoon lettering: bold type filled flat, shaded and outlined like the rest of the art.
#pragma once

#include <string>

#include "Picture.h"

namespace artgen {

struct LetteringStyle {
  const char* fill = "yellow";
  const char* family = "League Spartan";
  double outline = 3;
  double shade = 3;
  double tilt = 0;  ///< degrees
};

/// Fits `text` into a `width` by `height` frame, with `margin` units kept clear on every side.
void drawLettering(Kit& kit, const std::string& text, double width, double height, double margin,
                   const LetteringStyle& style);

Picture lettering(const std::string& text, double width, double height,
                  const LetteringStyle& style);

}  // namespace artgen
