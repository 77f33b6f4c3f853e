/*
 * Splitting moves a start position past each separator found, while the case functions change a
 * copy byte by byte.
 */
#include "QuarnelLib/TextExtensions.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace game {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  if (separator.empty()) throw std::runtime_error("split needs a separator that is not empty");
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t found = text.find(separator); found != std::string_view::npos;
       found = text.find(separator, start)) {
    // Only a separator at position 0 is skipped: "~~a" at "~" drops the field before the first,
    // then gives "" and "a".
    if (found != 0) fields.emplace_back(text.substr(start, found - start));
    start = found + separator.size();
  }
  // After "a~" start is 2, the text's size, so no empty last field is added; an empty text gives
  // an empty list.
  if (start < text.size()) fields.emplace_back(text.substr(start));
  return fields;
}

std::string lowered(std::string_view text) {
  std::string result(text);
  // The lambda takes unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return result;
}

std::string uppercased(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return result;
}

std::string capitalised(std::string_view text) {
  std::string result(text);
  if (!result.empty())
    result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  return result;
}

}  // namespace game
