/*
 * Renders a single note as a buffer of samples and supplies each instrument's mix settings.
 * renderNote asks shapeOf for the length and noise filter, then evaluates the instrument's voice
 * function frame by frame. The voice functions are pure functions of their arguments; whatever
 * needs memory, namely the random generator, the filter and the whistle's phase, is local to one
 * renderNote call. The same note, beat length and seed therefore give the same samples, whatever
 * order notes are rendered in.
 */
#include "Instruments.h"

#include <cmath>

#include "Audio.h"
#include "Dsp.h"

namespace soundgen {

namespace {

using Kind = Biquad::Kind;

// Holds until the note ends, then falls away with time constant releaseMs.
double release(double ms, double noteMs, double releaseMs) {
  // Both branches give 1 at noteMs, so the envelope has no step where the release begins.
  return ms < noteMs ? 1.0 : std::exp(-(ms - noteMs) / releaseMs);
}

// Phase modulation: a sine bends the phase of another at the same pitch. At velocity 1 the index
// falls from 1.7 towards 0.3, so the note starts bright and mellows. Velocity thus changes the
// timbre here, and the loudness later in renderNote.
double keys(double ms, double noteMs, double hz, double velocity) {
  const double phase = 2.0 * kPi * hz * ms / 1000.0;
  const double index = 0.3 + 1.4 * velocity * std::exp(-ms / 300.0);
  const double tine = 0.3 * std::sin(14.0 * phase) * std::exp(-ms / 60.0) +
                      0.08 * std::sin(5.0 * phase) * std::exp(-ms / 400.0);
  return (std::sin(phase + index * std::sin(phase)) + tine) * attackDecay(ms, 4.0, 1400.0) *
         release(ms, noteMs, 90.0);
}

// A reedy bass whose upper partials carry the line where a small speaker plays no fundamental:
// a sawtooth series through a low-pass that closes from 3 kHz to 900 Hz after the attack.
double bass(double ms, double noteMs, double hz) {
  const double phase = 2.0 * kPi * hz * ms / 1000.0;
  const double cutoffHz = 900.0 + 2100.0 * std::exp(-ms / 90.0);
  double sum = 0.0;
  // Stopping at 7 kHz bounds the work: a 100 Hz note sums 69 partials. It needs hz above zero, or
  // the loop would not end.
  for (int k = 1; k * hz < 7000.0; ++k) {
    const double over = k * hz / cutoffHz;
    // The fourth power makes a steep roll-off: a partial at the cutoff is halved, one at twice the
    // cutoff is divided by 17.
    sum += std::sin(k * phase) / (k * (1.0 + over * over * over * over));
  }
  // Ramps up over 4 ms to avoid a click, then settles towards 60% of full level for the rest of
  // the note.
  const double env = std::min(ms / 4.0, 1.0) * (0.6 + 0.4 * std::exp(-ms / 150.0));
  return softClip(1.1 * sum) * env * release(ms, noteMs, 45.0);
}

// Two copies detuned by 0.23% either way beat slowly against each other: at 440 Hz they lie about
// 2 Hz apart, so the tone swells twice a second.
double pluck(double ms, double noteMs, double hz) {
  double sum = 0.0;
  for (const double detune : {0.9977, 1.0023}) {
    const double phase = 2.0 * kPi * hz * detune * ms / 1000.0;
    sum += std::sin(phase + 2.2 * std::exp(-ms / 160.0) * std::sin(2.0 * phase)) +
           0.25 * std::sin(3.0 * phase) * std::exp(-ms / 200.0);
  }
  return 0.5 * sum * attackDecay(ms, 2.0, 350.0) * release(ms, noteMs, 70.0);
}

// Takes the phase rather than the pitch because vibrato varies the frequency, so the caller has to
// accumulate it.
double whistle(double ms, double noteMs, double phase, float breath) {
  return (std::sin(phase) + 0.2 * std::sin(2.0 * phase) + 0.1 * std::sin(3.0 * phase) +
          2.5 * breath) *
         std::min(ms / 35.0, 1.0) * release(ms, noteMs, 110.0);
}

// A sine falling from 158 Hz to 48 Hz (its phase the closed-form integral of that sweep) and
// the beater's click, which is what a small speaker plays of a kick.
double kick(double ms, float noise) {
  const double cycles = (48.0 * ms + 110.0 * 35.0 * (1.0 - std::exp(-ms / 35.0))) / 1000.0;
  return std::sin(2.0 * kPi * cycles) * attackDecay(ms, 1.0, 180.0) +
         1.5 * noise * attackDecay(ms, 0.3, 8.0);
}

double snare(double ms, float noise) {
  // The noise outlasts the 185 Hz body, 80 ms of decay against 45, so the tail is mostly rattle.
  return 1.6 * noise * attackDecay(ms, 1.0, 80.0) +
         0.5 * std::sin(2.0 * kPi * 185.0 * ms / 1000.0) * attackDecay(ms, 1.0, 45.0);
}

// How long a note sounds in all, and the filter that colours its noise.
struct NoteShape {
  double lengthMs;
  Biquad noiseFilter;
};

// Pitched notes get a tail after noteMs in which their release falls to about 1% or less, so the
// end of the buffer does not click: keys get 450 ms, five times their 90 ms time constant. A
// longer release needs a longer tail. Drums have fixed lengths and ignore noteMs.
NoteShape shapeOf(Instrument instrument, double noteMs, double hz) {
  const Biquad air(Kind::highPass, 7000, 0.7);
  switch (instrument) {
    case Instrument::keys:
      return {noteMs + 450, air};
    case Instrument::bass:
      return {noteMs + 250, air};
    case Instrument::whistle:
      // Centred an octave above the note, so the breath noise follows the melody.
      return {noteMs + 500, Biquad(Kind::bandPass, 2.0 * hz, 6.0)};
    case Instrument::pluck:
      return {noteMs + 350, air};
    case Instrument::kick:
      return {400, Biquad(Kind::bandPass, 2800, 0.8)};
    case Instrument::snare:
      return {300, Biquad(Kind::bandPass, 1800, 0.7)};
    case Instrument::hat:
      return {100, air};
    case Instrument::shaker:
      return {150, Biquad(Kind::bandPass, 6500, 1.2)};
  }
  return {noteMs, air};
}

}  // namespace

// renderNote applies none of these values; its samples carry the note's velocity but not the
// instrument's gain.
InstrumentMix mixOf(Instrument instrument) {
  switch (instrument) {
    case Instrument::keys:
      return {.gain = 0.13, .pan = -0.3, .reverbSend = 0.25};
    case Instrument::bass:
      return {.gain = 0.55, .pan = 0.0, .reverbSend = 0.0};
    case Instrument::whistle:
      return {.gain = 0.30, .pan = 0.25, .reverbSend = 0.35};
    case Instrument::pluck:
      return {.gain = 0.26, .pan = 0.2, .reverbSend = 0.25};
    case Instrument::kick:
      return {.gain = 0.65, .pan = 0.0, .reverbSend = 0.03};
    case Instrument::snare:
      return {.gain = 0.30, .pan = 0.1, .reverbSend = 0.2};
    case Instrument::hat:
      return {.gain = 0.32, .pan = 0.35, .reverbSend = 0.08};
    case Instrument::shaker:
      return {.gain = 0.36, .pan = -0.4, .reverbSend = 0.1};
  }
  return {};
}

std::vector<float> renderNote(const Note& note, double beatMs, std::uint64_t seed) {
  const double noteMs = note.beats * beatMs;
  const double hz = midiToHz(note.midi);
  NoteShape shape = shapeOf(note.instrument, noteMs, hz);
  Rng rng(seed);
  double whistlePhase = 0.0;
  std::vector<float> out(framesFor(shape.lengthMs));
  for (std::size_t f = 0; f < out.size(); ++f) {
    const double ms = 1000.0 * secondsAt(f);
    // Drawn and filtered on every frame, even for keys, bass and pluck, which do not use it. The
    // filter has memory, so it must run once per frame, in order.
    const float noise = shape.noiseFilter.process(static_cast<float>(rng.bipolar()));
    double s = 0.0;
    switch (note.instrument) {
      case Instrument::keys:
        s = keys(ms, noteMs, hz, note.velocity);
        break;
      case Instrument::bass:
        s = bass(ms, noteMs, hz);
        break;
      case Instrument::whistle: {
        const double vibrato =
            1.0 + 0.004 * std::min(ms / 300.0, 1.0) * std::sin(2.0 * kPi * 5.2 * ms / 1000.0);
        // Adds up phase step by step. Multiplying the varying frequency by the elapsed time would
        // make the pitch swing grow as the note goes on. The vibrato reaches its full 0.4% after
        // 300 ms, so a 1000 Hz note then moves between 996 and 1004 Hz.
        whistlePhase += 2.0 * kPi * hz * vibrato / kSampleRate;
        s = whistle(ms, noteMs, whistlePhase, noise);
        break;
      }
      case Instrument::pluck:
        s = pluck(ms, noteMs, hz);
        break;
      case Instrument::kick:
        s = kick(ms, noise);
        break;
      case Instrument::snare:
        s = snare(ms, noise);
        break;
      case Instrument::hat:
        s = 2.0 * noise * attackDecay(ms, 0.5, 25.0);
        break;
      case Instrument::shaker:
        // The 12 ms attack makes a soft swish, where the hat's 0.5 ms gives a sharp tick.
        s = 2.0 * noise * attackDecay(ms, 12.0, 45.0);
        break;
    }
    out[f] = static_cast<float>(note.velocity * s);
  }
  return out;
}

}  // namespace soundgen
