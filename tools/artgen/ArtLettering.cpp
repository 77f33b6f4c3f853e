#include "ArtLettering.h"

#include <algorithm>

namespace artgen {

namespace {

// Width of the type's upright stroke at `size`, read from the letter I.
double stemWidth(Kit& kit, std::string_view family, double size) {
  cairo_t* cr = kit.cairo();
  cairo_new_path(cr);
  kit.textPath("I", family, size, 0, 0);
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_new_path(cr);
  return x2 - x1;
}

}  // namespace

void drawLettering(Kit& kit, const std::string& text, double width, double height, double margin,
                   const LetteringStyle& style) {
  cairo_t* cr = kit.cairo();
  const double probe = 100;
  cairo_new_path(cr);
  kit.textPath(text, style.family, probe, 0, 0);
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_new_path(cr);
  const auto fitWith = [&](double outline) {
    const double room = margin + outline;
    return std::min((width - 2 * room - style.shade) / (x2 - x1),
                    (height - 2 * room - style.shade) / (y2 - y1));
  };
  // The outline lies behind the fill and is never wider than a seventh of the stroke, so it
  // cannot swallow a stem or close a letter's counter at any size.
  const double stem = stemWidth(kit, style.family, probe);
  const double outline = std::min(style.outline, 0.15 * stem * fitWith(style.outline));
  const double fit = fitWith(outline);
  KitScope scope(kit);
  kit.translate(width / 2, height / 2);
  kit.rotate(style.tilt);
  kit.scale(fit, fit);
  kit.translate(-(x1 + x2) / 2, -(y1 + y2) / 2);
  kit.textPath(text, style.family, probe, 0, 0);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  {
    KitScope shade(kit);
    kit.translate(style.shade * 0.6 / fit, style.shade / fit);
    cairo_append_path(cr, path);
    kit.flat(kit["outline"]);
  }
  cairo_append_path(cr, path);
  kit.stroke(outline * 2 / fit);
  cairo_append_path(cr, path);
  // Tall letters take the house style's shade tone on their lower right; short ones would turn
  // it into speckles, so they stay flat.
  const double shortHeight = 32;
  if ((y2 - y1) * fit < shortHeight)
    kit.flat(kit[style.fill]);
  else
    kit.shadeFill(kit[style.fill], style.shade * 0.5 / fit);
  cairo_path_destroy(path);
}

Picture lettering(const std::string& text, double width, double height,
                  const LetteringStyle& style) {
  return {width, height, {width / 2, height / 2}, [=](Kit& kit) {
            drawLettering(kit, text, width, height, 1, style);
          }};
}

}  // namespace artgen
