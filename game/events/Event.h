// Event: what the bus and the ledger hand to their listeners.
//
// The name selects the listeners; the fields are the event's own ("type",
// "target", "phase", "value", ...). A field that is a display object (the
// bug's view group of "swat") travels in targetObject, so get("target") of a
// "swat" event is nil and targetObject holds the view.
#pragma once

#include <memory>
#include <string>

#include "engine/DisplayObject.h"
#include "engine/Value.h"

namespace game {

struct Event {
  std::string name;
  engine::Table fields{};
  std::shared_ptr<engine::DisplayObject> targetObject{};

  /// The field's value, or nil.
  [[nodiscard]] const engine::Value& get(const engine::TableKey& field) const {
    return fields.get(field);
  }
};

}  // namespace game
