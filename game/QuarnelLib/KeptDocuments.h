// KeptDocuments: how the library keeps a saved document it cannot use from harm.
//
// A document that is there but cannot be read is never written over in that
// run; one that reads but holds damage is first copied, as it was, to
// "<name>.damaged" by the write that replaces it. Both are said on the
// console, which every run environment shows.
#pragma once

#include <string>
#include <string_view>

#include "QuarnelLib/Printer.h"
#include "engine/Files.h"

namespace game {

/// "<name>.damaged": where a damaged document is kept as it was.
[[nodiscard]] std::string damagedCopyName(std::string_view name);

/// Says on the console that the document could not be read and is left as it is; what stays
/// unsaved names what the caller will not write in this run.
void sayLeftUnread(const Printer& printer, std::string_view name, std::string_view problem,
                   std::string_view whatStaysUnsaved);

/// Writes bytes to damagedCopyName(name) and says so. False, also said, when the copy could not
/// be written: the caller must then leave the document as it is.
[[nodiscard]] bool keepDamagedCopy(engine::Files& files, const Printer& printer,
                                   std::string_view name, std::string_view bytes);

}  // namespace game
