#include "QuarnelLib/DataFile.h"

#include <charconv>
#include <optional>
#include <utility>

#include "QuarnelLib/TextExtensions.h"

namespace game {

namespace {

void writeEntry(std::string& out, const std::string& key, const engine::Value& value) {
  out += key;
  out += '=';
  out += value.toText();
  out += '~';
}

/// A number key in the format's 14-digit form, unless that form reads back as another number:
/// then in the shortest form that reads back as itself, so that no two keys are written alike.
std::string keyText(const engine::TableKey& key) {
  if (!key.isNumber()) return key.text();
  std::string usual = engine::formatNumber(key.number());
  if (engine::parseNumber(usual) == key.number()) return usual;
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, key.number());
  return error == std::errc() ? std::string(buffer, end) : usual;
}

// Unlike in readValue(), "true" and "false" stay texts here.
engine::TableKey readKey(std::string_view text) {
  if (auto number = engine::parseNumber(text)) return *number;
  return text;
}

engine::Value readValue(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  if (auto number = engine::parseNumber(text)) return *number;
  return text;
}

// A text before the first separator, and the text after it up to the next one.
std::pair<std::string_view, std::optional<std::string_view>> cut(std::string_view text,
                                                                 char separator) {
  // "a=b=c" cut at "=" gives "a" and "b", and the rest is dropped; "a=" gives "a" and an empty
  // text, while "a" gives no second part.
  const std::size_t first = text.find(separator);
  if (first == std::string_view::npos) return {text, std::nullopt};
  std::string_view rest = text.substr(first + 1);
  return {text.substr(0, first), rest.substr(0, rest.find(separator))};
}

}  // namespace

std::string encodeDataFile(const engine::Table& table) {
  std::string out;
  for (const auto& [key, value] : table) {
    if (!value.isTable()) {
      writeEntry(out, keyText(key), value);
      continue;
    }
    for (const auto& [innerKey, innerValue] : value.table())
      if (!innerValue.isTable())
        writeEntry(out, keyText(key) + ":" + keyText(innerKey), innerValue);
  }
  return out;
}

DataFileContents decodeDataFile(std::string_view text) {
  DataFileContents result;
  engine::Table& table = result.table;
  for (const std::string& piece : split(text, "~")) {
    auto [outer, nested] = cut(piece, ':');
    // "5:hp=10" gives outer "5", key "hp" and value "10", stored as the number 10 under "hp" in
    // the table at number 5.
    const std::string_view entry = nested ? *nested : outer;
    auto [key, value] = cut(entry, '=');
    if (key.empty() || (nested && outer.empty()) || !value) {
      ++result.skippedPieces;
      continue;
    }
    if (value->empty()) continue;  // an empty text, as a save writes it: the default stands
    if (!nested) {
      table.set(readKey(key), readValue(*value));
      continue;
    }
    const engine::TableKey outerKey = readKey(outer);
    engine::Value* inner = table.find(outerKey);
    // A plain value already held by the outer key gives way to a table: "a=1~a:b=2~" ends with a
    // table under "a". The second find() fetches the new table.
    if (!inner || !inner->isTable()) {
      table.set(outerKey, engine::Table{});
      inner = table.find(outerKey);
    }
    inner->table().set(readKey(key), readValue(*value));
  }
  return result;
}

}  // namespace game
