#include <cstdio>
#include <string>

#include "engine/Files.h"

namespace engine {

DocumentRead MemoryFiles::read(std::string_view name) const {
  if (unreadable_.contains(name))
    return {.outcome = DocumentRead::Outcome::unreadable, .problem = "Input/output error"};
  auto it = documents_.find(name);
  if (it == documents_.end()) return {};
  return {.outcome = DocumentRead::Outcome::read, .bytes = it->second};
}

bool MemoryFiles::writeDocument(std::string_view name, std::string_view bytes) {
  const std::string nameText(name);
  if (!isPlainFileName(name)) {
    std::fprintf(stderr, "could not save %s: the name is not a plain file name\n",
                 nameText.c_str());
    return false;
  }
  if (failNextWrite_) {
    failNextWrite_ = false;
    std::fprintf(stderr, "could not save %s: the write failed\n", nameText.c_str());
    return false;
  }
  documents_[nameText] = std::string(bytes);
  return true;
}

}  // namespace engine
