// SdlVideo: where frames go — a resizable window with SDL's accelerated
// renderer (the software renderer when there is none), or an off-screen
// surface drawn by the software renderer, which needs no window and no X
// server. Both present the content letterboxed with black bars and can save
// what was drawn as a PNG. SDL_RENDER_DRIVER=software selects the software
// renderer for a window too, which then draws the same pixels as off screen.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Letterbox.h"

namespace engine::sdl {

struct WindowOptions {
  int width = 480;
  int height = 720;
  std::string title = "Zumbrel";
  ContentSize content{};
};

struct OffscreenOptions {
  int width = 480;
  int height = 720;
  ContentSize content{};
};

class SdlVideo {
 public:
  /// Throws std::runtime_error when SDL can make neither a window nor a renderer.
  explicit SdlVideo(const WindowOptions& options);
  explicit SdlVideo(const OffscreenOptions& options);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  [[nodiscard]] SDL_Window* window() const { return window_; }
  [[nodiscard]] bool isSoftware() const { return software_; }

  /// The content inside the render output, in output pixels.
  [[nodiscard]] Letterbox outputLetterbox() const;
  /// The content inside the window, in window coordinates (the mouse's); the output's when off
  /// screen.
  [[nodiscard]] Letterbox windowLetterbox() const;

  /// Clears the whole output to black and limits drawing to the content area.
  void beginFrame();
  void present();
  /// Writes what the last frame drew; prints why and returns false on failure.
  bool saveScreenshot(const std::filesystem::path& file) const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  bool ownsVideo_ = false;
  ContentSize content_;
};

}  // namespace engine::sdl
