// Loudness measurement and normalisation, shared by the generator and the asset
// tests so both judge levels the same way.
#pragma once

#include "Audio.h"

namespace soundgen {

double toDb(double amplitude);
double fromDb(double db);

double peakDb(const Audio& audio);

/// RMS over the 50 ms windows that are no more than 20 dB below the loudest window,
/// so long quiet tails and pauses between words do not pull a sound's level down.
double gatedRmsDb(const Audio& audio);

struct LevelTarget {
  double rmsDb;
  double peakCeilingDb;
};

/// Scales the sound to the target RMS, or lower when its peak would pass the ceiling.
void normalise(Audio& audio, LevelTarget target);

/// Short fades at both ends so a one-shot starts and stops without a click.
void fadeEnds(Audio& audio, double fadeInMs, double fadeOutMs);

}  // namespace soundgen
