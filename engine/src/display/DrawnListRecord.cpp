#include <algorithm>

#include "engine/DrawList.h"
#include "engine/Text.h"
#include "engine/Textures.h"

namespace engine {

DrawnListRecord::Command DrawnListRecord::recordOf(const DrawCommand& command) {
  return {.texture = command.texture != nullptr ? command.texture->id() : 0,
          .text = command.text != nullptr ? command.text->revision() : 0,
          .mask = command.mask,
          .firstIndex = command.firstIndex,
          .indexCount = command.indexCount};
}

DrawnListRecord::Mask DrawnListRecord::recordOf(const DrawMask& mask) {
  return {.texture = mask.texture != nullptr ? mask.texture->id() : 0,
          .corners = mask.corners,
          .parent = mask.parent};
}

bool DrawnListRecord::matches(const DrawList& list) const {
  const auto sameCommand = [](const Command& kept, const DrawCommand& command) {
    return kept == recordOf(command);
  };
  const auto sameMask = [](const Mask& kept, const DrawMask& mask) {
    return kept == recordOf(mask);
  };
  return remembered_ && vertices_ == list.vertices && indices_ == list.indices &&
         std::ranges::equal(commands_, list.commands, sameCommand) &&
         std::ranges::equal(masks_, list.masks, sameMask);
}

void DrawnListRecord::remember(const DrawList& list) {
  remembered_ = true;
  vertices_.assign(list.vertices.begin(), list.vertices.end());
  indices_.assign(list.indices.begin(), list.indices.end());
  commands_.clear();
  for (const DrawCommand& command : list.commands) commands_.push_back(recordOf(command));
  masks_.clear();
  for (const DrawMask& mask : list.masks) masks_.push_back(recordOf(mask));
}

}  // namespace engine
