// SdlMasks: group image masks. A masked group is drawn into a layer of its
// own (a target texture the size of the output); at its end the mask image
// is drawn into a second texture, the layer is multiplied by that texture's
// alpha, and the result is laid over what lies beneath. Everything outside
// the mask image is hidden. Renderers with custom blend modes multiply and
// compose on the GPU; the software renderer, which has none, does the same
// sums on the CPU over the mask's bounds only. Layers nest and are kept
// between frames. begin() and end() pair up like the groups they stand for.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "SdlGeometry.h"

namespace engine::sdl {

class SdlMasks {
 public:
  SdlMasks(SDL_Renderer* renderer, SdlGeometry& geometry);
  ~SdlMasks();
  SdlMasks(const SdlMasks&) = delete;
  SdlMasks& operator=(const SdlMasks&) = delete;

  /// Starts a masked group: what is drawn next goes into a cleared layer.
  void begin();
  /// Ends the innermost masked group. The mask's coverage (in its alpha) is drawn on the quad
  /// of the geometry's four vertices from firstCorner, in order around it.
  void end(SDL_Texture* coverage, int firstCorner);
  /// Drops every open group without drawing it, at the end of a frame that left some open.
  void reset();
  [[nodiscard]] int depth() const { return depth_; }

 private:
  struct Layer {
    SDL_Texture* content = nullptr;
    SDL_Texture* mask = nullptr;
    int width = 0;
    int height = 0;
  };

  Layer& layerAt(int depth);
  [[nodiscard]] SDL_Texture* targetBelow() const;
  [[nodiscard]] SDL_Rect boundsOf(int firstCorner, const Layer& layer) const;
  void composeOnGpu(const Layer& layer, const SDL_Rect& bounds);
  void composeOnCpu(const Layer& layer, const SDL_Rect& bounds);

  SDL_Renderer* renderer_;
  SdlGeometry& geometry_;
  bool customBlending_ = false;
  SDL_BlendMode multiplyByAlpha_;
  SDL_BlendMode premultiplied_;
  std::vector<Layer> layers_;
  int depth_ = 0;
  SDL_Texture* composed_ = nullptr;  ///< the CPU result, streamed to the renderer
  std::vector<std::uint32_t> contentPixels_;
  std::vector<std::uint32_t> maskPixels_;
};

}  // namespace engine::sdl
