// RandomInt: draws a whole number from `from` to `to`, both included.
//
// Play modules take their random draws through this function, so a test can
// script them; the game binds it to the library's generator, which must
// outlive the function.
#pragma once

#include <functional>
#include <random>

namespace game {

using RandomInt = std::function<int(int from, int to)>;

[[nodiscard]] inline RandomInt drawFrom(std::mt19937& generator) {
  return [&generator](int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(generator);
  };
}

}  // namespace game
