#include "engine/JsonText.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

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
    JsonProblem found{.path = path(),
                      .what = outOfRange_ ? "a number is out of range" : "does not parse"};
    const std::size_t end = std::min(place_, text.size());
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

  // The value being read when the parse stopped: in a list, the one after the last begun,
  // unless the last is itself still open.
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

  std::vector<Open> open_;
  std::size_t place_ = 0;  ///< the byte where the problem lies
  bool outOfRange_ = false;
};

}  // namespace

std::variant<json, JsonProblem> parseJson(std::string_view text) {
  try {
    return json::parse(text);
  } catch (const json::exception&) {
    ProblemLocator locator;
    json::sax_parse(text, &locator);
    return locator.problem(text);
  }
}

}  // namespace engine
