// DrawList: what one frame draws, as a flat list of triangle batches with
// final content-space vertices, built by one pass over the stage.
//
// Draw order is the order of `commands`, which is the display list's order.
// Each command draws `indexCount` indices from `firstIndex` into `vertices`,
// as triangles; Vertex has SDL_Vertex's layout, so the vertices and indices
// go to SDL_RenderGeometry as they are. Vertex colours carry
// the object's colour with its alpha multiplied by every ancestor's alpha.
//   texture == null and text == null: plain coloured triangles.
//   texture set: textured triangles; the vertex colour modulates the texels.
//   text set: one quad for a text (u, v from 0 to 1 over its box); the
//     backend rasterises text->lines() in white at the device's pixel density
//     and the vertex colour tints it.
// mask >= 0 names an entry of `masks`: draw the commands of that mask into an
// offscreen target, multiply the target by the mask texture's luminance drawn
// on the mask's quad (and nothing outside it), then blend the target in.
// Masks nest through `parent` (-1 for the outermost); consecutive commands
// of one mask form one run.
//
// Pointers in the list point into the display objects and textures; the list
// is valid until the display list next changes. DrawListBuilder reuses its
// storage, so a frame of the same shape allocates nothing. DrawnListRecord
// keeps what a list drew by value, so that a backend can tell whether the
// next list would draw anything else.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/DisplayObject.h"

namespace engine {

class Stage;
class Text;
class Texture;

struct Vertex {
  float x = 0;
  float y = 0;
  Color color;
  float u = 0;  ///< texture coordinates, 0..1
  float v = 0;

  friend bool operator==(const Vertex&, const Vertex&) = default;
};

struct DrawCommand {
  const Texture* texture = nullptr;
  const Text* text = nullptr;
  int mask = -1;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

struct DrawMask {
  const Texture* texture = nullptr;
  /// The mask's corners in content space: top-left, top-right, bottom-right, bottom-left.
  std::array<Vertex, 4> corners{};
  int parent = -1;
};

struct DrawList {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawCommand> commands;
  std::vector<DrawMask> masks;

  void clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    masks.clear();
  }
};

/// True when the vertices that `indices` name all lie beyond one edge of `area` (content units):
/// the triangles they make draw nothing inside it.
[[nodiscard]] bool liesOutside(const DrawList& list, std::span<const int> indices,
                               const Bounds& area);

/// What one list drew inside the visible area, with texture ids and text revisions in place of
/// the pointers, so that it stays comparable after the objects are gone. A later list that
/// matches it draws the same picture on an output of the same size. Triangles wholly outside the
/// area draw nothing seen and are left out, so an object moved between two places off screen
/// changes nothing.
class DrawnListRecord {
 public:
  /// `visible`: the area the output shows, in content units.
  explicit DrawnListRecord(Bounds visible) : visible_(visible) {}

  /// Keeps what `list` draws in place of what was kept before; true when the two differ, or
  /// nothing was kept. Reuses its storage, so a list of the same shape allocates nothing.
  bool keep(const DrawList& list);

 private:
  struct Command {
    std::uint64_t texture = 0;  ///< Texture::id(), 0 for none
    std::uint64_t text = 0;     ///< Text::revision(), 0 for none
    int mask = -1;
    std::size_t vertexCount = 0;  ///< of its triangles that may show

    friend bool operator==(const Command&, const Command&) = default;
  };
  struct Mask {
    std::uint64_t texture = 0;
    std::array<Vertex, 4> corners{};
    int parent = -1;

    friend bool operator==(const Mask&, const Mask&) = default;
  };
  struct Recorded {
    std::vector<Vertex> vertices;  ///< of the triangles that may show, three each, in order
    std::vector<Command> commands;
    std::vector<Mask> masks;

    friend bool operator==(const Recorded&, const Recorded&) = default;
  };

  [[nodiscard]] static Command recordOf(const DrawCommand& command);
  [[nodiscard]] static Mask recordOf(const DrawMask& mask);
  void record(const DrawList& list, Recorded& into) const;

  Bounds visible_;
  bool kept_ = false;
  Recorded shown_;
  Recorded next_;  ///< the storage of the one before, reused
};

class DrawListBuilder {
 public:
  /// Rebuilds the list from the stage, then the overlay above it; the reference stays valid
  /// until the next build.
  const DrawList& build(const Stage& stage, const Stage* overlay = nullptr);

 private:
  DrawList list_;
  std::vector<Point> scratch_;
};

}  // namespace engine
