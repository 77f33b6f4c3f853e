// BugKindField: the bug kind that a "bite" or "swat" event names in its
// "type" field, read where the event arrives.
//
// A field that names no kind (misspelt, missing or not a text) is refused: the
// console says which event was ignored, and the listener leaves it alone.
#pragma once

#include <optional>

#include "QuarnelLib/Printer.h"
#include "events/Event.h"
#include "model/BugKind.h"

namespace game {

/// The kind the event's "type" names; nullopt, after a console line, for any other value.
[[nodiscard]] std::optional<BugKind> bugKindOf(const Event& event, const Printer& printer);

}  // namespace game
