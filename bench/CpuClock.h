// CpuClock: the process's CPU time beside the wall time, so that a figure
// taken on a loaded machine can be read against the CPU the program got.
#pragma once

#include <time.h>

#include <chrono>

namespace bench {

/// Seconds of CPU time the whole process has used, all threads together.
[[nodiscard]] inline double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

[[nodiscard]] inline double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Wall and CPU time from its making.
class Stopwatch {
 public:
  [[nodiscard]] double wall() const { return wallSeconds() - wall_; }
  [[nodiscard]] double cpu() const { return cpuSeconds() - cpu_; }

 private:
  double wall_ = wallSeconds();
  double cpu_ = cpuSeconds();
};

}  // namespace bench
