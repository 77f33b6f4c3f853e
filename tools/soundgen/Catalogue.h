// Which code makes which of the game's sound files, for every file that is synthesised
// rather than spoken.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Audio.h"

namespace soundgen {

using Synthesiser = std::function<Audio()>;

/// Keyed by the file's path relative to the resource folder.
std::map<std::string, Synthesiser> synthesisedSounds();

}  // namespace soundgen
