/*
 * Decodes the text of a data file to list what is damaged or missing in it, to read its coins, and
 * to write a coin number as text.
 */
#include "DataFileCheck.h"

#include <iomanip>
#include <sstream>

#include "QuarnelLib/DataFile.h"

namespace player {
namespace {

/// The sixteen variables the data file must hold.
constexpr const char* persisted[] = {"music",        "musicPath",  "sfx",         "bugBomb",
                                     "medkit",       "boost",      "bestScore",   "defibrillators",
                                     "bugsSquashed", "coins",      "shirt",       "rarudu",
                                     "clothing",     "duplicator", "quadralator", "multiplier"};

}  // namespace

std::vector<std::string> dataFileFaults(const std::string& text) {
  std::vector<std::string> faults;
  const game::DataFileContents contents = game::decodeDataFile(text);
  // All skipped pieces together make one line, while each missing variable below gets a line of
  // its own.
  if (contents.skippedPieces > 0)
    faults.push_back(std::to_string(contents.skippedPieces) + " damaged pieces in \"" + text +
                     "\"");
  // An empty value ("clothing=") is a variable that is there.
  for (const char* key : persisted)
    if (!contents.table.get(key).isSet() && text.find(std::string(key) + "=") == std::string::npos)
      faults.push_back(std::string("no \"") + key + "\"");
  return faults;
}

double dataFileCoins(const std::string& text) {
  const engine::Value coins = game::decodeDataFile(text).table.get("coins");
  return coins.isNumber() ? coins.number() : 0;
}

std::string coinsText(double coins) {
  std::ostringstream text;
  // Seventeen significant digits tell any two doubles apart: 0.1 comes out as 0.10000000000000001,
  // while 120 stays 120.
  text << std::setprecision(17) << coins;
  return text.str();
}

}  // namespace player
