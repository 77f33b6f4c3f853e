#include "engine/Resources.h"

#include <algorithm>
#include <string>

namespace engine {

Resources::Resources(std::filesystem::path folder, Log log)
    : folder_(std::move(folder)), log_(std::move(log)) {}

std::optional<std::filesystem::path> Resources::resolve(std::string_view name) const {
  const std::filesystem::path relative{std::string(name)};
  const bool climbs = std::any_of(relative.begin(), relative.end(),
                                  [](const std::filesystem::path& part) { return part == ".."; });
  if (name.empty() || relative.is_absolute() || relative.has_root_path() || climbs ||
      name.find('\0') != std::string_view::npos) {
    log_.write("refused resource name '" + std::string(name) + "'");
    return std::nullopt;
  }
  return folder_ / relative;
}

}  // namespace engine
