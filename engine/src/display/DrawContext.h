// DrawContext: the state of one pass of the draw-list builder while it walks
// the display list: the current transform, alpha and mask, and the batches
// that leaves append their triangles to.
#pragma once

#include <span>
#include <vector>

#include "Affine.h"
#include "engine/DrawList.h"
#include "engine/Group.h"
#include "engine/Shapes.h"

namespace engine {

class DrawContext {
 public:
  DrawContext(DrawList& list, std::vector<Point>& scratch) : list_(list), scratch_(scratch) {}

  /// Draws a visible child under the current transform, alpha and mask.
  void drawChild(const DisplayObject& child);

  /// Opens or continues a batch of triangles of one texture, text and mask.
  void beginBatch(const Texture* texture, const Text* text);
  /// Adds a vertex given in shape coordinates; returns its index.
  int addVertex(Point shape, Color color, Point uv = {});
  void addTriangle(int a, int b, int c);
  /// Adds two triangles over four vertices given in order around a quad.
  void addQuad(int a, int b, int c, int d);
  /// Adds a box in shape coordinates showing the part `uv` (0..1) of the batch's texture.
  void addBox(const Bounds& box, Color color, const Bounds& uv = {0, 0, 1, 1});

  /// Draws the children of a masked group inside the group's mask.
  void beginMask(const Group& group);
  void endMask();

  /// How many content units one shape unit spans on screen, for tessellation.
  [[nodiscard]] double contentScale() const;
  [[nodiscard]] std::vector<Point>& scratch() { return scratch_; }

  /// Fills the convex polygon of the scratch points with a vertical gradient over `box`.
  void fillScratch(const Gradient& fill, const Bounds& box);
  /// Strokes the closed outline of the scratch points, centred on it.
  void strokeScratch(Color color, double width);

 private:
  DrawList& list_;
  std::vector<Point>& scratch_;
  Affine transform_;
  double alpha_ = 1;
  int mask_ = -1;
};

}  // namespace engine
