// Resources: the read-only folder where the generated art, the sounds and the
// settings file live, and the one way into it.
//
// Every file of the folder (textures, sounds, art data modules, settings) is
// found through resolve(), under the name rule of ResourceName.h: a refused
// name is logged and never reaches the disk, so no name can leave the
// folder. The folder is fixed when the Engine is made.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace engine {

class Resources {
 public:
  explicit Resources(std::filesystem::path folder, Log log = {});

  /// The file's path inside the folder, or nullopt (with a logged reason) for a refused name.
  [[nodiscard]] std::optional<std::filesystem::path> resolve(std::string_view name) const;
  /// True when the name is accepted and names a regular file.
  [[nodiscard]] bool contains(std::string_view name) const;
  /// The whole text of an art data module ("spritesBg" reads "spritesBg.json"); throws
  /// ArtDataError for a refused name or a file that cannot be read.
  [[nodiscard]] std::string readArtModule(std::string_view moduleName) const;
  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  Log log_;
};

}  // namespace engine
