/*
 * Decides whether a new draw list would look different from the one last kept, within a visible
 * area. keep() reduces the list to plain values through record(), dropping triangles that lie
 * wholly outside, and compares the result with the previous record. Changes that touch only such
 * triangles therefore do not count.
 */
#include <algorithm>
#include <span>
#include <utility>

#include "engine/DrawList.h"
#include "engine/Text.h"
#include "engine/Textures.h"

namespace engine {

// Stores numbers instead of pointers, so a record stays comparable after the texture or text is
// destroyed.
DrawnListRecord::Command DrawnListRecord::recordOf(const DrawCommand& command) {
  return {.texture = command.texture != nullptr ? command.texture->id() : 0,
          .text = command.text != nullptr ? command.text->revision() : 0,
          .mask = command.mask};
}

DrawnListRecord::Mask DrawnListRecord::recordOf(const DrawMask& mask) {
  return {.texture = mask.texture != nullptr ? mask.texture->id() : 0,
          .corners = mask.corners,
          .parent = mask.parent};
}

// True only when all points lie beyond the same edge, so it may keep a triangle that merely passes
// a corner. With an area of 0..100 both ways, (-30,10), (10,-30), (-30,-30) misses it but is kept.
bool liesOutside(const DrawList& list, std::span<const int> indices, const Bounds& area) {
  const auto allBeyond = [&](auto beyond) {
    return std::ranges::all_of(indices, [&](int i) {
      const Vertex& v = list.vertices[static_cast<std::size_t>(i)];
      return beyond(v.x, v.y);
    });
  };
  return allBeyond([&](double x, double) { return x < area.xMin; }) ||
         allBeyond([&](double x, double) { return x > area.xMax; }) ||
         allBeyond([&](double, double y) { return y < area.yMin; }) ||
         allBeyond([&](double, double y) { return y > area.yMax; });
}

void DrawnListRecord::record(const DrawList& list, Recorded& into) const {
  into.vertices.clear();
  into.commands.clear();
  for (const DrawCommand& command : list.commands) {
    const std::size_t before = into.vertices.size();
    const std::span<const int> indices(list.indices.data() + command.firstIndex,
                                       command.indexCount);
    // Adding to i avoids the unsigned wrap that size() - 2 would give on a short list.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const std::span<const int> triangle = indices.subspan(i, 3);
      if (liesOutside(list, triangle, visible_)) continue;
      // Vertices are written out without indices, so a mere renumbering in the list is no
      // difference.
      for (int vertex : triangle)
        into.vertices.push_back(list.vertices[static_cast<std::size_t>(vertex)]);
    }
    if (into.vertices.size() == before) continue;
    Command kept = recordOf(command);
    kept.vertexCount = into.vertices.size() - before;
    into.commands.push_back(kept);
  }
  into.masks.clear();
  for (const DrawMask& mask : list.masks) into.masks.push_back(recordOf(mask));
}

bool DrawnListRecord::keep(const DrawList& list) {
  record(list, next_);
  // The first call reports a change even for an empty list, which would equal the blank record.
  const bool changed = !kept_ || next_ != shown_;
  // Swapping lets the next record() reuse the older record's storage.
  std::swap(next_, shown_);
  kept_ = true;
  return changed;
}

}  // namespace engine
