// Loudness measurement and normalisation, shared by the generator and the asset
// tests so both judge levels the same way.
#pragma once

#include <vector>

#include "Audio.h"

namespace soundgen {

double toDb(double amplitude);
double fromDb(double db);

double peakDb(const Audio& audio);

/// RMS over the 50 ms windows that are no more than 20 dB below the loudest window,
/// so long quiet tails and pauses between words do not pull a sound's level down.
double gatedRmsDb(const Audio& audio);

/// Gated RMS of the mono mix heard through a phone speaker's band, 450 Hz to 9 kHz (two
/// second-order high-pass and two low-pass sections): what a small speaker makes of a sound.
double phoneBandDb(const Audio& audio);

/// Momentary loudness in LUFS of the sound through the phone band: each channel band-passed and
/// K-weighted, the channels' power summed over 400 ms windows every 100 ms. A sound shorter than
/// a window is one window, the rest of it silent.
std::vector<double> momentaryBandLufs(const Audio& audio);
double loudestMomentaryBandLufs(const Audio& audio);

/// How much louder, in dB, the sound's energy above `cutoffHz` is in the short windows
/// (`windowMs`) that hold the loop's join than in those that hold a typical frame. The sound is
/// filtered as if it repeated, so a loop without a seam scores near 0 and a tick stands out.
double seamHighBandDb(const Audio& audio, double cutoffHz, double windowMs = 3.0);

/// The share of the sound's energy above `cutoffHz` (the mono mix through two second-order
/// high-pass sections), in dB: -10 is a tenth of it.
double highBandShareDb(const Audio& audio, double cutoffHz);

/// The share of the sound's energy below `cutoffHz`, from 0 to 1: the power spectrum of the mono
/// mix in overlapping Hann-windowed blocks of about 190 ms.
double lowBandShare(const Audio& audio, double cutoffHz);

enum class LevelMeasure {
  gatedRms,              // gatedRmsDb, in dB
  loudestBandMomentary,  // loudestMomentaryBandLufs, in LUFS
};

struct LevelTarget {
  LevelMeasure measure;
  double level;
  double peakCeilingDb;
};

/// Scales the sound to the target level by the target's measure, or lower when its peak would
/// pass the ceiling.
void normalise(Audio& audio, LevelTarget target);

/// Short fades at both ends so a one-shot starts and stops without a click.
void fadeEnds(Audio& audio, double fadeInMs, double fadeOutMs);

}  // namespace soundgen
