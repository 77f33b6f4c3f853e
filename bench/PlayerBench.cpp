// The scripted player as a measure of the whole game, headless on the fake
// clock: how many times faster than real time it plays without the render
// step, the busiest frame of a long run with it (update and render, against
// the 33 ms budget of a frame at 30 per second), and the peak resident
// memory over both; each speed also per second of CPU time, which a loaded
// machine cannot spoil.
//   bench_player [--seed S] [--minutes M]    (simulated minutes of each run; 60)
#include <sys/resource.h>

#include <charconv>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "CpuClock.h"
#include "ScriptedPlayer.h"
#include "Usage.h"

namespace {

constexpr double kFrameBudget = 1000.0 / 30;  // milliseconds

struct Played {
  double wallMs = 0;
  double cpuMs = 0;
  player::ScriptedPlayer::FrameTimes frames;
  double simulatedMs = 0;
  std::size_t failures = 0;
};

Played play(std::uint32_t seed, double minutes, bool render) {
  std::ostream discard(nullptr);
  player::ScriptedPlayer player({.seed = seed, .minutes = minutes, .render = render}, discard);
  const bench::Stopwatch stopwatch;
  const auto failures = player.play();
  return {stopwatch.wall() * 1000, stopwatch.cpu() * 1000, player.frameTimes(),
          player.simulatedMs(), failures.size()};
}

double peakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
  std::uint32_t seed = 1;
  double minutes = 60;
  if (const auto exitCode = bench::answerUsage(
          argc, argv,
          "Usage: bench_player [--seed S] [--minutes M]\n"
          "Plays the game headless for M simulated minutes (60 unless set), without and with\n"
          "the render step, and prints its speed (also per CPU second), its busiest frames and\n"
          "its peak memory.\n",
          {"--seed", "--minutes"}))
    return *exitCode;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const std::string_view value = argv[i + 1];
    if (flag == "--seed") std::from_chars(value.data(), value.data() + value.size(), seed);
    if (flag == "--minutes") std::from_chars(value.data(), value.data() + value.size(), minutes);
  }

  const Played bare = play(seed, minutes, false);
  std::printf(
      "without rendering: %.0f simulated s in %.2f wall s: %.0f x real time "
      "(frames alone %.0f x); %.0f simulated s per CPU second\n",
      bare.simulatedMs / 1000, bare.wallMs / 1000, bare.simulatedMs / bare.wallMs,
      bare.simulatedMs / bare.frames.totalMs, bare.simulatedMs / bare.cpuMs);

  const Played drawn = play(seed, minutes, true);
  const auto& frames = drawn.frames;
  std::printf(
      "with the render step: %.0f x real time, %.0f simulated s per CPU second, mean frame "
      "%.3f ms\n",
      drawn.simulatedMs / drawn.wallMs, drawn.simulatedMs / drawn.cpuMs,
      frames.totalMs / (drawn.simulatedMs / kFrameBudget));
  std::printf("busiest frame in a run: %.2f ms at %.1f s (%.0f %% of the %.1f ms budget)\n",
              frames.busiestInRunMs, frames.busiestInRunAt / 1000,
              100 * frames.busiestInRunMs / kFrameBudget, kFrameBudget);
  std::printf("busiest frame of all: %.2f ms at %.1f s (%.0f %% of the budget)\n", frames.busiestMs,
              frames.busiestAt / 1000, 100 * frames.busiestMs / kFrameBudget);
  std::printf("peak resident memory: %.1f MiB\n", peakResidentMiB());
  if (bare.failures + drawn.failures > 0)
    std::printf("the player found %zu failed invariants; run zumbrel-player to see them\n",
                bare.failures + drawn.failures);
  return 0;
}
