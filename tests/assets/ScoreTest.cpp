/*
 * Checks how score text becomes numbers and timed notes: pitch names, chord names, melody strings
 * and drum patterns, each with input that must throw.
 */
#include "Score.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using soundgen::Instrument;

// Numbers follow MIDI, with C4 at 60, so F#3 is 48 + 6 = 54.
TEST(Score, ParsesPitchNames) {
  EXPECT_EQ(soundgen::parsePitch("C4"), 60);
  EXPECT_EQ(soundgen::parsePitch("A4"), 69);
  EXPECT_EQ(soundgen::parsePitch("Bb4"), 70);
  EXPECT_EQ(soundgen::parsePitch("F#3"), 54);
  EXPECT_EQ(soundgen::parsePitch("Cb4"), 71);  // wraps within the octave as written
  for (const std::string bad : {"", "H4", "C", "C44", "Cx4"}) {
    EXPECT_THROW(soundgen::parsePitch(bad), std::runtime_error) << bad;
  }
}

// Pitch classes wrap at 12 without being sorted: the fifth of F is 5 + 7 = 12, listed as 0 after 5
// and 9.
TEST(Score, ChordsListPitchClassesRootFirst) {
  EXPECT_EQ(soundgen::chordPitchClasses("F"), (std::vector<int>{5, 9, 0}));
  EXPECT_EQ(soundgen::chordPitchClasses("Gm7"), (std::vector<int>{7, 10, 2, 5}));
  EXPECT_EQ(soundgen::chordPitchClasses("Bb"), (std::vector<int>{10, 2, 5}));
  EXPECT_THROW(soundgen::chordPitchClasses("Fdim"), std::runtime_error);
}

TEST(Score, MelodyAdvancesThroughNotesAndRests) {
  soundgen::Score score{.bpm = 120, .bars = 1};
  // Starting at beat 2, E5 lasts to 3, the rest to 3.5 and G5 to the returned 4. The rest adds
  // time but no note.
  const double end = soundgen::addMelody(score, Instrument::pluck, 2.0, "E5:1 R:.5 G5:.5", 0.8);
  EXPECT_DOUBLE_EQ(end, 4.0);
  ASSERT_EQ(score.notes.size(), 2u);
  EXPECT_DOUBLE_EQ(score.notes[1].beat, 3.5);
  EXPECT_EQ(score.notes[1].midi, 79);
  EXPECT_THROW(soundgen::addMelody(score, Instrument::pluck, 0.0, "E5", 1.0), std::runtime_error);
}

TEST(Score, PatternPlacesSixteenthsWithTheirAccents) {
  soundgen::Score score{.bpm = 120, .bars = 2};
  // A character is a quarter beat, so index 4 lands one beat after the bar's start at 4. Loudness
  // falls from X to x to o.
  soundgen::addPattern(score, Instrument::hat, 0, 1, "X...x...o.......");
  ASSERT_EQ(score.notes.size(), 3u);
  EXPECT_DOUBLE_EQ(score.notes[0].beat, 4.0);
  EXPECT_DOUBLE_EQ(score.notes[1].beat, 5.0);
  EXPECT_GT(score.notes[0].velocity, score.notes[1].velocity);
  EXPECT_GT(score.notes[1].velocity, score.notes[2].velocity);
  EXPECT_THROW(soundgen::addPattern(score, Instrument::hat, 0, 0, "x..."), std::runtime_error);
}

}  // namespace
