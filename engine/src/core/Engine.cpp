/*
 * Assembles the engine from settings, backends and configuration. A backend that was not given is
 * replaced by a headless, in-memory or fake one, so the engine can run without a window or
 * devices. The parts are wired together by reference, and frame_ ties them into the steps of one
 * frame.
 */
#include "engine/Engine.h"

#include "headless/HeadlessRenderer.h"

namespace engine {

namespace {

template <typename Interface, typename Headless>
std::unique_ptr<Interface> orHeadless(std::unique_ptr<Interface> given) {
  if (given) return given;
  return std::make_unique<Headless>();
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here, so a
// member must be declared after those it is built from. The frame steps capture this, so the
// engine must stay at one address while they are in use.
Engine::Engine(Settings settings, Backends backends, ApplicationConfig config)
    : settings_(std::move(settings)),
      config_(std::move(config)),
      log_(std::move(backends.log)),
      resources_(settings_.resourceFolder, log_),
      clock_(backends.clock ? std::move(backends.clock)
                            : std::make_unique<FakeClock>(FakeClockOptions{
                                  .framesPerSecond = framesPerSecond(config_.content)})),
      audioDevice_(orHeadless<AudioDevice, HeadlessAudioDevice>(std::move(backends.audioDevice))),
      input_(orHeadless<InputSource, HeadlessInputSource>(std::move(backends.input))),
      files_(orHeadless<Files, MemoryFiles>(std::move(backends.files))),
      headlessRenderer_(backends.renderer ? nullptr : std::make_unique<HeadlessRenderer>()),
      renderer_(backends.renderer ? backends.renderer : headlessRenderer_.get()),
      contentScale_(backends.contentScale.value_or(
          letterboxContentScale(config_.content, settings_.windowWidth, settings_.windowHeight))),
      resolution_(&resolutionVariant(config_.content, contentScale_)),
      stage_(std::make_shared<Stage>()),
      overlay_(std::make_shared<Stage>()),
      touch_(*stage_, overlay_.get()),
      textures_({.resources = resources_,
                 .variantSuffix = std::string(resolution_->imageSuffix),
                 .log = log_}),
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
              .render = backends.render ? std::function<void()>([this] {
                // The draw list is rebuilt from both stages for each rendered frame. With
                // backends.render off the function stays empty, and FrameRunner skips the step.
                renderer_->render(drawList_.build(*stage_, overlay_.get()));
              })
                                        : std::function<void()>()}) {
  files_->setLog(log_);
}

}  // namespace engine
