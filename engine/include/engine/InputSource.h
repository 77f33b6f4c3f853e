// InputSource: the backend that collects the platform's input once a frame.
//
// poll() runs at the start of the frame's input step and moves whatever the
// platform has reported since the last frame (touches, keys, window events)
// into the engine's queues, which the same step then delivers. The real-time
// backend is given those queues when it is made. HeadlessInputSource reports
// nothing: tests and the soak runner queue events directly.
#pragma once

namespace engine {

class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void poll() = 0;
};

class HeadlessInputSource final : public InputSource {
 public:
  void poll() override {}
};

}  // namespace engine
