// SdlMasks: group image masks. A masked group is drawn into a layer of its
// own, a target texture the size of the mask's bounds; at its end the mask
// image is drawn into a second texture of that size, the layer is multiplied
// by that texture's alpha, and the result is laid over what lies beneath.
// Everything outside the mask image is hidden. Renderers with custom blend
// modes multiply and compose on the GPU; the software renderer, which has
// none, does the same sums on the CPU. A mask of plain opaque white on an
// upright quad needs no layer: its group is drawn where it lies, clipped to
// the pixels the quad covers. Any other mask on an upright quad, on the GPU,
// gets a layer of just the pixels the quad covers, and its coverage
// multiplies that layer in place with no second texture. Layers nest, grow to the largest bounds
// seen and are kept between frames. While a layer is open the geometry's vertices are moved so that
// the layer's corner is their origin. begin() and end() pair up like the groups they stand for.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "SdlGeometry.h"

namespace engine::sdl {

/// A mask image as the mask layers use it: white, its alpha the image's luminance times its alpha.
struct MaskCoverage {
  SDL_Texture* texture = nullptr;  ///< null hides the whole group
  bool opaque = false;             ///< every pixel fully covers: the mask is a plain rectangle
};

class SdlMasks {
 public:
  SdlMasks(SDL_Renderer* renderer, SdlGeometry& geometry);
  ~SdlMasks();
  SdlMasks(const SdlMasks&) = delete;
  SdlMasks& operator=(const SdlMasks&) = delete;

  /// Starts a masked group whose coverage is drawn on the quad of the geometry's four vertices
  /// from firstCorner, in order around it.
  void begin(const MaskCoverage& coverage, int firstCorner);
  /// Ends the innermost masked group and lays it over what lies beneath.
  void end();
  /// Drops every open group without drawing it, at the end of a frame that left some open.
  void reset();
  [[nodiscard]] int depth() const { return static_cast<int>(open_.size()); }

 private:
  struct Layer {
    SDL_Texture* content = nullptr;
    SDL_Texture* mask = nullptr;
    int width = 0;
    int height = 0;
  };
  using Clip = std::optional<SDL_Rect>;
  struct Open {
    MaskCoverage coverage;
    int firstCorner = 0;
    int layer = -1;                  ///< the depth of its layer; -1 for a mask drawn by clipping
    SDL_Rect bounds{};               ///< of the layer, in output pixels
    Clip clipBefore;                 ///< the clip of the target beneath, put back at the end
    bool multipliedInPlace = false;  ///< the coverage covers the whole layer: no mask texture
  };

  Layer& layerAt(int depth, int width, int height);
  [[nodiscard]] SDL_Texture* targetBelow() const;
  [[nodiscard]] SDL_Point originBelow() const;
  /// The current target's pixels, in its own coordinates.
  [[nodiscard]] SDL_Rect targetArea() const;
  /// The output pixels the quad from firstCorner touches, within the output.
  [[nodiscard]] SDL_Rect boundsOf(int firstCorner) const;
  /// The pixels of the current target that the coverage drawn on an upright quad would cover;
  /// none for any other quad.
  [[nodiscard]] std::optional<SDL_Rect> uprightPixelsOf(int firstCorner) const;
  void openClip(Open open, const SDL_Rect& pixels);
  void openLayer(Open open, const SDL_Rect& bounds);
  void moveOriginTo(SDL_Point origin);
  void setClip(const Clip& clip);
  void composeOnGpu(const Open& open, const SDL_Rect& onto);
  void composeOnCpu(const Open& open, const SDL_Rect& onto);

  SDL_Renderer* renderer_;
  SdlGeometry& geometry_;
  bool software_ = false;
  bool customBlending_ = false;
  SDL_BlendMode multiplyByAlpha_;
  SDL_BlendMode premultiplied_;
  std::vector<Layer> layers_;
  std::vector<Open> open_;
  int openLayers_ = 0;
  SDL_Point output_{};               ///< the output's size, read when the outermost mask opens
  SDL_Point origin_{};               ///< where the current target's corner lies in the output
  Clip clip_;                        ///< the current target's clip
  SDL_Texture* composed_ = nullptr;  ///< the CPU result, streamed to the renderer
  int composedWidth_ = 0;
  int composedHeight_ = 0;
  std::vector<std::uint32_t> contentPixels_;
  std::vector<std::uint32_t> maskPixels_;
};

}  // namespace engine::sdl
