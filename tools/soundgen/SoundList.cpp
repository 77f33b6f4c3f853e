/*
 * Reads the list line by line, checks each entry's kind, path and uniqueness, and returns the
 * entries in file order. The first bad line throws, so a caller gets the full list or none.
 */
#include "SoundList.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace soundgen {

namespace {

// Judges the text of the path without touching the disk, so "a/../b" is refused although it would
// resolve inside.
bool staysInside(const std::string& name) {
  const std::filesystem::path path(name);
  if (name.empty() || path.is_absolute()) return false;
  for (const auto& part : path) {
    if (part == ".." || part == ".") return false;
  }
  return true;
}

}  // namespace

std::vector<SoundEntry> readSoundList(const std::filesystem::path& path) {
  static const std::map<std::string, SoundKind> kinds = {{"music", SoundKind::music},
                                                         {"loop", SoundKind::loop},
                                                         {"effect", SoundKind::effect},
                                                         {"voice", SoundKind::voice}};
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read sound list " + path.string());
  std::vector<SoundEntry> entries;
  std::set<std::string> seen;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    // Only a '#' in the first column marks a comment; a line of spaces is not empty and fails as
    // an unknown kind.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind, name, extra;
    fields >> kind >> name;
    const auto found = kinds.find(kind);
    const std::string where = path.string() + ":" + std::to_string(number);
    // A third field is an error, so names cannot contain spaces. A missing name stays empty and is
    // refused by the next check.
    if (found == kinds.end() || (fields >> extra))
      throw std::runtime_error(where + ": expected KIND NAME");
    if (!staysInside(name)) throw std::runtime_error(where + ": name outside the resource folder");
    if (!seen.insert(name).second) throw std::runtime_error(where + ": " + name + " listed twice");
    entries.push_back({found->second, name});
  }
  return entries;
}

}  // namespace soundgen
