// FramePacer: spaces frames evenly at a fixed rate. Frame n is due at the
// start plus n periods; wait() sleeps until the next one is due. A frame that
// ran late starts the schedule again from now instead of rushing the frames
// it missed, so frames are never queued up.
#pragma once

#include <functional>

namespace engine::sdl {

struct FramePacerOptions {
  double framesPerSecond = 30;
  std::function<double()> now;        ///< milliseconds
  std::function<void(double)> sleep;  ///< milliseconds
};

class FramePacer {
 public:
  explicit FramePacer(FramePacerOptions options);

  void wait();

 private:
  FramePacerOptions options_;
  double period_;
  double due_;
};

}  // namespace engine::sdl
