// SystemEvents: the application's life: "applicationStart",
// "applicationSuspend", "applicationResume" and "applicationExit".
//
// On the desktop the backend queues start at launch, suspend when the window
// is minimised, resume when it is restored and exit when it is closed; the
// frame runner delivers the queue in its input step, after keys. send()
// delivers at once, which is how the application sends "applicationStart" at
// launch, before the first frame. Listeners are called in registration order
// over a snapshot taken when each delivery starts. Lives as long as the Engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Dispatcher.h"

namespace engine {

struct SystemEvent {
  std::string type;  ///< one of the four names above
};

using SystemListeners = Dispatcher<const SystemEvent&>;

class SystemEvents {
 public:
  /// The listeners; add() answers the subscription that removes one.
  SystemListeners& listeners() { return listeners_; }

  /// Throws std::runtime_error for a type that is not one of the four.
  void queue(std::string_view type);
  void send(std::string_view type);
  /// Delivers everything queued so far; events queued meanwhile wait for the next frame.
  void deliverQueued();

 private:
  SystemListeners listeners_;
  std::vector<SystemEvent> queued_;
};

}  // namespace engine
