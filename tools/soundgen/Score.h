// A piece of music as note events, in beats, for the loop renderer.
#pragma once

#include <string_view>
#include <vector>

namespace soundgen {

enum class Instrument { keys, bass, whistle, pluck, kick, snare, hat, shaker };

struct Note {
  double beat;
  double beats;
  int midi;
  double velocity;  // 0 to 1
  Instrument instrument;
};

struct Score {
  double bpm;
  int bars;
  int beatsPerBar = 4;
  double swing = 0.0;     // fraction of a beat by which off-beat eighths are late
  double lowCutHz = 0.0;  // the mix is high-passed here; 0 for none
  std::vector<Note> notes{};

  double beatMs() const { return 60000.0 / bpm; }
  double lengthMs() const { return bars * beatsPerBar * beatMs(); }
};

/// MIDI number of a pitch name such as "C4", "F#3" or "Bb4"; throws std::runtime_error otherwise.
int parsePitch(std::string_view name);

/// Pitch classes (0 = C) of a chord name such as "F", "Dm", "Gm7", "C7", "Fmaj7"; root first.
std::vector<int> chordPitchClasses(std::string_view chord);

/// Appends a melody written as "E5:1 G5:.5 R:.5" (pitch or R for a rest, then beats) from
/// the given beat on; returns the beat after its last note.
double addMelody(Score& score, Instrument instrument, double beat, std::string_view melody,
                 double velocity);

/// Appends a one-bar pattern of 16 steps: 'X' accent, 'x' normal, 'o' soft, '.' rest.
void addPattern(Score& score, Instrument instrument, int midi, int bar, std::string_view steps);

}  // namespace soundgen
