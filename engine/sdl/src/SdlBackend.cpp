/*
 * Joins the SDL window or offscreen target, renderer, input, clock and frame pacer into the
 * backends an engine runs on. takeEngineBackends() hands them out once, with pointers back to this
 * object, so it must outlive them. In a frame, render() draws when the list or the window may have
 * changed and present() shows the picture if something was drawn. Events reach back through the
 * callbacks set in connectInput(), which raise the redraw and screenshot flags.
 */
#include "engine/SdlBackend.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>

#include <SDL.h>

#include "FramePacer.h"
#include "SdlAudioDevice.h"
#include "SdlClock.h"
#include "SdlInput.h"
#include "SdlRenderer.h"
#include "SdlVideo.h"

namespace engine {

namespace {

/// The Engine's input step, handed on to the SDL input once it is connected.
class ForwardedInput final : public InputSource {
 public:
  explicit ForwardedInput(std::function<void()> poll) : poll_(std::move(poll)) {}
  void poll() override { poll_(); }

 private:
  std::function<void()> poll_;
};

std::unique_ptr<sdl::SdlVideo> openVideo(const SdlBackendOptions& options) {
  if (options.window)
    return std::make_unique<sdl::SdlVideo>(
        sdl::WindowOptions{.width = options.width,
                           .height = options.height,
                           .content = sdl::contentSizeOf(options.content)});
  return std::make_unique<sdl::SdlVideo>(
      sdl::OffscreenOptions{.width = options.width,
                            .height = options.height,
                            .content = sdl::contentSizeOf(options.content)});
}

}  // namespace

SdlBackend::SdlBackend(SdlBackendOptions options)
    : video_(openVideo(options)),
      renderer_(std::make_unique<sdl::SdlRenderer>(*video_, options.log)),
      window_(options.window),
      log_(options.log),
      shown_({.xMax = static_cast<double>(options.content.width),
              .yMax = static_cast<double>(options.content.height)}) {
  // The lambda holds a copy of the clock, start time included, so the pacer counts from here after
  // this local is gone.
  const sdl::SdlClock realTime;
  pacer_ = std::make_unique<sdl::FramePacer>(sdl::FramePacerOptions{
      .framesPerSecond = framesPerSecond(options.content),
      .now = [realTime] { return realTime.elapsed(); },
      .sleep =
          [](double milliseconds) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds));
          }});
}

SdlBackend::~SdlBackend() = default;

// SDL quits when an object of this type is destroyed, so it has to outlive everything that still
// uses SDL.
SdlBackend::SdlShutdown::~SdlShutdown() {
  SDL_Quit();
}

Backends SdlBackend::takeEngineBackends() {
  if (backendsTaken_) throw std::runtime_error("the SDL backends were already taken");
  backendsTaken_ = true;
  // Without a window the clock, audio device and input keep the defaults of Backends.
  if (!window_) return {.renderer = this, .contentScale = contentScale(), .log = log_};
  return {.clock = std::make_unique<sdl::SdlClock>(),
          .audioDevice = std::make_unique<sdl::SdlAudioDevice>(log_),
          .input = std::make_unique<ForwardedInput>([this] {
            // Until connectInput() has run there is nothing to poll, and the step does nothing.
            if (input_) input_->poll();
          }),
          .renderer = this,
          .contentScale = contentScale(),
          .log = log_};
}

void SdlBackend::connectInput(Keys& keys, SystemEvents& systemEvents, TouchInput& touches) {
  input_ = std::make_unique<sdl::SdlInput>(
      sdl::SdlInputTargets{.keys = keys,
                           .systemEvents = systemEvents,
                           .touches = touches,
                           .windowLetterbox = [this] { return video_->windowLetterbox(); },
                           .screenshot = [this] { screenshotRequested_ = true; },
                           .eventTaken = [this] { redraw_ = true; }});
}

// The inverse of the letterbox's scale: a scale of 2 gives 0.5.
double SdlBackend::contentScale() const {
  return 1.0 / video_->outputLetterbox().scale;
}

void SdlBackend::render(const DrawList& list) {
  // keep() is called before redraw_ is looked at, so that it sees the list of each frame, even one
  // drawn for another reason.
  const bool changed = shown_.keep(list);
  if (!changed && !redraw_) return;
  renderer_->render(list);
  redraw_ = false;
  drawn_ = true;
}

void SdlBackend::prepare(const Texture& texture) {
  renderer_->prepare(texture);
}

bool SdlBackend::saveScreenshot(const std::filesystem::path& file) const {
  if (video_->saveScreenshot(file)) return true;
  log_.write("screenshot: cannot write " + file.string() + ": " + SDL_GetError());
  return false;
}

bool SdlBackend::present() {
  // Clearing the flag here makes a frame without a new drawing return false and leave the shown
  // picture alone.
  if (!std::exchange(drawn_, false)) return false;
  video_->present();
  return true;
}

void SdlBackend::waitForNextFrame() {
  pacer_->wait();
}

bool SdlBackend::takeScreenshotRequest() {
  // Reading clears the request, so several presses before this call give one screenshot.
  return std::exchange(screenshotRequested_, false);
}

bool SdlBackend::exitRequested() const {
  return input_ && input_->exitRequested();
}

}  // namespace engine
