/*
 * Mixes all notes of a score into buffers longer than the loop, then folds the surplus back over
 * the start. Each note feeds a dry left, a dry right and a mono send buffer. The reverb must run
 * before the fold so that its ring is wrapped too, and the low cut comes last, on the folded loop.
 */
#include "Music.h"

#include <cmath>

#include "Dsp.h"
#include "Instruments.h"
#include "Reverb.h"

namespace soundgen {

namespace {

// Room after the loop for releases and reverb; whatever rings longer is cut off.
constexpr double kTailMs = 4000.0;

double swung(double beat, double swing) {
  const double inBeat = beat - std::floor(beat);
  // Moves notes that lie half way through a beat and no others: with a swing of 0.1, 2.5 becomes
  // 2.6 while 2.25 stays.
  return std::fabs(inBeat - 0.5) < 1e-9 ? beat + swing : beat;
}

}  // namespace

Audio renderLoop(const Score& score) {
  const std::size_t loopFrames = framesFor(score.lengthMs());
  const std::size_t totalFrames = loopFrames + framesFor(kTailMs);
  std::vector<float> left(totalFrames), right(totalFrames), send(totalFrames);

  // Each note takes the next seed, so repeated drum hits differ in seed, and inserting a note
  // shifts the seeds of those after it.
  std::uint64_t seed = seedFrom("music") + static_cast<std::uint64_t>(score.bpm);
  for (const Note& note : score.notes) {
    const InstrumentMix mix = mixOf(note.instrument);
    // Maps the pan to 0 to 90 degrees, so the squared gains add up to the same power everywhere;
    // the centre gets about 0.707 per side.
    const double angle = (mix.pan + 1.0) * kPi / 4.0;
    const auto gainLeft = static_cast<float>(mix.gain * std::cos(angle));
    const auto gainRight = static_cast<float>(mix.gain * std::sin(angle));
    const auto gainSend = static_cast<float>(mix.gain * mix.reverbSend);
    const std::vector<float> samples = renderNote(note, score.beatMs(), ++seed);
    const std::size_t start = framesFor(swung(note.beat, score.swing) * score.beatMs());
    for (std::size_t i = 0; i < samples.size() && start + i < totalFrames; ++i) {
      left[start + i] += gainLeft * samples[i];
      right[start + i] += gainRight * samples[i];
      send[start + i] += gainSend * samples[i];
    }
  }

  Reverb reverb;
  for (std::size_t f = 0; f < totalFrames; ++f) {
    float wetLeft = 0.0f, wetRight = 0.0f;
    reverb.process(send[f], wetLeft, wetRight);
    left[f] += wetLeft;
    right[f] += wetRight;
  }

  // The tail rings on into the loop's start, then the loop is filtered as it repeats.
  std::vector<float> loopLeft(loopFrames), loopRight(loopFrames);
  for (std::size_t f = 0; f < totalFrames; ++f) {
    // The remainder also copes with a loop shorter than the tail, which then wraps more than once.
    loopLeft[f % loopFrames] += left[f];
    loopRight[f % loopFrames] += right[f];
  }
  if (score.lowCutHz > 0.0) {
    for (std::vector<float>* side : {&loopLeft, &loopRight}) {
      for (int pass = 0; pass < 2; ++pass)
        filterCircular(*side, Biquad(Biquad::Kind::highPass, score.lowCutHz, 0.707));
    }
  }
  Audio audio{.channels = 2};
  for (std::size_t f = 0; f < loopFrames; ++f) {
    audio.samples.push_back(loopLeft[f]);
    audio.samples.push_back(loopRight[f]);
  }
  return audio;
}

}  // namespace soundgen
