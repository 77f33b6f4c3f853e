// An ARGB32 image owned by value, and the rendering of a picture into one at a resolution.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "Packer.h"
#include "Palette.h"
#include "Picture.h"

namespace artgen {

class Bitmap {
 public:
  Bitmap(int width, int height);
  /// Throws std::runtime_error when the file cannot be read as a PNG.
  static Bitmap readPng(const std::filesystem::path& file);

  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }
  cairo_surface_t* surface() const { return surface_.get(); }
  Rect alphaBounds() const;
  /// The pixel at (x, y), inside the bitmap, with its colour not premultiplied.
  Color at(int x, int y) const;

  /// Copies `area` of `source` so that its top left lands at (x, y).
  void blit(const Bitmap& source, Rect area, int x, int y);
  /// Throws std::runtime_error when the file cannot be written.
  void writePng(const std::filesystem::path& file) const;

 private:
  struct Release {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  explicit Bitmap(std::unique_ptr<cairo_surface_t, Release> surface)
      : surface_(std::move(surface)) {}
  std::unique_ptr<cairo_surface_t, Release> surface_;
};

/// Pixel extent of `units` content units at `scale` pixels per unit, to the nearest pixel.
int pixelsAt(double units, double scale);

/// Draws the picture at `scale` pixels per content unit into a bitmap of its frame's pixel size.
Bitmap renderPicture(const Picture& picture, const Palette& palette, double scale);

}  // namespace artgen
