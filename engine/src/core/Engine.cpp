#include "engine/Engine.h"

#include <algorithm>

#include "headless/HeadlessRenderer.h"

namespace engine {

namespace {

template <typename Interface, typename Headless>
std::unique_ptr<Interface> orHeadless(std::unique_ptr<Interface> given) {
  if (given) return given;
  return std::make_unique<Headless>();
}

}  // namespace

double letterboxContentScale(int windowWidth, int windowHeight) {
  const double pixelsPerUnit =
      std::min(windowWidth / Stage::contentWidth, windowHeight / Stage::contentHeight);
  return pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1;
}

Engine::Engine(Settings settings, Backends backends)
    : settings_(std::move(settings)),
      log_(std::move(backends.log)),
      resources_(settings_.resourceFolder, log_),
      clock_(orHeadless<Clock, FakeClock>(std::move(backends.clock))),
      audioDevice_(orHeadless<AudioDevice, HeadlessAudioDevice>(std::move(backends.audioDevice))),
      input_(orHeadless<InputSource, HeadlessInputSource>(std::move(backends.input))),
      files_(orHeadless<Files, MemoryFiles>(std::move(backends.files))),
      headlessRenderer_(backends.renderer ? nullptr : std::make_unique<HeadlessRenderer>()),
      renderer_(backends.renderer ? backends.renderer : headlessRenderer_.get()),
      contentScale_(backends.contentScale.value_or(
          letterboxContentScale(settings_.windowWidth, settings_.windowHeight))),
      stage_(std::make_shared<Stage>()),
      overlay_(std::make_shared<Stage>()),
      touch_(*stage_, overlay_.get()),
      textures_(
          {.resourceFolder = settings_.resourceFolder, .contentScale = contentScale_, .log = log_}),
      fonts_(fontResolver_, {.table = fontTableOf(settings_), .log = log_}),
      timers_(*clock_),
      tweens_(*clock_),
      audio_(*clock_, *audioDevice_, resources_, log_),
      keys_(std::move(backends.keys)),
      frame_({.clock = *clock_,
              .timers = timers_,
              .tweens = tweens_,
              .audio = audio_,
              .ticks = ticks_,
              .input = *input_,
              .keys = keys_,
              .systemEvents = systemEvents_},
             {.deliverTouches = [this] { touch_.deliverQueued(); },
              .render = [this] { renderer_->render(drawList_.build(*stage_, overlay_.get())); }}) {
  files_->setLog(log_);
}

}  // namespace engine
