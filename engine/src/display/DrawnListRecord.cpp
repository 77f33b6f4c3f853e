#include <algorithm>
#include <span>
#include <utility>

#include "engine/DrawList.h"
#include "engine/Text.h"
#include "engine/Textures.h"

namespace engine {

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

bool DrawnListRecord::outside(const Vertex& a, const Vertex& b, const Vertex& c) const {
  const auto allBeyond = [&](auto beyond) { return beyond(a) && beyond(b) && beyond(c); };
  return allBeyond([this](const Vertex& v) { return v.x < visible_.xMin; }) ||
         allBeyond([this](const Vertex& v) { return v.x > visible_.xMax; }) ||
         allBeyond([this](const Vertex& v) { return v.y < visible_.yMin; }) ||
         allBeyond([this](const Vertex& v) { return v.y > visible_.yMax; });
}

void DrawnListRecord::record(const DrawList& list, Recorded& into) const {
  into.vertices.clear();
  into.commands.clear();
  for (const DrawCommand& command : list.commands) {
    const std::size_t before = into.vertices.size();
    const std::span<const int> indices(list.indices.data() + command.firstIndex,
                                       command.indexCount);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vertex& a = list.vertices[static_cast<std::size_t>(indices[i])];
      const Vertex& b = list.vertices[static_cast<std::size_t>(indices[i + 1])];
      const Vertex& c = list.vertices[static_cast<std::size_t>(indices[i + 2])];
      if (outside(a, b, c)) continue;
      into.vertices.insert(into.vertices.end(), {a, b, c});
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
  const bool changed = !kept_ || next_ != shown_;
  std::swap(next_, shown_);
  kept_ = true;
  return changed;
}

}  // namespace engine
