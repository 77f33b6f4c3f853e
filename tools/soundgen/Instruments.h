// The band: simple additive and FM instruments and noise drums that render one note each.
#pragma once

#include <cstdint>
#include <vector>

#include "Score.h"

namespace soundgen {

struct InstrumentMix {
  double gain;
  double pan;  // -1 left to 1 right
  double reverbSend;
};

InstrumentMix mixOf(Instrument instrument);

/// One note as mono samples, its release tail included, so the result is longer than
/// the note itself. `seed` drives the noise of drums and breath.
std::vector<float> renderNote(const Note& note, double beatMs, std::uint64_t seed);

}  // namespace soundgen
