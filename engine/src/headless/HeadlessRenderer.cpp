/*
 * Overwrites the kept copy with the four arrays of the given draw list and counts the frame, even
 * when the list is empty.
 */
#include "HeadlessRenderer.h"

namespace engine {

void HeadlessRenderer::render(const DrawList& list) {
  last_.vertices.assign(list.vertices.begin(), list.vertices.end());
  last_.indices.assign(list.indices.begin(), list.indices.end());
  last_.commands.assign(list.commands.begin(), list.commands.end());
  last_.masks.assign(list.masks.begin(), list.masks.end());
  ++frames_;
}

}  // namespace engine
