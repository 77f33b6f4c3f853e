// SdlRenderer: draws a frame's draw list on an SdlVideo, in the list's order.
//
// Images come from the texture cache, texts from the text cache (rasterised
// at the output's pixels per content unit, and only once they are on the
// content area), plain triangles go untextured;
// runs of commands inside masks are drawn through the mask layers. render()
// leaves the frame drawn but not presented, so a screenshot can read it.
// The video must outlive the renderer.
#pragma once

#include <string>
#include <vector>

#include "SdlGeometry.h"
#include "SdlMasks.h"
#include "SdlTextCache.h"
#include "SdlTextureCache.h"
#include "SdlVideo.h"
#include "engine/DrawList.h"

namespace engine::sdl {

class SdlRenderer {
 public:
  explicit SdlRenderer(SdlVideo& video, const Log& log = {});

  void render(const DrawList& list);
  /// Uploads the texture ahead of its first draw.
  void prepare(const Texture& texture) { textures_.image(texture); }

 private:
  SDL_Texture* textureFor(const DrawCommand& command);
  void enterMask(const DrawList& list, int mask);
  void closeInnermostMask();

  SdlVideo& video_;
  SdlGeometry geometry_;
  SdlMasks masks_;
  SdlTextureCache textures_;
  SdlTextCache texts_;
  float pixelsPerUnit_ = 1;
  int firstMaskCorner_ = 0;
  std::vector<int> openMasks_;
  std::vector<int> masksToOpen_;
  std::string joinedLines_;
};

}  // namespace engine::sdl
