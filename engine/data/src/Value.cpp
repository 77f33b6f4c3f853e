/*
 * Implements a value that is nil, a boolean, a number, text or a table, along with the parsing and
 * printing of numbers and a table that remembers insertion order. A table holds its pairs in
 * entries_ and each key's position there in places_; set and erase keep the two in step. The typed
 * accessors throw std::runtime_error on the wrong type, while toNumber and toText convert instead.
 */
#include "engine/Value.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

bool isBlank(char c) {
  // A fixed set of characters, so the result does not depend on the locale.
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::size_t countDigits(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - from;
}

// The unsigned decimal grammar of the banner, checked before from_chars so
// that nothing from_chars would also take ("inf", "nan") gets through.
bool isDecimal(std::string_view text) {
  std::size_t at = 0;
  const std::size_t whole = countDigits(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = countDigits(text, ++at);
    at += fraction;
  }
  // One digit on either side of the point will do: "5." and ".5" pass, "." does not.
  if (whole + fraction == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t exponent = countDigits(text, at);
    // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
    if (exponent == 0) return false;
    at += exponent;
  }
  return at == text.size();
}

std::optional<double> readWith(std::string_view text, std::chars_format format) {
  double number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format);
  // Both a partly read text and a number out of range, such as "1e999", give no result.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

[[noreturn]] void wrongType(std::string_view wanted, std::string_view actual) {
  throw std::runtime_error("expected a " + std::string(wanted) + " value, got " +
                           std::string(actual));
}

}  // namespace

// The sign and the 0x prefix are taken off here because from_chars accepts neither a leading plus
// nor the prefix. Thus " -0x10 " gives -16, while "--5" fails, since only one sign is removed.
std::optional<double> parseNumber(std::string_view text) {
  text = trimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::optional<double> number;
  // A bare "0x" is too short for this branch and then fails the decimal check at the x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    // The digits are checked first because from_chars in hex format would also take a fraction or
    // a p exponent.
    if (std::all_of(text.begin(), text.end(), isHexDigit))
      number = readWith(text, std::chars_format::hex);
  } else if (isDecimal(text)) {
    number = readWith(text, std::chars_format::general);
  }
  if (number && negative) *number = -*number;
  return number;
}

std::string formatNumber(double number) {
  char buffer[64];
  // Fourteen significant digits hide rounding noise, so 0.1 + 0.2 prints as 0.3. The text may
  // therefore read back as a slightly different number.
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 14);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

double TableKey::number() const {
  if (!isNumber()) wrongType("number", "text");
  return std::get<double>(data_);
}

const std::string& TableKey::text() const {
  if (!isText()) wrongType("text", "number");
  return std::get<std::string>(data_);
}

// The number 1 and the text "1" give the same result, so it cannot tell such keys apart.
std::string TableKey::toText() const {
  return isNumber() ? formatNumber(number()) : text();
}

std::size_t TableKeyHash::operator()(const TableKey& key) const {
  if (key.isText()) return std::hash<std::string>()(key.text());
  const double number = key.number();
  // 0.0 and -0.0 compare equal and so must hash alike; both are hashed as 0.0.
  return std::hash<double>()(number == 0 ? 0.0 : number);
}

// Goes through set, so a repeated key keeps its first position with the last value, and a nil
// value removes the key.
Table::Table(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) set(key, value);
}

// A missing key yields one shared nil rather than an error. A reference to a stored value does not
// survive a later set or erase that moves the entries.
const Value& Table::get(const TableKey& key) const {
  static const Value nil;
  auto place = places_.find(key);
  return place == places_.end() ? nil : entries_[place->second].second;
}

// Null for a missing key. The pointer leads into entries_, so use it before the table is next
// changed.
Value* Table::find(const TableKey& key) {
  auto place = places_.find(key);
  return place == places_.end() ? nullptr : &entries_[place->second].second;
}

bool Table::contains(const TableKey& key) const {
  return places_.contains(key);
}

