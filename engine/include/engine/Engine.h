// Engine: owns every part of the platform and runs its frames.
//
// Made from the settings, a set of backends and the application's
// configuration (Config.h), which alone gives the content size, the frame
// rate and the image suffixes. Any backend left empty gets its headless
// stand-in (a FakeClock at the configured frame rate, the recording audio
// device, an input source that reports nothing, documents in memory, a
// renderer that records the draw list). A renderer given in the backends is
// not owned and must outlive the Engine. The content scale (content units
// per device pixel) is fixed at start, from the backend's output or else the
// letterboxed window size of the settings, and with the configured suffixes
// picks the resolution variant of every image, sheet and texture.
// The parts are made in the order of the members below and destroyed in
// reverse, so everything may use the clock, the resource folder and the
// backends for its whole life. stepFrame() runs one frame (see Frame.h); on
// the fake clock at 30 frames per second that is 1000/30 ms. The overlay layer is a second root
// above the stage, for the platform's own modal overlays (alerts, the activity indicator,
// dashboards, the debug tools): it is drawn after the stage and hit-tested before it, so nothing
// the game adds ever covers it.
#pragma once

#include <memory>
#include <optional>

#include "engine/Accelerometer.h"
#include "engine/Audio.h"
#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/Config.h"
#include "engine/DrawList.h"
#include "engine/Files.h"
#include "engine/Fonts.h"
#include "engine/Frame.h"
#include "engine/FrameEvent.h"
#include "engine/InputSource.h"
#include "engine/Keys.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/SystemEvents.h"
#include "engine/Textures.h"
#include "engine/Timers.h"
#include "engine/TouchInput.h"
#include "engine/Tweens.h"

namespace engine {

struct Backends {
  std::unique_ptr<Clock> clock;
  std::unique_ptr<AudioDevice> audioDevice;
  std::unique_ptr<InputSource> input;
  std::unique_ptr<Files> files;
  Renderer* renderer = nullptr;
  std::optional<double> contentScale;
  KeysOptions keys;
  /// False leaves out the render step (and the draw list it builds): for measuring the
  /// simulation alone.
  bool render = true;
  /// Where every engine message goes; the backends made before the Engine share it.
  Log log{};
};

class Engine {
 public:
  /// Throws std::invalid_argument for a configured image suffix that no art is made for.
  explicit Engine(Settings settings = {}, Backends backends = {}, ApplicationConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  FrameEvent stepFrame() { return frame_.run(); }

  [[nodiscard]] const Settings& settings() const { return settings_; }
  [[nodiscard]] const ApplicationConfig& config() const { return config_; }
  [[nodiscard]] const Log& log() const { return log_; }
  [[nodiscard]] const Resources& resources() const { return resources_; }
  Clock& clock() { return *clock_; }
  AudioDevice& audioDevice() { return *audioDevice_; }
  InputSource& input() { return *input_; }
  Files& files() { return *files_; }
  Timers& timers() { return timers_; }
  Tweens& tweens() { return tweens_; }
  Audio& audio() { return audio_; }
  TickListeners& ticks() { return ticks_; }
  Keys& keys() { return keys_; }
  SystemEvents& systemEvents() { return systemEvents_; }
  Accelerometer& accelerometer() { return accelerometer_; }
  FrameRunner& frame() { return frame_; }
  [[nodiscard]] double contentScale() const { return contentScale_; }
  /// The variant the content scale picked at start.
  [[nodiscard]] const ResolutionVariant& resolution() const { return *resolution_; }
  Stage& stage() { return *stage_; }
  [[nodiscard]] const std::shared_ptr<Stage>& stageHandle() const { return stage_; }
  Stage& overlay() { return *overlay_; }
  TouchInput& touch() { return touch_; }
  Textures& textures() { return textures_; }
  Fonts& fonts() { return fonts_; }
  Renderer& renderer() { return *renderer_; }

 private:
  Settings settings_;
  ApplicationConfig config_;
  Log log_;
  Resources resources_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<AudioDevice> audioDevice_;
  std::unique_ptr<InputSource> input_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Renderer> headlessRenderer_;
  Renderer* renderer_;
  double contentScale_;
  const ResolutionVariant* resolution_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<Stage> overlay_;
  TouchInput touch_;
  Textures textures_;
  FontconfigResolver fontResolver_;
  Fonts fonts_;
  DrawListBuilder drawList_;
  Timers timers_;
  Tweens tweens_;
  Audio audio_;
  TickListeners ticks_;
  Keys keys_;
  SystemEvents systemEvents_;
  Accelerometer accelerometer_;
  FrameRunner frame_;
};

}  // namespace engine
