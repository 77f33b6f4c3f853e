/*
 * Names and writes the copy of a damaged document and words the console messages about it.
 * keepDamagedCopy() has to run before the original is replaced, because its result tells the
 * caller whether that may go ahead.
 */
#include "QuarnelLib/KeptDocuments.h"

namespace game {

std::string damagedCopyName(std::string_view name) {
  return std::string(name) + ".damaged";
}

void sayLeftUnread(const Printer& printer, std::string_view name, std::string_view problem,
                   std::string_view whatStaysUnsaved) {
  printer.console(std::string(name) + " cannot be read (" + std::string(problem) +
                  "); it is left as it is, and " + std::string(whatStaysUnsaved) + " in this run.");
}

bool keepDamagedCopy(engine::Files& files, const Printer& printer, std::string_view name,
                     std::string_view bytes) {
  const std::string file(name);
  const std::string copy = damagedCopyName(name);
  // The copy is made from the caller's bytes, not by reading the document again, so they must be
  // the content as it was before any repair.
  if (!files.writeDocument(copy, bytes)) {
    printer.console("Not saving " + file + ": it is damaged and no copy of it could be kept.");
    return false;
  }
  printer.console(file + " was damaged; it is kept as it was in " + copy + ".");
  return true;
}

}  // namespace game
