#include "App.h"

namespace game {

int App::run(const RunOptions& options) {
  (void)options;
  return 0;
}

}  // namespace game
