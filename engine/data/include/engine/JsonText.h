// JsonText: JSON text parsed without letting the library's exceptions out.
//
// The reader that every engine file format shares (settings, art data). A
// text that does not parse, or holds a number no double can hold (1e999),
// gives a JsonProblem with the place and the field path of the offending
// value, so callers can report the file and go on with their defaults.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonProblem {
  std::size_t line = 1;    ///< from 1
  std::size_t column = 1;  ///< from 1, in bytes
  std::string path;        ///< of the value being read, as layers[0].alpha; empty at the top
  std::string what;        ///< "does not parse" or "a number is out of range"
};

[[nodiscard]] std::variant<nlohmann::json, JsonProblem> parseJson(std::string_view text);

}  // namespace engine
