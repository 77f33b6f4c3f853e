// ResourceName: the one rule for naming a file of the resource folder.
//
// Textures, sounds, art data modules and the settings file are all named
// by a path relative to the resource folder, its parts joined by "/":
// "png_a.png", "splash/mp3_tavorinDing.mp3", "spritesAnimations@2.json".
// Such a name cannot leave the folder: it is not empty, does not start with
// "/", holds no empty part ("a//b", "a/"), no "." or ".." part, no "\" and
// no NUL byte. The documents folder has a rule of its own (Files.h).
#pragma once

#include <string_view>

namespace engine {

/// True for a name that the rule above accepts.
[[nodiscard]] bool isResourceName(std::string_view name);

}  // namespace engine
