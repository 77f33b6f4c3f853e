// BugKind: the four kinds of bug.
//
// Inside the game a kind is a BugKind. Where it travels as text (the "type"
// field of the bus events "bite" and "swat", the names of its art and of its
// voice lines) it is its name. parseBugKind() reads a name back and gives
// nothing for any other text, so a misspelt kind is refused where it arrives
// instead of being taken for a mosquito.
#pragma once

#include <optional>
#include <string_view>

namespace game {

enum class BugKind { mosquito, bee, malaria, toughMosquito };

/// "mosquito", "bee", "malaria" or "toughMosquito".
[[nodiscard]] std::string_view bugKindName(BugKind kind);

/// The kind of that name, or nullopt for any other text.
[[nodiscard]] std::optional<BugKind> parseBugKind(std::string_view name);

}  // namespace game
