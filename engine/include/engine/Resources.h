// Resources: the read-only folder where the generated art and sounds live.
//
// Resource names are relative paths such as "splash/mp3_tavorinDing.mp3"; an
// absolute name or one with a ".." part is refused, so no name can reach
// outside the folder. The folder is fixed when the Engine is made.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/Log.h"

namespace engine {

class Resources {
 public:
  explicit Resources(std::filesystem::path folder, Log log = {});

  /// The file's path inside the folder, or nullopt (with a logged reason) for a refused name.
  [[nodiscard]] std::optional<std::filesystem::path> resolve(std::string_view name) const;
  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  Log log_;
};

}  // namespace engine
