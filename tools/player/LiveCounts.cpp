/*
 * Takes a snapshot of what a running game holds, and compares or prints such snapshots. The
 * function of() walks the stage and the overlay and asks the engine, the bus and the ledger for
 * their numbers; the other methods work on the stored fields alone. The memory reading is separate
 * and concerns the whole process.
 */
#include "LiveCounts.h"

#include <unistd.h>

#include <fstream>
#include <set>

#include "engine/AnimationView.h"
#include "engine/AudioDevice.h"
#include "engine/Group.h"

namespace player {
namespace {

std::size_t total(const std::map<std::string, std::size_t>& counts) {
  std::size_t sum = 0;
  for (const auto& [name, count] : counts) sum += count;
  return sum;
}

// Goes through the names of both maps, so an event that only one side knows is compared with 0.
// The set keeps the names sorted and free of duplicates. Each change starts with a space, so the
// pieces can be joined: bus "swat" 3 (was 2).
std::string changes(const char* source, const std::map<std::string, std::size_t>& now,
                    const std::map<std::string, std::size_t>& before) {
  std::set<std::string> names;
  for (const auto& counts : {now, before})
    for (const auto& [name, count] : counts) names.insert(name);
  std::string text;
  const auto countOf = [](const auto& counts, const std::string& name) {
    const auto it = counts.find(name);
    return it == counts.end() ? std::size_t{0} : it->second;
  };
  for (const std::string& name : names)
    if (countOf(now, name) != countOf(before, name))
      text += std::string(" ") + source + " \"" + name + "\" " +
              std::to_string(countOf(now, name)) + " (was " +
              std::to_string(countOf(before, name)) + ")";
  return text;
}

// Counts the object itself and everything below it. The animation view is tested before the group,
// so its frames stay out even if it is a group too.
std::size_t countObjects(const engine::DisplayObject& object) {
  std::size_t count = 1;
  if (dynamic_cast<const engine::AnimationView*>(&object)) return count;
  if (const auto* group = dynamic_cast<const engine::Group*>(&object))
    for (std::size_t i = 0; i < group->numChildren(); ++i) count += countObjects(*group->child(i));
  return count;
}

}  // namespace

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  // The first two fields are the total and the resident size in pages, so the result is scaled by
  // the page size: 4096-byte pages give 4 KiB each. If the file cannot be opened, resident keeps
  // its 0.
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

LiveCounts LiveCounts::of(game::App& app) {
  engine::Engine& engine = app.engine();
  LiveCounts counts{
      .displayObjects = countObjects(engine.stage()) + countObjects(engine.overlay()),
      .busListeners = app.bus().listenerCounts(),
      .ledgerListeners = app.ledger().listenerCounts(),
      .frameFunctions = app.foundation().loop.size(),
      .timers = engine.timers().pendingCount(),
      .tweens = engine.tweens().size(),
  };
  // Silent channels get no entry, so the size of the map is the number of busy channels.
  for (int channel = 1; channel <= engine::kChannelCount; ++channel)
    if (const auto sound = engine.audio().soundOn(channel)) counts.playing[channel] = sound->name();
  return counts;
}

std::string LiveCounts::describe() const {
  return "objects " + std::to_string(displayObjects) + " bus " +
         std::to_string(total(busListeners)) + " ledger " + std::to_string(total(ledgerListeners)) +
         " frameFns " + std::to_string(frameFunctions) + " timers " + std::to_string(timers) +
         " tweens " + std::to_string(tweens) + " channels " + std::to_string(playing.size());
}

bool LiveCounts::sameObjectsAs(const LiveCounts& other) const {
  return displayObjects == other.displayObjects && sameListenersAs(other);
}

bool LiveCounts::sameListenersAs(const LiveCounts& other) const {
  return busListeners == other.busListeners && ledgerListeners == other.ledgerListeners &&
         frameFunctions == other.frameFunctions && timers == other.timers && tweens == other.tweens;
}

std::string LiveCounts::listenerChanges(const LiveCounts& other) const {
  return changes("bus", busListeners, other.busListeners) +
         changes("ledger", ledgerListeners, other.ledgerListeners);
}

bool LiveCounts::plays(const std::string& sound) const {
  for (const auto& [channel, name] : playing)
    if (name == sound) return true;
  return false;
}

}  // namespace player
