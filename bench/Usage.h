// Usage: every benchmark answers --help with its usage on the standard output.
#pragma once

#include <cstdio>
#include <string_view>

namespace bench {

/// Prints the usage when the arguments ask for help; true then, and the program ends.
[[nodiscard]] inline bool printedHelp(int argc, char** argv, std::string_view usage) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      std::fwrite(usage.data(), 1, usage.size(), stdout);
      return true;
    }
  }
  return false;
}

}  // namespace bench
