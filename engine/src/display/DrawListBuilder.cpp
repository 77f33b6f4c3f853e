#include <SDL_render.h>

#include <cstddef>

#include "DrawContext.h"
#include "engine/DrawList.h"
#include "engine/Stage.h"

namespace engine {

// The SDL backend hands the vertices to SDL_RenderGeometry as they are.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

const DrawList& DrawListBuilder::build(const Stage& stage) {
  list_.clear();
  DrawContext context(list_, scratch_);
  context.drawChild(stage);
  return list_;
}

}  // namespace engine
