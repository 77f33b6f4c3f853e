// Help: the library's own help texts, written to the console in every run environment.
#pragma once

#include <optional>
#include <string_view>

#include "QuarnelLib/Printer.h"

namespace game {

/// With a known feature its syntax; with an unknown one the names of every entry; with
/// none a note on how to ask.
void help(const Printer& printer, std::optional<std::string_view> feature = std::nullopt);

void listFeatures(const Printer& printer);

}  // namespace game