void Table::set(const TableKey& key, Value value) {
  // Assigning nil removes the key, so set never stores a nil entry.
  if (value.isNil()) return erase(key);
  // The size before the append is the index the new pair is about to get. A key already present
  // keeps its place in the order.
  auto [place, added] = places_.try_emplace(key, entries_.size());
  if (added) {
    entries_.emplace_back(key, std::move(value));
  } else {
    entries_[place->second].second = std::move(value);
  }
}

void Table::erase(const TableKey& key) {
  auto place = places_.find(key);
  if (place == places_.end()) return;
  // Must be read before the erase below, which invalidates the iterator.
  const std::size_t removed = place->second;
  places_.erase(place);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(removed));
  // Pairs behind the gap have moved up by one, so their positions follow: removing b from a, b, c
  // turns c's 2 into 1. This visits every key, so erasing costs time in proportion to the table's
  // size.
  for (auto& [placedKey, at] : places_)
    if (at > removed) --at;
}

std::size_t Table::size() const {
  return entries_.size();
}
bool Table::empty() const {
  return entries_.empty();
}

std::vector<Table::Entry>::const_iterator Table::begin() const {
  return entries_.begin();
}
std::vector<Table::Entry>::const_iterator Table::end() const {
  return entries_.end();
}

bool operator==(const Table& a, const Table& b) {
  // Order counts: the same pairs inserted in a different order make unequal tables.
  return a.entries_ == b.entries_;
}

// Only nil and false are unset; 0, empty text and an empty table all count as set.
bool Value::isSet() const {
  return !isNil() && !(isBoolean() && !boolean());
}

bool Value::boolean() const {
  if (!isBoolean()) wrongType("boolean", typeName());
  return std::get<bool>(data_);
}

double Value::number() const {
  if (!isNumber()) wrongType("number", typeName());
  return std::get<double>(data_);
}

const std::string& Value::text() const {
  if (!isText()) wrongType("string", typeName());
  return std::get<std::string>(data_);
}

const Table& Value::table() const {
  if (!isTable()) wrongType("table", typeName());
  return std::get<Table>(data_);
}

Table& Value::table() {
  if (!isTable()) wrongType("table", typeName());
  return std::get<Table>(data_);
}

// Text is parsed and may still give nothing; booleans, nil and tables have no number.
std::optional<double> Value::toNumber() const {
  if (isNumber()) return number();
  if (isText()) return parseNumber(text());
  return std::nullopt;
}

std::string Value::toText() const {
  switch (type()) {
    case Type::nil:
      return "nil";
    case Type::boolean:
      return boolean() ? "true" : "false";
    case Type::number:
      return formatNumber(number());
    case Type::text:
      return text();
    case Type::table:
      // Just the word; the stream operator is what writes a table's contents.
      return "table";
  }
  return {};
}

std::string_view Value::typeName() const {
  switch (type()) {
    case Type::nil:
      return "nil";
    case Type::boolean:
      return "boolean";
    case Type::number:
      return "number";
    case Type::text:
      return "string";
    case Type::table:
      return "table";
  }
  return {};
}

std::ostream& operator<<(std::ostream& out, const TableKey& key) {
  // Quotes mark text, so the key "1" and the number 1 look different in the output. Quotes inside
  // the text are not escaped.
  return key.isText() ? out << '"' << key.text() << '"' : out << formatNumber(key.number());
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
  if (value.isText()) return out << '"' << value.text() << '"';
  // Nested tables are written in full, through recursion between this operator and the one for
  // Table.
  if (value.isTable()) return out << value.table();
  return out << value.toText();
}

// Writes the pairs in insertion order, for example {"a"=1, 2="b"}, and {} for an empty table.
std::ostream& operator<<(std::ostream& out, const Table& table) {
  out << '{';
  const char* separator = "";
  for (const auto& [key, value] : table) {
    out << separator << key << '=' << value;
    separator = ", ";
  }
  return out << '}';
}

}  // namespace engine
