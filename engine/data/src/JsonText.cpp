#include "engine/JsonText.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

/// The problem with its line and column set to those of the byte at place.
JsonProblem placed(JsonProblem found, std::string_view text, std::size_t place) {
  const std::size_t end = std::min(place, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++found.line;
      found.column = 1;
    } else {
      ++found.column;
    }
  }
  return found;
}

/// Follows the parse only to say where it failed: the place and the path of the open value.
class ProblemLocator final : public nlohmann::json_sax<json> {
 public:
  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override { return open(false); }
  bool key(string_t& name) override {
    open_.back().key = name;
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(true); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& error) override {
    outOfRange_ = error.id == 406;
    // The position is one past the last byte read; a number out of range is placed at its start.
    const std::size_t back = outOfRange_ ? lastToken.size() : 1;
    place_ = position >= back ? position - back : 0;
    return false;
  }

  [[nodiscard]] JsonProblem problem(std::string_view text) const {
    return placed(
        {.path = path(), .what = outOfRange_ ? "a number is out of range" : "does not parse"}, text,
        place_);
  }

  /// The value being read when the parse stopped: in a list, the one after the last begun,
  /// unless the last is itself still open.
  [[nodiscard]] std::string path() const {
    std::string text;
    for (std::size_t i = 0; i < open_.size(); ++i) {
      const Open& at = open_[i];
      if (!at.array) {
        text += (text.empty() ? "" : ".") + at.key;
      } else {
        const bool last = i + 1 == open_.size();
        const std::size_t index = last ? at.items : at.items - 1;
        text += "[" + std::to_string(index) + "]";
      }
    }
    return text;
  }

 private:
  struct Open {
    bool array = false;
    std::size_t items = 0;  ///< items begun so far, in a list
    std::string key;        ///< the latest key, in a record
  };

  bool value() {
    if (!open_.empty() && open_.back().array) ++open_.back().items;
    return true;
  }
  bool open(bool array) {
    value();
    open_.push_back({.array = array});
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  std::vector<Open> open_;
  std::size_t place_ = 0;  ///< the byte where the problem lies
  bool outOfRange_ = false;
};

/// The byte that opens the first list or record nested deeper than maxJsonDepth, if any.
std::optional<std::size_t> tooDeepAt(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

std::variant<json, JsonProblem> parseJson(std::string_view text) {
  if (const auto at = tooDeepAt(text)) {
    // The text up to the refused list or record is followed only to name its path.
    ProblemLocator locator;
    json::sax_parse(text.substr(0, *at), &locator);
    return placed(
        {.path = locator.path(), .what = "nests deeper than " + std::to_string(maxJsonDepth)}, text,
        *at);
  }
  try {
    return json::parse(text);
  } catch (const json::exception&) {
    ProblemLocator locator;
    json::sax_parse(text, &locator);
    return locator.problem(text);
  }
}

std::string describe(const JsonProblem& problem) {
  return "line " + std::to_string(problem.line) + ", column " + std::to_string(problem.column) +
         ": " + problem.what;
}

}  // namespace engine
