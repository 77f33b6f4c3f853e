#include "DrawContext.h"
#include "engine/DrawList.h"
#include "engine/Stage.h"

namespace engine {

const DrawList& DrawListBuilder::build(const Stage& stage) {
  list_.clear();
  DrawContext context(list_, scratch_);
  context.drawChild(stage);
  return list_;
}

}  // namespace engine
