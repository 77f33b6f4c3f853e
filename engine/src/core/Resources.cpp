/*
 * Turns resource names into paths under one folder, after isResourceName() has ruled out names
 * that would lead elsewhere. resolve() logs a refusal and does not look at the disk; contains()
 * refuses silently and does look.
 */
#include "engine/Resources.h"

#include <system_error>

#include "engine/ArtData.h"
#include "engine/ResourceName.h"

namespace engine {

Resources::Resources(std::filesystem::path folder, Log log)
    : folder_(std::move(folder)), log_(std::move(log)) {}

std::optional<std::filesystem::path> Resources::resolve(std::string_view name) const {
  if (!isResourceName(name)) {
    log_.write("refused resource name '" + std::string(name) + "'");
    return std::nullopt;
  }
  return folder_ / std::filesystem::path(std::string(name));
}

bool Resources::contains(std::string_view name) const {
  if (!isResourceName(name)) return false;
  // With an error code, a failed lookup gives false instead of an exception.
  std::error_code error;
  return std::filesystem::is_regular_file(folder_ / std::filesystem::path(std::string(name)),
                                          error);
}

std::string Resources::readArtModule(std::string_view moduleName) const {
  // artFileName() refuses, by the same rule, any name resolve() would.
  return readArtFile(folder_, moduleName);
}

}  // namespace engine
