// The data file reader: whatever it reads, writing that and reading it again gives the same
// table once the format's 14-digit values are applied (keys read back exactly), and nothing
// the writer writes is skipped as damaged.
#include "FuzzCheck.h"
#include "QuarnelLib/DataFile.h"

namespace {

/// The value as the format stores it: every number at 14 digits, every key as it is.
engine::Value asStored(const engine::Value& value) {
  if (value.isTable()) {
    engine::Table table;
    for (const auto& [key, inner] : value.table()) table.set(key, asStored(inner));
    return table;
  }
  if (!value.isNumber()) return value;
  auto number = engine::parseNumber(engine::formatNumber(value.number()));
  if (!number) fuzz::fail("a number that the writer writes does not read back as a number");
  return *number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Table read = game::decodeDataFile(fuzz::text(data, size)).table;
  const std::string written = game::encodeDataFile(read);
  const game::DataFileContents again = game::decodeDataFile(written);
  fuzz::check(again.skippedPieces == 0, "what the writer wrote reads back as damaged");
  fuzz::check(engine::Value(again.table) == asStored(read),
              "decode, encode, decode changed the values");
  fuzz::check(game::encodeDataFile(again.table) == written, "a second encode differs");
  return 0;
}
