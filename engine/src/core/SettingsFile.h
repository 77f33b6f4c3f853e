// SettingsFile: the text of "settings.json" applied to the settings.
//
// What loadSettings() does with the file once it has read it: a text that
// does not parse is reported with the path, line and column, and the
// defaults stand; an unknown setting or one of the wrong type is reported by
// name and ignored. Messages go to the log and never quote the text.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/Settings.h"

namespace engine {

void applySettingsText(std::string_view text, const std::filesystem::path& path, Settings& settings,
                       const Log& log = Log{});

}  // namespace engine
