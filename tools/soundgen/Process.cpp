/*
 * Starts a program with posix_spawn, handing on this process's environment, and blocks until it
 * ends. Failures to start, wait or finish with status 0 become exceptions.
 */
#include "Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace soundgen {

void runProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) throw std::runtime_error("runProgram: no program");
  // These pointers borrow argv's strings, and the list must end in a null pointer.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (spawned != 0) {
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(spawned));
  }
  int status = 0;
  // A signal can interrupt the wait, so EINTR means wait again.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for " + argv[0]);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(argv[0] + " failed on " + argv.back());
  }
}

}  // namespace soundgen
