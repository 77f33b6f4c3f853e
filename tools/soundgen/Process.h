// Runs the outside programs the generator needs (the speech synthesiser, the MP3
// encoder) from an argument vector, never through a shell.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

/// Runs argv[0] (an absolute path) with the given arguments and waits for it; throws
/// std::runtime_error when it cannot start or does not exit with status 0.
void runProgram(const std::vector<std::string>& argv);

}  // namespace soundgen
