// Platform: which platform the build behaves as, from the engine's platform
// name, and the build flags that pick the Nook and Amazon store variants.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct Platform {
  std::string name;  ///< the engine's platform name in lower case
  bool android = false;
  bool ios = false;
  bool win = false;
  bool mac = false;

  /// "android", "iphone os", "win" and "mac os x" set their flag; other names none.
  [[nodiscard]] static Platform fromName(std::string_view engineName);
};

/// NOOK and AMAZON: both false in the desktop build.
struct BuildFlags {
  bool nook = false;
  bool amazon = false;
};

/// The name followed by the Android suffix on Android and the Mac, by the iOS suffix
/// elsewhere. Throws std::runtime_error naming the missing suffix when one is missing.
[[nodiscard]] std::string crossPlatformFilename(const Platform& platform, std::string_view name,
                                                std::optional<std::string_view> iosSuffix,
                                                std::optional<std::string_view> androidSuffix);

}  // namespace game
