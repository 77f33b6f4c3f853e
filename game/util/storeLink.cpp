#include "util/storeLink.h"

#include <algorithm>

#include "QuarnelLib/SystemBrowser.h"
#include "QuarnelLib/TextExtensions.h"

namespace game {

std::optional<std::string> webAddressHost(std::string_view url) {
  if (!isWebAddress(std::string(url))) return std::nullopt;
  const std::string text = lowered(url);
  std::string_view rest(text);
  rest.remove_prefix(rest.find("://") + 3);
  // A browser ends the authority at a backslash too, so it must end it here.
  rest = rest.substr(0, rest.find_first_of("/\\?#"));
  if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  if (rest.starts_with('[')) return std::nullopt;  // no store is reached by a literal address
  rest = rest.substr(0, rest.find(':'));
  if (rest.ends_with('.')) rest.remove_suffix(1);
  if (rest.empty()) return std::nullopt;
  return std::string(rest);
}

bool isStoreLink(std::string_view url, std::span<const std::string> storeHosts) {
  const auto host = webAddressHost(url);
  if (!host) return false;
  return std::any_of(storeHosts.begin(), storeHosts.end(), [&](const std::string& listed) {
    const std::string store = lowered(listed);
    if (store.empty()) return false;
    return *host == store || (host->size() > store.size() && host->ends_with(store) &&
                              (*host)[host->size() - store.size() - 1] == '.');
  });
}

}  // namespace game
