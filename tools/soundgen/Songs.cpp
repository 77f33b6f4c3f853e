/*
 * Writes two pieces as scores: chord tables and melody strings stand section by section, and a
 * loop over the bars adds chords, bass and drums. A section is eight bars of four beats, so
 * melodies start 32 beats apart. In each song the chord form and the melody list must keep the
 * same order, and the form must supply a chord for every bar. Notes are appended part by part, not
 * sorted by time.
 */
#include "Songs.h"

#include <array>
#include <string_view>
#include <vector>

namespace soundgen {

namespace {

using Chords = std::vector<std::string_view>;

// A phone's speaker plays nothing below about 150 Hz: both tracks are cut there, the bass carries
// the line with its upper partials, and the chords sit from middle C up.
constexpr double kPhoneLowCutHz = 150.0;

// Places a pitch class at the first MIDI number at or above `low`.
int placeAbove(int pitchClass, int low) {
  // The remainder of a negative number is negative in C++, hence the second step. For F (5) above
  // 60, -55 % 12 is -7, plus 12 is 5, giving 65. The result lies between low and low + 11.
  return low + ((pitchClass - low) % 12 + 12) % 12;
}

// Voices the chord upwards from middle C, where a phone's speaker plays it.
void addChord(Score& score, double beat, double beats, std::string_view chord, double velocity) {
  // Each tone is placed on its own, so all land between 60 and 71 and the root need not be lowest:
  // F major becomes 65, 69 and 60, with C at the bottom.
  for (const int pc : chordPitchClasses(chord)) {
    score.notes.push_back({beat, beats, placeAbove(pc, 60), velocity, Instrument::keys});
  }
}

int bassRoot(std::string_view chord) {
  // Relies on the root coming first in the list. Roots fall between 36 and 47, so F is 41.
  return placeAbove(chordPitchClasses(chord)[0], 36);
}
int bassFifth(std::string_view chord) {
  // Seven semitones is a perfect fifth, which fits the major, minor and seventh chords used here;
  // a diminished chord would need six.
  return bassRoot(chord) + 7;
}

void addBass(Score& score, double beat, double beats, int midi, double velocity) {
  score.notes.push_back({beat, beats, midi, velocity, Instrument::bass});
}

// The chord of every bar; the bar after the last is the first again, so walks lead home.
Chords chordsOfBars(const std::vector<const Chords*>& form) {
  // Copies the views, not the text. They point at string literals, so they stay valid after the
  // section tables are gone.
  Chords bars;
  for (const Chords* section : form) bars.insert(bars.end(), section->begin(), section->end());
  return bars;
}

}  // namespace

Score titleSong() {
  // One chord a bar, eight to a section.
  const Chords a = {"F", "Dm", "Gm7", "C7", "F", "Am", "Bb", "C7"};
  const Chords b = {"Bb", "C", "Am", "Dm", "Gm7", "C7", "F", "C7"};
  // Each quoted line is one bar and adds up to four beats, as in 1 + .5 + .5 + 2. The space at the
  // end of a line matters: adjacent literals are joined directly, and without it two notes would
  // run together.
  constexpr std::string_view melodyA =
      "C5:1 A4:.5 C5:.5 F5:2 "
      "E5:.5 D5:.5 C5:.5 A4:.5 D5:2 "
      "D5:1 Bb4:.5 D5:.5 F5:1.5 E5:.5 "
      "E5:1 D5:.5 C5:.5 Bb4:1 G4:1 "
      "A4:1.5 C5:.5 F5:1 A5:1 "
      "G5:.5 E5:.5 C5:1 E5:2 "
      "D5:1 F5:.5 D5:.5 Bb4:1 D5:1 "
      "C5:2 R:1 A4:.5 Bb4:.5";
  // The last four notes climb to the C5 that opens melody A, which follows this section.
  constexpr std::string_view melodyB =
      "F5:1.5 D5:.5 Bb4:1 D5:1 "
      "E5:1.5 C5:.5 G4:1 C5:1 "
      "C5:1 E5:1 A5:1.5 G5:.5 "
      "F5:1 E5:.5 D5:.5 A4:2 "
      "Bb4:1 D5:.5 F5:.5 A5:1 G5:1 "
      "G5:1.5 E5:.5 C5:1 Bb4:1 "
      "A4:1 C5:1 F5:2 "
      "R:2 G4:.5 A4:.5 Bb4:.5 B4:.5";

  // The bar count must match the form, four sections of eight, because it drives the index into
  // `bars`.
  Score score{.bpm = 96, .bars = 32, .swing = 0.1, .lowCutHz = kPhoneLowCutHz};
  const std::array<const Chords*, 4> form = {&a, &a, &b, &a};
  const std::array<std::string_view, 4> melodies = {melodyA, melodyA, melodyB, melodyA};
  const Chords bars = chordsOfBars({form.begin(), form.end()});
  for (int bar = 0; bar < score.bars; ++bar) {
    const std::string_view chord = bars[static_cast<std::size_t>(bar)];
    const std::string_view next = bars[static_cast<std::size_t>(bar + 1) % bars.size()];
    const double beat = 4.0 * bar;
    addChord(score, beat, 1.5, chord, 0.9);
    // The chord half way through the second beat is an off-beat, so the swing delays it.
    addChord(score, beat + 1.5, 1.0, chord, 0.65);
    addChord(score, beat + 3.0, 1.0, chord, 0.7);
    addBass(score, beat, 1.5, bassRoot(chord), 0.9);
    // An octave below the chord's fifth, which puts it five semitones under the root: 36 for F,
    // whose root is 41.
    addBass(score, beat + 1.5, 0.5, bassFifth(chord) - 12, 0.6);
    addBass(score, beat + 2.0, 1.0, bassRoot(chord), 0.8);
    // Every second bar ends a semitone below the next root, to slide up into it: before Gm7 (43)
    // that is 42. The last bar leads to the first chord in the same way, with 40 before F.
    addBass(score, beat + 3.0, 1.0, bar % 2 == 1 ? bassRoot(next) - 1 : bassFifth(chord) - 12, 0.7);
    addPattern(score, Instrument::shaker, 0, bar, "x.o.x.o.x.o.x.o.");
    addPattern(score, Instrument::hat, 0, bar, "..x...x...x...x.");
    addPattern(score, Instrument::snare, 0, bar, "....o.......o...");
    // The kick joins with the second section, so it drops out again whenever the loop restarts.
    if (bar >= 8) addPattern(score, Instrument::kick, 0, bar, "x.......o.......");
  }
  for (std::size_t section = 0; section < form.size(); ++section) {
    addMelody(score, Instrument::whistle, 32.0 * static_cast<double>(section), melodies[section],
              section == 0 ? 0.45 : 0.55);
  }
  return score;
}

// Five sections of eight bars, A B C D A: a run hears 62 s of new music before the first
// section comes round again, and the loop is 77 s long.
Score gameSong() {
  const Chords a = {"Am", "F", "C", "G", "Am", "F", "C", "G"};
  const Chords b = {"F", "G", "Em", "Am", "F", "G", "C", "E7"};
  const Chords c = {"Dm", "G", "C", "Am", "Dm", "G", "E7", "Am"};
  const Chords d = {"F", "C", "G", "Am", "F", "C", "Dm", "E7"};
  constexpr std::string_view melodyA =
      "E5:.5 E5:.5 C5:.5 E5:.5 A5:1 G5:1 "
      "F5:.5 E5:.5 C5:.5 A4:.5 C5:1 R:1 "
      "E5:.5 G5:.5 E5:.5 C5:.5 G5:1 E5:1 "
      "D5:.5 B4:.5 G4:1 D5:1 R:1 "
      "E5:.5 E5:.5 C5:.5 E5:.5 A5:1 B5:1 "
      "C6:1 A5:.5 F5:.5 A5:1 R:1 "
      "G5:.5 E5:.5 C5:.5 E5:.5 G5:1 E5:1 "
      "D5:1.5 B4:.5 G4:1 B4:1";
  // The closing bar runs down through the notes of its E7 chord, G sharp included.
  constexpr std::string_view melodyB =
      "A4:.5 C5:.5 F5:.5 A5:.5 G5:1 F5:1 "
      "G5:.5 D5:.5 B4:.5 D5:.5 G5:2 "
      "B4:.5 E5:.5 G5:.5 B5:.5 A5:1 G5:1 "
      "E5:1 C5:1 A4:2 "
      "F5:.5 A5:.5 C6:1 A5:.5 F5:.5 C5:1 "
      "D5:.5 G5:.5 B5:1 A5:.5 G5:.5 D5:1 "
      "E5:1 G5:1 C6:2 "
      "B5:1 G#5:1 E5:.5 D5:.5 B4:.5 G#4:.5";
  constexpr std::string_view melodyC =
      "D5:1 F5:.5 A5:.5 G5:1 F5:1 "
      "G5:.5 B5:.5 D6:1 B5:1 G5:1 "
      "E5:.5 G5:.5 C6:1 G5:1 E5:1 "
      "A5:2 E5:1 C5:1 "
      "D5:.5 E5:.5 F5:.5 A5:.5 D6:1 C6:1 "
      "B5:.5 A5:.5 G5:.5 F5:.5 D5:2 "
      "E5:1 G#5:1 B5:1 D6:1 "
      "C6:1 B5:.5 A5:.5 A5:2";
  constexpr std::string_view melodyD =
      "C6:1 A5:1 F5:1 A5:1 "
      "G5:1.5 E5:.5 C5:2 "
      "D5:.5 G5:.5 B5:1 D6:1 B5:1 "
      "A5:1 E5:1 C5:2 "
      "F5:.5 A5:.5 C6:.5 A5:.5 F5:1 A5:1 "
      "G5:1 E5:1 C5:1 E5:1 "
      "F5:1 D5:1 A4:1 D5:1 "
      "E5:1 B4:1 G#4:1 B4:1";

  // No swing is set, so it stays 0 and the eighths are even. Forty bars are the five sections of
  // the form.
  Score score{.bpm = 124, .bars = 40, .lowCutHz = kPhoneLowCutHz};
  const std::array<const Chords*, 5> form = {&a, &b, &c, &d, &a};
  const std::array<std::string_view, 5> melodies = {melodyA, melodyB, melodyC, melodyD, melodyA};
  const Chords bars = chordsOfBars({form.begin(), form.end()});
  for (int bar = 0; bar < score.bars; ++bar) {
    const std::string_view chord = bars[static_cast<std::size_t>(bar)];
    const std::string_view next = bars[static_cast<std::size_t>(bar + 1) % bars.size()];
    // True for the second and fourth sections, so D gets the busier kick and hat as well as B.
    const bool inB = (bar / 8) % 2 == 1;
    const bool lastOfSection = bar % 8 == 7;
    const double beat = 4.0 * bar;
    addChord(score, beat, 0.5, chord, 0.85);
    for (const double offbeat : {0.5, 1.5, 2.5, 3.5})
      addChord(score, beat + offbeat, 0.3, chord, 0.6);
    const int root = bassRoot(chord);
    // Eight eighth notes a bar: the root with jumps to its octave, and the fifth on the seventh.
    const std::array<int, 8> line = {root, root,      root + 12,        root,
                                     root, root + 12, bassFifth(chord), root};
    for (std::size_t i = 0; i < line.size(); ++i) {
      // In a section's last bar the final eighth gives way to a note a semitone under the next
      // root: 44 before Am, whose root is 45.
      const bool approach = lastOfSection && i == line.size() - 1;
      // Notes last 0.45 of a beat but start 0.5 apart, which leaves a small gap, and those on the
      // beat are louder.
      addBass(score, beat + 0.5 * static_cast<double>(i), 0.45,
              approach ? bassRoot(next) - 1 : line[i], i % 2 == 0 ? 0.9 : 0.65);
    }
    addPattern(score, Instrument::kick, 0, bar, inB ? "X...x...X..x.x.." : "X...x...X...x...");
    // The last bar of a section fills its fourth beat with sixteenths to announce the change.
    addPattern(score, Instrument::snare, 0, bar,
               lastOfSection ? "....X.......XxXX" : "....X.......X...");
    addPattern(score, Instrument::hat, 0, bar, inB ? "xoxoxoxoxoxoxoxo" : "x.x.x.x.x.x.x.x.");
  }
  for (std::size_t section = 0; section < form.size(); ++section) {
    addMelody(score, Instrument::pluck, 32.0 * static_cast<double>(section), melodies[section],
              0.9);
  }
  return score;
}

}  // namespace soundgen
