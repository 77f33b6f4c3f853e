/*
 * Returns the table by value, so callers share no record.
 */
#include "model.h"

namespace game {

engine::Table model() {
  return engine::Table{{"phase", 0}, {"health", 100}};
}

}  // namespace game
