// DataFileCheck: whether a data file's text is whole: every piece parses and
// all sixteen variables of the game are there. Used by the scripted player
// on the title, after saves and at exit, and by the kill test after a kill.
#pragma once

#include <string>
#include <vector>

#include "engine/Value.h"

namespace player {

/// What is wrong with the text, one line each; empty when it is whole.
[[nodiscard]] std::vector<std::string> dataFileFaults(const std::string& text);
/// The five item counts of a table as the kill test compares them, "bugBomb=B medkit=M
/// defibrillators=D coins=C boost=X": every digit, never an exponent, 0 for a count the table
/// does not hold.
[[nodiscard]] std::string countsText(const engine::Table& values);
/// The counts of a data file's text.
[[nodiscard]] std::string dataFileCounts(const std::string& text);

}  // namespace player
