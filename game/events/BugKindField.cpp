/*
 * Turns an event's "type" field into a bug kind, or reports the event.
 */
#include "events/BugKindField.h"

#include <sstream>

namespace game {

std::optional<BugKind> bugKindOf(const Event& event, const Printer& printer) {
  const engine::Value& type = event.get("type");
  // A missing field is nil, not text, so it skips parsing and is reported.
  if (type.isText())
    if (const std::optional<BugKind> kind = parseBugKind(type.text())) return kind;
  std::ostringstream line;
  line << "Ignored a \"" << event.name << "\" whose type names no bug kind: " << type << ".";
  printer.console(line.str());
  return std::nullopt;
}

}  // namespace game
