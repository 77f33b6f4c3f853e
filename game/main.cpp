#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "App.h"

int main(int argc, char** argv) {
  game::RunOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      options.frames = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "zumbrel: unknown argument '%s'\n", argv[i]);
      return 2;
    }
  }
  game::App app;
  return app.run(options);
}
