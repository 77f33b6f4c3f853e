// LiveCounts: how much of the game is alive at one moment: display objects on
// the stage and the overlay (an animation view counts as one: the frames it
// holds are those of the animation it played last), bus and ledger listeners, frame functions,
// timers, tweens and playing audio channels. Read-only; the scripted player
// compares them between visits to the title.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "app/App.h"

namespace player {

/// The process's resident memory now, in KiB; 0 where /proc does not tell it.
[[nodiscard]] long residentKiB();

struct LiveCounts {
  std::size_t displayObjects = 0;
  std::map<std::string, std::size_t> busListeners;  ///< by event name
  std::map<std::string, std::size_t> ledgerListeners;
  std::size_t frameFunctions = 0;
  std::size_t timers = 0;
  std::size_t tweens = 0;
  std::map<int, std::string> playing;  ///< the sound's name on each busy channel

  [[nodiscard]] static LiveCounts of(game::App& app);
  /// "objects 123 bus 45 ..." in a fixed order.
  [[nodiscard]] std::string describe() const;
  /// The event names whose listener counts differ from the other's, with both counts.
  [[nodiscard]] std::string listenerChanges(const LiveCounts& other) const;
  /// Every count but the playing channels, which the title's own music moves between.
  [[nodiscard]] bool sameObjectsAs(const LiveCounts& other) const;
  /// Every count but the display objects and the playing channels.
  [[nodiscard]] bool sameListenersAs(const LiveCounts& other) const;
  /// Whether a channel plays the sound of that name.
  [[nodiscard]] bool plays(const std::string& sound) const;
};

}  // namespace player
