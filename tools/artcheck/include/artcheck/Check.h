// Check: verifies a folder of generated art data against the catalogue — the
// sequence sheets and frame-list sheets in all three resolutions with their
// textures, and every timeline with its relations, listed layers, pinned
// values and repeated modules.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "artcheck/Catalogue.h"

namespace artcheck {

/// One sentence per problem found; empty when the data keeps every rule. Never throws for bad
/// data: an unreadable or malformed file is itself a problem.
std::vector<std::string> checkArt(const std::filesystem::path& folder,
                                  const Catalogue& catalogue = gameCatalogue());

}  // namespace artcheck
