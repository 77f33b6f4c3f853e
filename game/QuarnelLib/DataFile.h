// DataFile: the text form of "data.txt".
//
// One run of text with no line breaks, no header and no escaping: a sequence
// of entries, each closed by "~". A value that is not a table is written as
// "key=value~"; a table writes "outer:inner=value~" for each of its entries.
// Booleans are "true" and "false", texts are written as they are, numbers and
// number keys in formatNumber() form. A number key that form would round into
// another (two keys that differ only past 14 digits) is written in the
// shortest form that reads back as itself, so every key is written once and
// reads back as it was. Texts holding "~", "=" or ":" do not read back as
// they were, and a table nested in a table is not written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Value.h"

namespace game {

[[nodiscard]] std::string encodeDataFile(const engine::Table& table);

struct DataFileContents {
  engine::Table table;
  /// Malformed pieces, which no save writes: a sign that the file was damaged.
  std::size_t skippedPieces = 0;
};

/// Reads every entry, the last one also without its "~", in time linear in the text.
/// "true" and "false" become booleans and numeric text numbers, keys included. An entry
/// with an empty value adds nothing, and the later of two entries for a key wins. Malformed
/// pieces (an empty piece, no "=", no key, nothing after ":") are skipped and counted.
[[nodiscard]] DataFileContents decodeDataFile(std::string_view text);

}  // namespace game
