// Renderer: draws one frame's draw list.
//
// The frame builds the list with DrawListBuilder after delivering input and
// hands it to render() once. A backend must draw the commands in order as
// DrawList.h describes (triangles, textures, texts, masks), scaling content
// coordinates into its letterboxed window; the list is only valid during the
// call. prepare() readies a texture ahead of its first draw (the SDL renderer
// uploads it then instead of in the frame that first draws it). Two backends:
// the SDL renderer and the headless recorder.
#pragma once

#include "engine/DrawList.h"

namespace engine {

class Texture;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void render(const DrawList& list) = 0;
  virtual void prepare(const Texture& /*texture*/) {}
};

}  // namespace engine
