/*
 * Turns a module name into a JSON file name inside the art folder, then reads or writes that
 * file's raw bytes without parsing them. Both directions build their path through the same name
 * check, and a refused name or a failed transfer ends in an ArtDataError.
 */
#include "engine/ArtData.h"

#include <fstream>

#include "engine/RegularFile.h"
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
  DocumentRead file = readRegularFile(path, maxArtFileBytes);
  switch (file.outcome) {
    case DocumentRead::Outcome::read:
      // The bytes are a member of a local, which a plain return would copy, so the move is spelled
      // out.
      return std::move(file.bytes);
    case DocumentRead::Outcome::missing:
      throw ArtDataError(path.string() + ": cannot be read (there is no such file)");
    case DocumentRead::Outcome::unreadable:
      break;
  }
  throw ArtDataError(path.string() + ": cannot be read (" + file.problem + ")");
}

void writeArtFile(const std::filesystem::path& folder, std::string_view moduleName,
                  std::string_view bytes) {
  auto path = folder / artFileName(moduleName);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing first brings buffered write errors into the stream state that is tested next.
  out.flush();
  if (!out) throw ArtDataError(path.string() + ": cannot be written");
}

}  // namespace engine
