/*
 * Accepts slash-separated relative names and refuses empty, "." and ".." parts, backslashes and
 * NUL characters.
 */
#include "engine/ResourceName.h"

namespace engine {

bool isResourceName(std::string_view name) {
  if (name.empty() || name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
    return false;
  // Running up to and including size() gives a trailing slash its empty last part, so "a/" is
  // refused.
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t slash = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return true;
}

}  // namespace engine
