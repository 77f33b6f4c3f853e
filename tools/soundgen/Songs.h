// The game's two music loops, composed as scores.
#pragma once

#include "Score.h"

namespace soundgen {

/// A relaxed, swung back-yard tune in F major for the title: 32 bars at 96 bpm (80 s).
Score titleSong();
/// A livelier tune in A minor for play: 32 bars at 124 bpm (62 s).
Score gameSong();

}  // namespace soundgen
