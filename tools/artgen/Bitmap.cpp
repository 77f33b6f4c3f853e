/*
 * Wraps a cairo image surface as a value that is made blank or read from a PNG, drawn on or copied
 * into, then measured, sampled or written out. Making and reading both test the surface's status
 * and throw, so a failure shows up here and not at some later drawing call. renderPicture scales
 * the cairo context first, so that a picture draws in its own content units.
 */
#include "Bitmap.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace artgen {

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot make a bitmap of " + std::to_string(width) + " x " +
                             std::to_string(height));
  }
}

Bitmap Bitmap::readPng(const std::filesystem::path& file) {
  std::unique_ptr<cairo_surface_t, Release> image(
      cairo_image_surface_create_from_png(file.c_str()));
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot read " + file.string());
  cairo_surface_flush(image.get());
  return Bitmap(std::move(image));
}

Color Bitmap::at(int x, int y) const {
  const unsigned char* row =
      cairo_image_surface_get_data(surface_.get()) +
      static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
  const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
  const double alpha = (pixel >> 24) / 255.0;
  // A fully clear pixel has no colour left to recover, and dividing by its alpha would divide by
  // zero.
  if (alpha == 0) return {0, 0, 0, 0};
  // Cairo stores channels multiplied by alpha: the pixel 0x80800000 has red 128/255 and alpha
  // 128/255, which gives back a red of 1.
  const auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) / 255.0 / alpha; };
  return {channel(16), channel(8), channel(0), alpha};
}

Rect Bitmap::alphaBounds() const {
  cairo_surface_flush(surface_.get());
  return artgen::alphaBounds(cairo_image_surface_get_data(surface_.get()), width(), height(),
                             cairo_image_surface_get_stride(surface_.get()));
}

void Bitmap::blit(const Bitmap& source, Rect area, int x, int y) {
  cairo_t* cr = cairo_create(surface_.get());
  // Replaces the target's pixels, alpha included, where the default operator would blend over
  // them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_rectangle(cr, x, y, area.width, area.height);
  cairo_clip(cr);
  // Shifts the source's origin: an area at x 30 that goes to x 10 puts it at -20.
  cairo_set_source_surface(cr, source.surface(), x - area.x, y - area.y);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void Bitmap::writePng(const std::filesystem::path& file) const {
  if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

int pixelsAt(double units, double scale) {
  // At least one pixel, so a tiny extent still makes a bitmap: 0.3 units at scale 1 round to 0 and
  // become 1.
  return std::max(1, static_cast<int>(std::lround(units * scale)));
}

Bitmap renderPicture(const Picture& picture, const Palette& palette, double scale) {
  Bitmap bitmap(pixelsAt(picture.width, scale), pixelsAt(picture.height, scale));
  cairo_t* cr = cairo_create(bitmap.surface());
  cairo_scale(cr, scale, scale);
  Kit kit(cr, palette);
  picture.draw(kit);
  cairo_destroy(cr);
  return bitmap;
}

}  // namespace artgen
