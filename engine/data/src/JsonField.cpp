/*
 * Checks and reads parsed JSON one field at a time, and writes records back as stable text. A
 * caller parses a text, sets a root JsonField on the result and descends with at(), forEachItem()
 * or forEachMember(); each step makes a new cursor with a longer path, so that fail() can name the
 * exact field. The writing half builds ordered records, which dumpStable() turns into text.
 */
#include "JsonField.h"

#include <cmath>
#include <limits>
#include <variant>

#include "engine/JsonText.h"

namespace engine::anim {

using nlohmann::json;

// Only the path is owned: the JSON value and the characters of the file name must outlive this
// cursor and those made from it.
JsonField::JsonField(const json& value, std::string_view file, std::string path)
    : value_(value), file_(file), path_(std::move(path)) {}

json JsonField::parse(std::string_view text, std::string_view file) {
  auto parsed = parseJson(text);
  if (auto* document = std::get_if<json>(&parsed)) return std::move(*document);
  const JsonProblem& problem = std::get<JsonProblem>(parsed);
  std::string where = std::string(file) + ": not valid JSON at line " +
                      std::to_string(problem.line) + ", column " + std::to_string(problem.column);
  if (!problem.path.empty()) where += ", in " + problem.path;
  throw ArtDataError(where + ": " + problem.what);
}

void JsonField::fail(std::string_view problem) const {
  std::string where(file_);
  where += ": ";
  if (!path_.empty()) where += path_ + ": ";
  throw ArtDataError(where + std::string(problem));
}

JsonField JsonField::at(std::string_view key) const {
  std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  if (!value_.is_object()) fail("expected a record");
  auto found = value_.find(key);
  // The error comes from a cursor with the child's path, so looking up name in frames[2] reports
  // "frames[2].name: missing".
  if (found == value_.end()) JsonField(value_, file_, path).fail("missing");
  return {*found, file_, path};
}

bool JsonField::has(std::string_view key) const {
  return value_.is_object() && value_.contains(key);
}

double JsonField::number() const {
  if (!value_.is_number()) fail("expected a number");
  return value_.get<double>();
}

double JsonField::numberIn(double low, double high) const {
  double n = number();
  if (n < low || n > high) {
    fail("expected a number from " + json(low).dump() + " to " + json(high).dump());
  }
  return n;
}

int JsonField::whole() const {
  // 3.0 and 1e2 are refused here, since the parser stores them as floating-point numbers.
  if (!value_.is_number_integer()) fail("expected a whole number");
  auto n = value_.get<std::int64_t>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
    fail("whole number out of range");
  }
  return static_cast<int>(n);
}

int JsonField::wholeAtLeast(int low) const {
  int n = whole();
  if (n < low) fail("expected a whole number of at least " + std::to_string(low));
  return n;
}

bool JsonField::boolean() const {
  if (!value_.is_boolean()) fail("expected true or false");
  return value_.get<bool>();
}

std::string JsonField::text() const {
  if (!value_.is_string()) fail("expected a text");
  return value_.get<std::string>();
}

void JsonField::forEachItem(const std::function<void(const JsonField&)>& each) const {
  if (!value_.is_array()) fail("expected a list");
  for (std::size_t i = 0; i < value_.size(); ++i) {
    each(JsonField(value_[i], file_, path_ + "[" + std::to_string(i) + "]"));
  }
}

void JsonField::forEachMember(
    const std::function<void(const std::string&, const JsonField&)>& each) const {
  if (!value_.is_object()) fail("expected a record");
  for (const auto& [key, item] : value_.items()) {
    each(key, JsonField(item, file_, path_ + ".\"" + key + "\""));
  }
}

PixelPoint JsonField::point() const {
  return {.x = at("x").whole(), .y = at("y").whole()};
}

PixelSize JsonField::size() const {
  return {.width = at("width").wholeAtLeast(1), .height = at("height").wholeAtLeast(1)};
}

PixelRect JsonField::rect() const {
  return {.x = at("x").whole(),
          .y = at("y").whole(),
          .width = at("width").wholeAtLeast(1),
          .height = at("height").wholeAtLeast(1)};
}

namespace {

void zeroNegativeZeros(OrderedJson& value) {
  // Comparing with 0 matches -0.0 too, and both become 0.0; integers are left alone, so they keep
  // their form without a decimal point.
  if (value.is_number_float() && value.get<double>() == 0) value = 0.0;
  if (value.is_structured()) {
    for (auto& item : value) zeroNegativeZeros(item);
  }
}

}  // namespace

std::string dumpStable(const OrderedJson& document) {
  OrderedJson copy = document;
  zeroNegativeZeros(copy);
  return copy.dump(2) + "\n";
}

double finite(double value) {
  // The JSON library would write NaN or an infinity as null, which number() refuses on the next
  // read.
  if (!std::isfinite(value)) throw ArtDataError("art data writer: a number is not finite");
  return value;
}

OrderedJson pointJson(const PixelPoint& p) {
  // A list of pairs that each start with a text becomes a record, with its keys in the order
  // given.
  return {{"x", p.x}, {"y", p.y}};
}
OrderedJson sizeJson(const PixelSize& s) {
  return {{"width", s.width}, {"height", s.height}};
}
OrderedJson rectJson(const PixelRect& r) {
  return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

}  // namespace engine::anim
