// DebugVars: the variables the debug overlay offers as sliders.
#pragma once

#include <string>
#include <vector>

#include "QuarnelLib/Registry.h"

namespace game {

struct DebugRange {
  double min = 0;
  double max = 0;
};

struct DebugVariable {
  engine::TableKey ref;
  double value = 0;
  double min = 0;
  double max = 0;
  double unit = 0;  ///< 1 % of the range: a slider step
  std::string title;
};

class DebugVars {
 public:
  explicit DebugVars(Registry& registry);

  /// Registers the key with the start value and adds a slider record for it.
  void DebugVar(const engine::TableKey& key, DebugRange range, double start, std::string title);

  [[nodiscard]] const std::vector<DebugVariable>& variables() const { return variables_; }

 private:
  Registry& registry_;
  std::vector<DebugVariable> variables_;
};

}  // namespace game
