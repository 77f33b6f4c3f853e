/*
 * Converts bug kinds to names and back, both ways through the one switch in bugKindName().
 */
#include "model/BugKind.h"

#include <array>

namespace game {

namespace {

// parseBugKind() searches only this list, so a new kind left out would never be recognised.
constexpr std::array kAllKinds{BugKind::mosquito, BugKind::bee, BugKind::malaria,
                               BugKind::toughMosquito};

}  // namespace

std::string_view bugKindName(BugKind kind) {
  switch (kind) {
    case BugKind::mosquito:
      return "mosquito";
    case BugKind::bee:
      return "bee";
    case BugKind::malaria:
      return "malaria";
    case BugKind::toughMosquito:
      return "toughMosquito";
  }
  return {};
}

std::optional<BugKind> parseBugKind(std::string_view name) {
  // The match is exact: "bee" is found, "Bee" is not.
  for (const BugKind kind : kAllKinds)
    if (bugKindName(kind) == name) return kind;
  return std::nullopt;
}

}  // namespace game
