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

const DrawList& DrawListBuilder::build(const Stage& stage, const Stage* overlay) {
  list_.clear();
  DrawContext context(list_, scratch_);
  context.drawChild(stage);
  if (overlay) context.drawChild(*overlay);
  return list_;
}

}  // namespace engine
