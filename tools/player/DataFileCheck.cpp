/*
 * Decodes a data file's text and reports what it lacks, and writes a table's item counts as one
 * line, so that a file and a live inventory can be compared as plain strings.
 */
#include "DataFileCheck.h"

#include <iomanip>
#include <sstream>

#include "EntryModule.h"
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
  // Skipped pieces make one fault together, with the whole text quoted; the variables are still
  // checked after it, so one call can return several lines.
  if (contents.skippedPieces > 0)
    faults.push_back(std::to_string(contents.skippedPieces) + " damaged pieces in \"" + text +
                     "\"");
  // An empty value ("clothing=") is a variable that is there.
  for (const char* key : persisted)
    if (!contents.table.get(key).isSet() && text.find(std::string(key) + "=") == std::string::npos)
      faults.push_back(std::string("no \"") + key + "\"");
  return faults;
}

std::string countsText(const engine::Table& values) {
  std::ostringstream text;
  text << std::setprecision(17);
  for (std::string_view item : game::EntryModule::countedItems) {
    const engine::Value count = values.get(item);
    if (item != game::EntryModule::countedItems.front()) text << " ";
    // A count that is unset or not a number is written as 0, so an absent item and one held zero
    // times give the same text.
    text << item << "=" << (count.isNumber() ? count.number() : 0);
  }
  return text.str();
}

std::string dataFileCounts(const std::string& text) {
  return countsText(game::decodeDataFile(text).table);
}

}  // namespace player
