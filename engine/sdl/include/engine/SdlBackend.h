// SdlBackend: the desktop platform under the Engine, over SDL2.
//
// Two forms. A window (resizable, 480 x 720 unless told otherwise) with
// SDL's accelerated renderer, or the software renderer where there is none
// (SDL_RENDER_DRIVER=software asks for it); it brings the real-time clock,
// SDL2_mixer audio and SDL input. Off screen, the software renderer draws on
// a surface with no window and no X server; the Engine then keeps its
// headless clock, audio and input. Both draw through the same renderer, so
// a software window and the off-screen surface give the same pixels.
//
// Order: make the backend, take its engine backends (once) and make the
// Engine, then connectInput() with the Engine's queues. Each frame the
// Engine's input step polls SDL and its render step draws here; after the
// frame, optionally save a screenshot, present() and waitForNextFrame(),
// which paces frames evenly at the configured frame rate. A frame whose draw
// list draws what the frame drawn last drew, with no SDL event since, is
// neither drawn nor presented: the screen already shows it, and an idle
// screen then costs no drawing. redrawNextFrame() draws the next one anyway
// (before a screenshot of it). The backend must outlive the Engine
// it serves (the audio device it hands out closes before SDL shuts down); it
// is not copyable and there is one at a time.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Config.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TouchInput.h"

namespace engine {

namespace sdl {
class FramePacer;
class SdlInput;
class SdlRenderer;
class SdlVideo;
}  // namespace sdl

struct SdlBackendOptions {
  bool window = true;  ///< false draws off screen
  int width = 480;     ///< of the window, or of the off-screen surface, in pixels
  int height = 720;
  /// The application's configuration, as the Engine is given it: content size and frame rate.
  ContentConfig content{};
  /// Where the backend's messages go; the engine's backends share it.
  Log log{};
};

class SdlBackend final : public Renderer {
 public:
  /// Throws std::runtime_error when SDL can make neither the window nor a renderer.
  explicit SdlBackend(SdlBackendOptions options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  /// This renderer and its content scale for the Engine, with the real clock, audio device and
  /// input source in a window (off screen the Engine keeps its headless ones).
  Backends takeEngineBackends();
  /// Where SDL's input goes; call once, after the Engine is made.
  void connectInput(Keys& keys, SystemEvents& systemEvents, TouchInput& touches);

  /// Content units per output pixel at start-up, which picks the image variants.
  [[nodiscard]] double contentScale() const;

  /// Draws the frame without presenting it, unless the screen shows it already.
  void render(const DrawList& list) override;
  /// Uploads the texture now rather than in the frame that first draws it.
  void prepare(const Texture& texture) override;
  /// The next render() draws even when nothing changed.
  void redrawNextFrame() { redraw_ = true; }
  /// Writes the frame drawn last, before present(); prints why and returns false on failure.
  bool saveScreenshot(const std::filesystem::path& file) const;
  /// Shows the frame render() drew; false, showing nothing new, when it drew none.
  bool present();
  void waitForNextFrame();

  /// True once F12 was pressed since the last call.
  bool takeScreenshotRequest();
  /// True once the window was closed; "applicationExit" was then delivered in that frame.
  [[nodiscard]] bool exitRequested() const;

 private:
  /// Shuts SDL down once every part below, made after it, has closed its subsystem.
  struct SdlShutdown {
    SdlShutdown() = default;
    ~SdlShutdown();
    SdlShutdown(const SdlShutdown&) = delete;
    SdlShutdown& operator=(const SdlShutdown&) = delete;
  };

  SdlShutdown shutdown_;
  std::unique_ptr<sdl::SdlVideo> video_;
  std::unique_ptr<sdl::SdlRenderer> renderer_;
  std::unique_ptr<sdl::SdlInput> input_;
  std::unique_ptr<sdl::FramePacer> pacer_;
  bool window_;
  Log log_;
  bool backendsTaken_ = false;
  bool screenshotRequested_ = false;
  DrawnListRecord shown_;  ///< what the screen shows
  bool redraw_ = true;
  bool drawn_ = false;
};

}  // namespace engine
