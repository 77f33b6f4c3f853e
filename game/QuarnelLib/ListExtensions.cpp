/*
 * Finds a key by its value with a linear scan that stops at the first match.
 */
#include "QuarnelLib/ListExtensions.h"

namespace game {

std::optional<engine::TableKey> search(const engine::Table& table, const engine::Value& value) {
  for (const auto& [key, entry] : table)
    if (entry == value) return key;
  return std::nullopt;
}

}  // namespace game
