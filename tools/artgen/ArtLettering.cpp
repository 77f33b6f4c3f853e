#include "ArtLettering.h"

#include <algorithm>

namespace artgen {

void drawLettering(Kit& kit, const std::string& text, double width, double height, double margin,
                   const LetteringStyle& style) {
  cairo_t* cr = kit.cairo();
  const double probe = 100;
  cairo_new_path(cr);
  kit.textPath(text, style.family, probe, 0, 0);
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_new_path(cr);
  const double room = margin + style.outline;
  const double fit = std::min((width - 2 * room - style.shade) / (x2 - x1),
                              (height - 2 * room - style.shade) / (y2 - y1));
  KitScope scope(kit);
  kit.translate(width / 2, height / 2);
  kit.rotate(style.tilt);
  kit.scale(fit, fit);
  kit.translate(-(x1 + x2) / 2, -(y1 + y2) / 2);
  kit.textPath(text, style.family, probe, 0, 0);
  const double outline = style.outline * 2 / fit;
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  {
    KitScope shade(kit);
    kit.translate(style.shade * 0.6 / fit, style.shade / fit);
    cairo_append_path(cr, path);
    kit.flat(kit["outline"]);
  }
  cairo_append_path(cr, path);
  // Tall letters take the house style: a shade tone and an outline on the edge. Short ones would
  // lose their thin stems to the outline and turn the tone into speckles, so their outline goes
  // behind a flat fill.
  const double shortHeight = 32;
  if ((y2 - y1) * fit < shortHeight) {
    kit.stroke(outline);
    cairo_append_path(cr, path);
    kit.flat(kit[style.fill]);
  } else {
    kit.setOutline(outline);
    kit.paint(kit[style.fill], style.shade * 0.5 / fit);
  }
  cairo_path_destroy(path);
}

Picture lettering(const std::string& text, double width, double height,
                  const LetteringStyle& style) {
  return {width, height, {width / 2, height / 2}, [=](Kit& kit) {
            drawLettering(kit, text, width, height, 1, style);
          }};
}

}  // namespace artgen
