/*
 * Owns the SDL renderer and what it draws to, either a window or an off-screen surface; of window_
 * and surface_ just one is set. A frame runs from beginFrame() through the drawing to present().
 * Output and window sizes are asked for at each call, so a resize shows up in the next letterbox
 * without any stored state.
 */
#include "SdlVideo.h"

#include <SDL_image.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace engine::sdl {

namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Asks the renderer itself, since SDL's driver setting can yield a software renderer even from the
// accelerated request.
bool rendersInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// The destructor does not run when a constructor throws, so each failure branch releases what was
// made before it.
SdlVideo::SdlVideo(const WindowOptions& options) : content_(options.content) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start SDL video");
  // Tells the destructor to stop the video subsystem, which the off-screen constructor never
  // starts.
  ownsVideo_ = true;
  // Touches arrive as finger events; SDL's mouse events made from them would be a second touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fail("cannot open a window");
  }
  // Target textures are asked for because the mask layers draw into them.
  renderer_ =
      SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fail("cannot create a renderer");
  }
  software_ = rendersInSoftware(renderer_);
}

// The renderer draws straight into surface_, so the surface must live as long as the renderer
// does.
SdlVideo::SdlVideo(const OffscreenOptions& options) : content_(options.content) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) fail("cannot create an off-screen surface");
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    SDL_FreeSurface(surface_);
    fail("cannot create the software renderer");
  }
  software_ = true;
}

SdlVideo::~SdlVideo() {
  // The renderer goes first, as it still refers to the surface or window freed after it.
  SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox SdlVideo::outputLetterbox() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return Letterbox::fit(width, height, content_);
}

// On a high-density display the two sizes differ: a 480 by 720 window may have a 960 by 1440
// output, so mouse positions need this letterbox and drawing needs the other.
Letterbox SdlVideo::windowLetterbox() const {
  if (window_ == nullptr) return outputLetterbox();
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return Letterbox::fit(width, height, content_);
}

// The previous clip is lifted before clearing and the new one set afterwards, so later drawing
// cannot reach the black bars.
void SdlVideo::beginFrame() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const Letterbox box = outputLetterbox();
  // Adding 0.5 before the cast rounds the size to the nearest pixel: 404.6 becomes 405.
  const SDL_Rect content{static_cast<int>(box.x), static_cast<int>(box.y),
                         static_cast<int>(box.width + 0.5F), static_cast<int>(box.height + 0.5F)};
  SDL_RenderSetClipRect(renderer_, &content);
}

void SdlVideo::present() {
  SDL_RenderPresent(renderer_);
}

// Reads the renderer's current target, so call it before present(), after which the back buffer's
// contents are not guaranteed.
bool SdlVideo::saveScreenshot(const std::filesystem::path& file) const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // Stops at the first step that fails, so a null surface is never read into.
  bool saved = shot != nullptr &&
               SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                    shot->pitch) == 0 &&
               IMG_SavePNG(shot, file.c_str()) == 0;
  SDL_FreeSurface(shot);
  return saved;
}

}  // namespace engine::sdl
