// JsonText: JSON text parsed without letting the library's exceptions out.
//
// The reader that every JSON the engine and the game read shares (settings,
// art data, saved documents, downloads). A text that does not parse, holds a
// number no double can hold (1e999), or nests lists and records deeper than
// maxJsonDepth gives a JsonProblem with the place and the field path of the
// offending value, so callers can report the file and go on with their
// defaults. The depth limit keeps every later walk over a document (writing
// it out, comparing, destroying) far from the end of the stack, whatever
// the file holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

/// Far deeper than any file of the game nests; a list or record inside this many is refused.
inline constexpr std::size_t maxJsonDepth = 64;

struct JsonProblem {
  std::size_t line = 1;    ///< from 1
  std::size_t column = 1;  ///< from 1, in bytes
  std::string path;        ///< of the value being read, as layers[0].alpha; empty at the top
  std::string what;  ///< "does not parse", "a number is out of range" or "nests deeper than 64"
};

[[nodiscard]] std::variant<nlohmann::json, JsonProblem> parseJson(std::string_view text);

/// "line 2, column 26: a number is out of range": the place and the problem, never the text
/// there, which may be a secret.
[[nodiscard]] std::string describe(const JsonProblem& problem);

}  // namespace engine
