#include "engine/ArtData.h"

#include <fstream>
#include <sstream>

#include "engine/ResourceName.h"

namespace engine {

std::string artFileName(std::string_view moduleName) {
  if (!isResourceName(moduleName))
    throw ArtDataError("art module name \"" + std::string(moduleName) +
                       "\" is not a name inside the resource folder");
  return std::string(moduleName) + ".json";
}

std::string readArtFile(const std::filesystem::path& folder, std::string_view moduleName) {
  auto path = folder / artFileName(moduleName);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  if (!in || in.bad()) throw ArtDataError(path.string() + ": cannot be read");
  return std::move(bytes).str();
}

void writeArtFile(const std::filesystem::path& folder, std::string_view moduleName,
                  std::string_view bytes) {
  auto path = folder / artFileName(moduleName);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) throw ArtDataError(path.string() + ": cannot be written");
}

}  // namespace engine
