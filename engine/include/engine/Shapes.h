// Shapes: rectangles (plain, two-stop vertical gradient, rounded), circles and
// lines.
//
// A shape is created at the origin with its centre as reference point; the
// caller sets the reference point and places it. Fills default to white; a
// fill of alpha 0 draws nothing but still takes touches. A stroke is drawn
// centred on the outline when strokeWidth is above 0.
#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/DisplayObject.h"

namespace engine {

/// A vertical gradient from the top edge's colour to the bottom edge's.
struct Gradient {
  Color top;
  Color bottom;
};

class FilledShape : public DisplayObject {
 public:
  void setFillColor(Color color) { fill_ = {.top = color, .bottom = color}; }
  void setFillGradient(Gradient gradient) { fill_ = gradient; }
  /// A plain fill has the same colour at both ends.
  [[nodiscard]] const Gradient& fill() const { return fill_; }

  Color strokeColor{.r = 255, .g = 255, .b = 255, .a = 255};
  double strokeWidth = 0;

 protected:
  /// Fills and strokes the outline held in the context's scratch points.
  void drawOutline(DrawContext& context) const;

 private:
  Gradient fill_{.top = {255, 255, 255, 255}, .bottom = {255, 255, 255, 255}};
};

class Rect final : public FilledShape {
 public:
  struct Options {
    double width = 0;
    double height = 0;
    double cornerRadius = 0;  ///< 0 for sharp corners
  };

  explicit Rect(Options options);

  void setSize(double width, double height);
  [[nodiscard]] double cornerRadius() const { return cornerRadius_; }

 private:
  [[nodiscard]] Bounds shapeBounds() const override { return {0, 0, width_, height_}; }
  void draw(DrawContext& context) const override;

  double width_;
  double height_;
  double cornerRadius_;
};

class Circle final : public FilledShape {
 public:
  explicit Circle(double radius) : radius_(radius) {}

  [[nodiscard]] double radius() const { return radius_; }

 private:
  [[nodiscard]] Bounds shapeBounds() const override {
    return {-radius_, -radius_, radius_, radius_};
  }
  [[nodiscard]] bool containsShapePoint(Point point) const override;
  void draw(DrawContext& context) const override;

  double radius_;
};

/// A polyline through points given in its parent's coordinates: it is made
/// with x and y on its reference point, so it shows where the points lie.
class Line final : public DisplayObject {
 public:
  struct Options {
    std::vector<Point> points{};
    double width = 1;
    Color color{.r = 255, .g = 255, .b = 255, .a = 255};
  };

  explicit Line(Options options);

  [[nodiscard]] const std::vector<Point>& points() const { return points_; }
  double strokeWidth;
  Color strokeColor;

 private:
  [[nodiscard]] Bounds shapeBounds() const override;
  void draw(DrawContext& context) const override;

  std::vector<Point> points_;
};

}  // namespace engine
