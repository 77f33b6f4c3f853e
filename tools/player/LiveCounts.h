// LiveCounts: how much of the game is alive at one moment: display objects on
// the stage and the overlay, bus and ledger listeners, frame functions,
// timers, tweens and playing audio channels. Read-only; the scripted player
// compares them between visits to the title.
#pragma once

#include <cstddef>
#include <string>

#include "App.h"

namespace player {

struct LiveCounts {
  std::size_t displayObjects = 0;
  std::size_t busListeners = 0;
  std::size_t ledgerListeners = 0;
  std::size_t frameFunctions = 0;
  std::size_t timers = 0;
  std::size_t tweens = 0;
  std::size_t playingChannels = 0;

  [[nodiscard]] static LiveCounts of(game::App& app);
  /// "objects 123 bus 45 ..." in a fixed order.
  [[nodiscard]] std::string describe() const;
  /// Every count but the playing channels, which the title's own music varies.
  [[nodiscard]] bool sameObjectsAs(const LiveCounts& other) const;
};

}  // namespace player
