// Usage: how a benchmark that reads its own flags answers --help and flags it does not take.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace bench {

/// Walks the flags of a benchmark whose flags each take one value (`valueFlags`). Prints the usage
/// and gives the exit code for --help (0, on standard output) or for anything else it does not
/// take (2, on standard error); empty when the benchmark should run.
inline std::optional<int> answerUsage(int argc, char** argv, std::string_view usage,
                                      std::initializer_list<std::string_view> valueFlags = {}) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help") {
      std::fwrite(usage.data(), 1, usage.size(), stdout);
      return 0;
    }
    bool known = false;
    for (const std::string_view valueFlag : valueFlags) known = known || flag == valueFlag;
    if (!known || ++i >= argc) {
      std::fwrite(usage.data(), 1, usage.size(), stderr);
      return 2;
    }
  }
  return std::nullopt;
}

}  // namespace bench
