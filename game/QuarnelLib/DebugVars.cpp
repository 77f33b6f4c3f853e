/*
 * Ties each debug variable to a registry entry and to a slider record that describes it.
 */
#include "QuarnelLib/DebugVars.h"

#include <utility>

namespace game {

DebugVars::DebugVars(Registry& registry) : registry_(registry) {}

void DebugVars::DebugVar(const engine::TableKey& key, DebugRange range, double start,
                         std::string title) {
  registry_.registerVar({.key = key, .value = start});
  // The record's value stays at the start, since this class does not update it; a range of 1000 to
  // 10000 gives a unit of 90.
  variables_.push_back({.ref = key,
                        .value = start,
                        .min = range.min,
                        .max = range.max,
                        .unit = (range.max - range.min) / 100,
                        .title = std::move(title)});
}

}  // namespace game
