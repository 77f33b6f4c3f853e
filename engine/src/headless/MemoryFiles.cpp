/*
 * Keeps documents in memory and can be set to fail a read or a write.
 */
#include <string>

#include "engine/Files.h"

namespace engine {

DocumentRead MemoryFiles::read(std::string_view name) const {
  // This comes before the lookup, so a name marked unreadable fails even when its document is
  // stored.
  if (unreadable_.contains(name))
    return {.outcome = DocumentRead::Outcome::unreadable, .problem = "Input/output error"};
  auto it = documents_.find(name);
  if (it == documents_.end()) return {};
  return {.outcome = DocumentRead::Outcome::read, .bytes = it->second};
}

bool MemoryFiles::writeDocument(std::string_view name, std::string_view bytes) {
  const std::string nameText(name);
  if (!isDocumentName(name)) {
    log().write("could not save " + nameText + ": the name is not a document name");
    return false;
  }
  // Fails one write only; a name refused above does not use it up.
  if (failNextWrite_) {
    failNextWrite_ = false;
    log().write("could not save " + nameText + ": the write failed");
    return false;
  }
  documents_[nameText] = std::string(bytes);
  return true;
}

}  // namespace engine
