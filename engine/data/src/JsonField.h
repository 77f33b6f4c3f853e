// Reading and writing helpers shared by the art data formats: a cursor onto
// one JSON value that knows its file and field path for error messages, and
// the byte-stable writer.
#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/ArtData.h"

namespace engine::anim {

using OrderedJson = nlohmann::ordered_json;

class JsonField {
 public:
  JsonField(const nlohmann::json& value, std::string_view file, std::string path);

  /// Parses the text; throws ArtDataError naming the file when it is not JSON.
  static nlohmann::json parse(std::string_view text, std::string_view file);

  [[nodiscard]] JsonField at(std::string_view key) const;
  [[nodiscard]] bool has(std::string_view key) const;
  [[nodiscard]] double number() const;
  [[nodiscard]] double numberIn(double low, double high) const;
  [[nodiscard]] int whole() const;
  [[nodiscard]] int wholeAtLeast(int low) const;
  [[nodiscard]] bool boolean() const;
  [[nodiscard]] std::string text() const;
  /// Calls `each` with every item of a list, in order.
  void forEachItem(const std::function<void(const JsonField&)>& each) const;
  /// Calls `each` with every key and value of a record, in key order (not file order).
  void forEachMember(const std::function<void(const std::string&, const JsonField&)>& each) const;

  [[noreturn]] void fail(std::string_view problem) const;

  [[nodiscard]] PixelPoint point() const;
  [[nodiscard]] PixelSize size() const;
  [[nodiscard]] PixelRect rect() const;

 private:
  const nlohmann::json& value_;
  std::string_view file_;
  std::string path_;
};

/// The writer's form: two-space indentation and a final newline; -0 is written as 0.
std::string dumpStable(const OrderedJson& document);

/// A real number for the writer; throws ArtDataError for NaN and infinities.
double finite(double value);

OrderedJson pointJson(const PixelPoint& p);
OrderedJson sizeJson(const PixelSize& s);
OrderedJson rectJson(const PixelRect& r);

}  // namespace engine::anim
