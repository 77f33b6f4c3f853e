/*
 * Reduces the engine's platform name to at most one set flag and uses the flags to choose between
 * two file name suffixes.
 */
#include "QuarnelLib/Platform.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace game {

Platform Platform::fromName(std::string_view engineName) {
  Platform platform{.name = std::string(engineName)};
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(platform.name.begin(), platform.name.end(), platform.name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  platform.android = platform.name == "android";
  platform.ios = platform.name == "iphone os";
  platform.win = platform.name == "win";
  platform.mac = platform.name == "mac os x";
  return platform;
}

std::string crossPlatformFilename(const Platform& platform, std::string_view name,
                                  std::optional<std::string_view> iosSuffix,
                                  std::optional<std::string_view> androidSuffix) {
  // Tested first so that the message names both; the next check alone would report only iOS. Both
  // suffixes are required although only one is used.
  if (!iosSuffix && !androidSuffix)
    throw std::runtime_error("You must supply a suffix for both iOS and Android");
  if (!iosSuffix) throw std::runtime_error("You must supply a suffix for iOS");
  if (!androidSuffix) throw std::runtime_error("You must supply a suffix for Android");
  // Windows and unknown names take the iOS suffix too: on "win", "logo" with "-i" and "-a" gives
  // "logo-i".
  const bool useAndroid = platform.android || platform.mac;
  return std::string(name) + std::string(useAndroid ? *androidSuffix : *iosSuffix);
}

}  // namespace game
