// DataFileCheck: whether a data file's text is whole: every piece parses and
// all sixteen variables of the game are there. Used by the scripted player
// on the title, after saves and at exit, and by the kill test after a kill.
#pragma once

#include <string>
#include <vector>

namespace player {

/// What is wrong with the text, one line each; empty when it is whole.
[[nodiscard]] std::vector<std::string> dataFileFaults(const std::string& text);
/// The coins it holds; 0 when it holds none.
[[nodiscard]] double dataFileCoins(const std::string& text);
/// Coins as the kill test compares them: every digit, never an exponent.
[[nodiscard]] std::string coinsText(double coins);

}  // namespace player
