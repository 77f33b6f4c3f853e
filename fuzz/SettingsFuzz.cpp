// The settings reader: any text leaves settings the game can start with, and no error of
// the JSON reader escapes.
#include "FuzzCheck.h"
#include "core/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Settings settings;
  engine::applySettingsText(fuzz::text(data, size), "settings.json", settings);
  fuzz::check(settings.windowWidth > 0 && settings.windowWidth <= 100000 &&
                  settings.windowHeight > 0 && settings.windowHeight <= 100000,
              "a window size out of range was taken");
  return 0;
}
