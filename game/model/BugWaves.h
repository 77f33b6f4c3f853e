// BugWaves: the wave table that the bug manager's wave timer picks from.
//
// Waves are numbered from 1 in table order. An entry's type indexes the bug
// manager's kinds list (1 mosquito, 2 bee, 3 malaria, 4 tough mosquito); its
// launch (1 to 19) picks the launch point and, in a hovering wave, the hover
// point of the same number. Any hover form sends every bug of the wave to its
// hover point first. The length of the table is the cap of the difficulty
// level. Holds no state.
#pragma once

#include <vector>

namespace game {

enum class Hover {
  none,
  left,   ///< the first entry hovers shortest, each later one longer
  right,  ///< the first entry hovers longest, each later one shorter
  all,    ///< as left
};

struct WaveEntry {
  int type = 1;
  int launch = 1;
};

struct Wave {
  std::vector<WaveEntry> entries;
  Hover hover = Hover::none;
};

namespace BugWaves {

[[nodiscard]] const std::vector<Wave>& table();

}  // namespace BugWaves

}  // namespace game
