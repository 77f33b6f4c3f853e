/*
 * Turns compact text into numbers and note events. Pitch and chord names share one reader for the
 * letter and accidental, and melodies and step patterns append notes to the caller's score.
 * Malformed text throws, and notes appended before the error stay in the score.
 */
#include "Score.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

int pitchClassOf(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      throw std::runtime_error(std::string("not a note letter: ") + letter);
  }
}

// Reads a letter and an optional sharp or flat; returns the pitch class and advances `at`.
int readPitchClass(std::string_view text, std::size_t& at) {
  if (at >= text.size()) throw std::runtime_error("missing note letter");
  int pc = pitchClassOf(text[at++]);
  if (at < text.size() && text[at] == '#')
    ++pc, ++at;
  else if (at < text.size() && text[at] == 'b')
    --pc, ++at;
  // Adding 12 first keeps a flattened C from going negative: -1 becomes 11, and a sharpened B
  // wraps from 12 to 0.
  return (pc + 12) % 12;
}

}  // namespace

int parsePitch(std::string_view name) {
  std::size_t at = 0;
  const int pc = readPitchClass(name, at);
  // Exactly one character, a digit, must remain; the length test comes first so that name[at] is
  // not read past the end.
  if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) {
    throw std::runtime_error("not a pitch: " + std::string(name));
  }
  // Octave 4 starts at 60, so "A4" gives 12 * 5 + 9 = 69.
  return 12 * (name[at] - '0' + 1) + pc;
}

std::vector<int> chordPitchClasses(std::string_view chord) {
  std::size_t at = 0;
  const int root = readPitchClass(chord, at);
  const std::string_view quality = chord.substr(at);
  std::vector<int> intervals;
  if (quality == "")
    intervals = {0, 4, 7};
  else if (quality == "m")
    intervals = {0, 3, 7};
  else if (quality == "7")
    intervals = {0, 4, 7, 10};
  else if (quality == "m7")
    intervals = {0, 3, 7, 10};
  else if (quality == "maj7")
    intervals = {0, 4, 7, 11};
  else if (quality == "6")
    intervals = {0, 4, 7, 9};
  else
    throw std::runtime_error("unknown chord: " + std::string(chord));
  // Wrapping drops the octave but keeps the order: "Gm7" gives 7, 10, 2, 5, so the root stays
  // first for callers that read element 0.
  for (int& i : intervals) i = (root + i) % 12;
  return intervals;
}

double addMelody(Score& score, Instrument instrument, double beat, std::string_view melody,
                 double velocity) {
  std::istringstream tokens{std::string(melody)};
  std::string token;
  while (tokens >> token) {
    const std::size_t colon = token.find(':');
    if (colon == std::string::npos)
      throw std::runtime_error("melody token without length: " + token);
    const double beats = std::stod(token.substr(colon + 1));
    const std::string pitch = token.substr(0, colon);
    // A rest adds no note but still moves the beat on below, which keeps later notes in time.
    if (pitch != "R") score.notes.push_back({beat, beats, parsePitch(pitch), velocity, instrument});
    beat += beats;
  }
  return beat;
}

void addPattern(Score& score, Instrument instrument, int midi, int bar, std::string_view steps) {
  if (steps.size() != 16) throw std::runtime_error("a pattern has 16 steps: " + std::string(steps));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    double velocity = 0.0;
    if (steps[i] == 'X')
      velocity = 1.0;
    else if (steps[i] == 'x')
      velocity = 0.75;
    else if (steps[i] == 'o')
      velocity = 0.45;
    else
      continue;
    // Each step is a quarter of a beat: in bar 2 of a four-beat score, step 6 lands on beat 9.5.
    // Steps 2, 6, 10 and 14 fall on half beats, which are the ones the renderer swings.
    score.notes.push_back({bar * score.beatsPerBar + 0.25 * static_cast<double>(i), 0.25, midi,
                           velocity, instrument});
  }
}

}  // namespace soundgen
