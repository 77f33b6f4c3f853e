// Usage: every benchmark answers --help with its usage on the standard output.
#pragma once

#include <cstdio>
#include <optional>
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

/// For a benchmark without arguments: the exit code when it was given any (0 after printing the
/// usage for --help, else 2 after printing it on the error output), nothing when it may run.
[[nodiscard]] inline std::optional<int> refusedArguments(int argc, char** argv,
                                                         std::string_view usage) {
  if (printedHelp(argc, argv, usage)) return 0;
  if (argc <= 1) return std::nullopt;
  std::fwrite(usage.data(), 1, usage.size(), stderr);
  return 2;
}

}  // namespace bench
