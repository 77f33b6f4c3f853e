// List extensions of the library: search, copy, shuffle and instances.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "engine/Value.h"

namespace game {

/// The first key, in the table's order, whose value equals the value.
[[nodiscard]] std::optional<engine::TableKey> search(const engine::Table& table,
                                                     const engine::Value& value);

/// The lowest index whose element equals the value.
template <typename T>
[[nodiscard]] std::optional<std::size_t> search(const std::vector<T>& list, const T& value) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it == list.end()) return std::nullopt;
  return static_cast<std::size_t>(it - list.begin());
}

/// A new list holding the elements of every list, in argument order.
template <typename T, typename... More>
[[nodiscard]] std::vector<T> copy(const std::vector<T>& first, const More&... more) {
  std::vector<T> joined = first;
  (joined.insert(joined.end(), more.begin(), more.end()), ...);
  return joined;
}

/// Swaps two positions, each drawn from the whole list, 20 times the list's length.
template <typename T, typename Random>
std::vector<T>& shuffle(std::vector<T>& list, Random& random) {
  if (list.empty()) return list;
  std::uniform_int_distribution<std::size_t> position(0, list.size() - 1);
  for (std::size_t swap = 0; swap < 20 * list.size(); ++swap) {
    const std::size_t a = position(random);
    const std::size_t b = position(random);
    std::swap(list[a], list[b]);
  }
  return list;
}

/// How many elements equal the value.
template <typename T>
[[nodiscard]] std::size_t instances(const std::vector<T>& list, const T& value) {
  return static_cast<std::size_t>(std::count(list.begin(), list.end(), value));
}

}  // namespace game
