// FrameEvent: what every tick listener receives once a frame.
#pragma once

#include <cstdint>

#include "engine/Dispatcher.h"

namespace engine {

struct FrameEvent {
  double time = 0;          ///< the clock at this frame, in milliseconds since start
  double delta = 0;         ///< milliseconds since the previous frame
  std::uint64_t frame = 0;  ///< frames run so far, this one included
};

/// The engine's per-frame listeners, walked in registration order (see Dispatcher::walk).
using TickListeners = Dispatcher<const FrameEvent&>;

}  // namespace engine
