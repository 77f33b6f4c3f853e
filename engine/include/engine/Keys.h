// Keys: hardware key events and the listeners that answer them.
//
// Backends name Escape and Backspace "back" and queue key events; the frame
// runner delivers the queue in its input step, in the order queued. Each
// event goes to the listeners in registration order, over a snapshot taken
// when its delivery starts; a listener answering true swallows the key, so
// later listeners do not hear it and the key counts as handled. A key that no
// listener swallows is passed on to the system's own handling (onPassedOn),
// which the backend decides. Lives as long as the Engine.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Dispatcher.h"

namespace engine {

enum class KeyPhase { down, up };

struct KeyEvent {
  std::string keyName;  ///< "back" for Escape and Backspace
  KeyPhase phase = KeyPhase::down;
};

struct KeysOptions {
  std::function<void(const KeyEvent&)> onPassedOn{};  ///< the system's handling of unswallowed keys
};

class Keys {
 public:
  using Listeners = ListenerList<bool(const KeyEvent&)>;
  using Function = Listeners::Function;

  explicit Keys(KeysOptions options = {});

  /// Appends the listener; it answers keys until the subscription ends.
  [[nodiscard]] Subscription add(Function listener) { return listeners_.add(std::move(listener)); }

  void queue(KeyEvent event);
  /// Delivers one event at once; true when a listener swallowed it.
  bool deliver(const KeyEvent& event);
  /// Delivers everything queued so far; events queued meanwhile wait for the next frame.
  void deliverQueued();

 private:
  KeysOptions options_;
  Listeners listeners_;
  std::vector<KeyEvent> queued_;
};

}  // namespace engine
