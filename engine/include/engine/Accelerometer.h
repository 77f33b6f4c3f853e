// Accelerometer: the device's motion reports, of which the game reads only
// the shake.
//
// Listeners are called in registration order over a snapshot taken when each
// report's delivery starts. The desktop has no accelerometer: no backend ever
// sends a report, so only tests call send(). Lives as long as the Engine.
#pragma once

#include "engine/Dispatcher.h"

namespace engine {

struct AccelerometerEvent {
  bool isShake = false;
};

using AccelerometerListeners = Dispatcher<const AccelerometerEvent&>;

class Accelerometer {
 public:
  AccelerometerListeners& listeners() { return listeners_; }
  /// Delivers one report at once.
  void send(const AccelerometerEvent& event) { listeners_.dispatch(event); }

 private:
  AccelerometerListeners listeners_;
};

}  // namespace engine
