// Text extensions of the library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Cuts the text at every occurrence of the literal separator. An empty field at the very
/// start is dropped, empty fields between two separators stay, and the rest after the last
/// separator is a field only when it is not empty: "~a~~b~" at "~" gives "a", "", "b".
/// Throws std::runtime_error for an empty separator.
[[nodiscard]] std::vector<std::string> split(std::string_view text,
                                             std::string_view separator = " ");

/// The text with its ASCII letters in lower case, for names compared without regard to case.
[[nodiscard]] std::string lowered(std::string_view text);
/// The text with its ASCII letters in upper case.
[[nodiscard]] std::string uppercased(std::string_view text);
/// The text with its first character in upper case when that is an ASCII lower-case letter.
[[nodiscard]] std::string capitalised(std::string_view text);

}  // namespace game
