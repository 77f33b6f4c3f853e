#include "engine/Engine.h"

namespace engine {

namespace {

template <typename Interface, typename Headless>
std::unique_ptr<Interface> orHeadless(std::unique_ptr<Interface> given) {
  if (given) return given;
  return std::make_unique<Headless>();
}

}  // namespace

Engine::Engine(Settings settings, Backends backends)
    : settings_(std::move(settings)),
      resources_(settings_.resourceFolder),
      clock_(orHeadless<Clock, FakeClock>(std::move(backends.clock))),
      audioDevice_(orHeadless<AudioDevice, HeadlessAudioDevice>(std::move(backends.audioDevice))),
      input_(orHeadless<InputSource, HeadlessInputSource>(std::move(backends.input))),
      files_(orHeadless<Files, MemoryFiles>(std::move(backends.files))),
      timers_(*clock_),
      tweens_(*clock_),
      audio_(*clock_, *audioDevice_, resources_),
      keys_(std::move(backends.keys)),
      frame_({.clock = *clock_,
              .timers = timers_,
              .tweens = tweens_,
              .audio = audio_,
              .ticks = ticks_,
              .input = *input_,
              .keys = keys_,
              .systemEvents = systemEvents_}) {}

}  // namespace engine
