#include "LiveCounts.h"

#include "engine/AudioDevice.h"
#include "engine/Group.h"

namespace player {
namespace {

std::size_t countObjects(const engine::DisplayObject& object) {
  std::size_t count = 1;
  if (const auto* group = dynamic_cast<const engine::Group*>(&object))
    for (std::size_t i = 0; i < group->numChildren(); ++i) count += countObjects(*group->child(i));
  return count;
}

}  // namespace

LiveCounts LiveCounts::of(game::App& app) {
  engine::Engine& engine = app.engine();
  LiveCounts counts{
      .displayObjects = countObjects(engine.stage()) + countObjects(engine.overlay()),
      .busListeners = app.bus().listenerCount(),
      .ledgerListeners = app.ledger().listenerCount(),
      .frameFunctions = app.foundation().loop.size(),
      .timers = engine.timers().pendingCount(),
      .tweens = engine.tweens().size(),
  };
  for (int channel = 1; channel <= engine::kChannelCount; ++channel)
    if (engine.audio().isPlaying(channel)) ++counts.playingChannels;
  return counts;
}

std::string LiveCounts::describe() const {
  return "objects " + std::to_string(displayObjects) + " bus " + std::to_string(busListeners) +
         " ledger " + std::to_string(ledgerListeners) + " frameFns " +
         std::to_string(frameFunctions) + " timers " + std::to_string(timers) + " tweens " +
         std::to_string(tweens) + " channels " + std::to_string(playingChannels);
}

bool LiveCounts::sameObjectsAs(const LiveCounts& other) const {
  return displayObjects == other.displayObjects && busListeners == other.busListeners &&
         ledgerListeners == other.ledgerListeners && frameFunctions == other.frameFunctions &&
         timers == other.timers && tweens == other.tweens;
}

}  // namespace player
