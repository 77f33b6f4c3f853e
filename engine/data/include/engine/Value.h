// Value: the dynamic value of the variable registry, the data file and the
// event fields that really are dynamic.
//
// A Value is nil, a boolean, a number (double), a text or a Table. Only nil
// and false are "not set" (isSet()); the number 0 and the empty text are
// values. There is deliberately no conversion to bool. Values copy deeply.
//
// A Table maps keys (a number or a text; the number 1 and the text "1" are
// different keys) to values, in insertion order: iterating it is
// deterministic, and setting a key that is already there keeps its place.
// Setting a key to nil removes it, so a table never holds nil. Looking up,
// adding and replacing a key take constant time on average; removing one is
// linear in the size of the table.
//
// Numbers as text: formatNumber() writes 14 significant digits, as "%.14g"
// does in the C locale (3, 0.5, 1e+15, 1e-05). parseNumber() accepts, with
// blanks (space, tab, line breaks, vertical tab, form feed) around it:
//   [+|-] digits [. digits] [(e|E) [+|-] digits]   (".5" and "5." too)
//   [+|-] 0x hexdigits                             (0X too; no hex fraction)
// and nothing else: no "inf", no "nan", no trailing characters, and no
// number outside the range of a double.
#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// The whole text as a number by the grammar of the banner, or nullopt.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);

/// 14 significant digits, independent of the locale.
[[nodiscard]] std::string formatNumber(double number);

class TableKey {
 public:
  TableKey(double number) : data_(number) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) TableKey(T number) : data_(static_cast<double>(number)) {}
  TableKey(const char* text) : data_(std::string(text)) {}
  TableKey(std::string text) : data_(std::move(text)) {}
  TableKey(std::string_view text) : data_(std::string(text)) {}

  [[nodiscard]] bool isNumber() const { return std::holds_alternative<double>(data_); }
  [[nodiscard]] bool isText() const { return !isNumber(); }
  /// Throws std::runtime_error when the key is a text.
  [[nodiscard]] double number() const;
  /// Throws std::runtime_error when the key is a number.
  [[nodiscard]] const std::string& text() const;
  /// The text itself, or the number in formatNumber() form.
  [[nodiscard]] std::string toText() const;

  friend bool operator==(const TableKey&, const TableKey&) = default;

 private:
  std::variant<double, std::string> data_;
};

/// Equal keys hash equally (0 and -0 included).
struct TableKeyHash {
  [[nodiscard]] std::size_t operator()(const TableKey& key) const;
};

class Value;

class Table {
 public:
  using Entry = std::pair<TableKey, Value>;

  Table() = default;
  Table(std::initializer_list<Entry> entries);

  /// The value under the key, or nil.
  [[nodiscard]] const Value& get(const TableKey& key) const;
  [[nodiscard]] bool contains(const TableKey& key) const;
  /// The value under the key, to change in place, or null; valid until the next set or erase.
  [[nodiscard]] Value* find(const TableKey& key);
  /// Setting nil removes the key.
  void set(const TableKey& key, Value value);
  void erase(const TableKey& key);

  [[nodiscard]] std::size_t size() const;
  [[nodiscard]] bool empty() const;
  [[nodiscard]] std::vector<Entry>::const_iterator begin() const;
  [[nodiscard]] std::vector<Entry>::const_iterator end() const;

  friend bool operator==(const Table&, const Table&);

 private:
  std::vector<Entry> entries_;
  std::unordered_map<TableKey, std::size_t, TableKeyHash>
      places_;  ///< each key's place in entries_
};

class Value {
 public:
  enum class Type { nil, boolean, number, text, table };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool boolean) : data_(boolean) {}
  Value(double number) : data_(number) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Value(T number) : data_(static_cast<double>(number)) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(Table table) : data_(std::move(table)) {}

  [[nodiscard]] Type type() const { return static_cast<Type>(data_.index()); }
  [[nodiscard]] bool isNil() const { return type() == Type::nil; }
  /// False only for nil and false.
  [[nodiscard]] bool isSet() const;
  [[nodiscard]] bool isBoolean() const { return type() == Type::boolean; }
  [[nodiscard]] bool isNumber() const { return type() == Type::number; }
  [[nodiscard]] bool isText() const { return type() == Type::text; }
  [[nodiscard]] bool isTable() const { return type() == Type::table; }

  /// Each accessor throws std::runtime_error when the value is of another type.
  [[nodiscard]] bool boolean() const;
  [[nodiscard]] double number() const;
  [[nodiscard]] const std::string& text() const;
  [[nodiscard]] const Table& table() const;
  [[nodiscard]] Table& table();

  /// A number, or a text that parseNumber() reads; nullopt otherwise.
  [[nodiscard]] std::optional<double> toNumber() const;
  /// "nil", "true", "false", the number in formatNumber() form, the text, or "table".
  [[nodiscard]] std::string toText() const;
  /// "nil", "boolean", "number", "string" or "table".
  [[nodiscard]] std::string_view typeName() const;

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<std::monostate, bool, double, std::string, Table> data_;
};

/// Diagnostic forms for logs and test failures: numbers and texts as toText(), texts in
/// quotes, tables as {key=value, ...}.
std::ostream& operator<<(std::ostream& out, const TableKey& key);
std::ostream& operator<<(std::ostream& out, const Value& value);
std::ostream& operator<<(std::ostream& out, const Table& table);

}  // namespace engine
