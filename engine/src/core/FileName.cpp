/*
 * Decides which names may serve as file and document names, and reduces a read to its bytes or
 * nothing.
 */
#include "engine/Files.h"

namespace engine {

bool isPlainFileName(std::string_view name) {
  // Two dots are refused anywhere, so "a..b" fails as well as "..".
  return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

bool isDocumentName(std::string_view name) {
  const std::size_t slash = name.find('/');
  if (slash == std::string_view::npos) return isPlainFileName(name);
  // The second part may not contain a slash, so "a/b" passes and "a/b/c" does not.
  return isPlainFileName(name.substr(0, slash)) && isPlainFileName(name.substr(slash + 1));
}

std::optional<std::string> Files::readDocument(std::string_view name) const {
  DocumentRead found = read(name);
  if (found.outcome != DocumentRead::Outcome::read) return std::nullopt;
  return std::move(found.bytes);
}

}  // namespace engine
