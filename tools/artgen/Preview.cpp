// Pictures to look at: each texture laid on a checkerboard, so clear pixels show.
#include <cairo.h>

#include <cstdio>
#include <stdexcept>

#include "Generator.h"

namespace artgen {
namespace {

void contactSheet(const std::filesystem::path& texture, const std::filesystem::path& target) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(texture.c_str());
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    throw std::runtime_error("cannot read " + texture.string());
  }
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(sheet);
  for (int y = 0; y < height; y += 8) {
    for (int x = 0; x < width; x += 8) {
      const double shade = ((x + y) / 8) % 2 ? 0.82 : 0.94;
      cairo_set_source_rgb(cr, shade, shade, shade);
      cairo_rectangle(cr, x, y, 8, 8);
      cairo_fill(cr);
    }
  }
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(sheet, target.c_str());
  cairo_surface_destroy(sheet);
  cairo_surface_destroy(image);
}

}  // namespace

void writePreviews(const std::filesystem::path& out, const std::filesystem::path& preview) {
  std::filesystem::create_directories(preview);
  for (const char* texture : {"spritesAnimations", "spritesTitle", "spritesBg"}) {
    contactSheet(out / (std::string(texture) + ".png"), preview / (std::string(texture) + ".png"));
  }
  std::printf("artgen: previews in %s\n", preview.c_str());
}

}  // namespace artgen
