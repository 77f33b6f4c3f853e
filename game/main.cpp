#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "App.h"
#include "engine/Files.h"
#include "engine/Settings.h"

int main(int argc, char** argv) {
  try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const engine::CommandLine line = engine::parseCommandLine(arguments);
    if (!line.headless) {
      std::fprintf(stderr, "zumbrel: this build runs only with --headless\n");
      return 2;
    }
    engine::Settings settings =
        engine::loadSettings({.commandLine = line,
                              .environment = engine::processEnvironment(),
                              .executableFolder = engine::executableFolder(argv[0])});
    auto documents = std::make_unique<engine::DiskFiles>(settings.documentsFolder);
    game::App app(std::move(settings), {.files = std::move(documents)});
    return app.runFrames(line.frames);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zumbrel: %s\n", error.what());
    return 2;
  }
}
