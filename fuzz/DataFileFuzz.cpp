// The data file reader: whatever it reads, writing that and reading it again gives the same
// table once the format's 14-digit numbers are applied, and nothing the writer writes is
// skipped as damaged.
#include "FuzzCheck.h"
#include "QuarnelLib/DataFile.h"

namespace {

engine::TableKey rounded(const engine::TableKey& key) {
  if (!key.isNumber()) return key;
  return *engine::parseNumber(engine::formatNumber(key.number()));
}

engine::Value rounded(const engine::Value& value) {
  if (!value.isNumber()) return value;
  auto number = engine::parseNumber(engine::formatNumber(value.number()));
  if (!number) fuzz::fail("a number that the writer writes does not read back as a number");
  return *number;
}

/// The table as the format stores it: every number at 14 digits, so that keys which round
/// alike become one key, and nested entries under one key fill one table, as a reader does.
engine::Table asStored(const engine::Table& table) {
  engine::Table stored;
  for (const auto& [key, value] : table) {
    const engine::TableKey storedKey = rounded(key);
    if (!value.isTable()) {
      stored.set(storedKey, rounded(value));
      continue;
    }
    engine::Value* inner = stored.find(storedKey);
    if (!inner || !inner->isTable()) {
      stored.set(storedKey, engine::Table{});
      inner = stored.find(storedKey);
    }
    for (const auto& [innerKey, innerValue] : value.table())
      inner->table().set(rounded(innerKey), rounded(innerValue));
  }
  return stored;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Table read = game::decodeDataFile(fuzz::text(data, size)).table;
  const std::string written = game::encodeDataFile(read);
  const game::DataFileContents again = game::decodeDataFile(written);
  fuzz::check(again.skippedPieces == 0, "what the writer wrote reads back as damaged");
  fuzz::check(again.table == asStored(read), "decode, encode, decode changed the values");
  fuzz::check(game::encodeDataFile(again.table) == written, "a second encode differs");
  return 0;
}
