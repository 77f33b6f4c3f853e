// How loading the data file grows with its number of keys.
//
// Loads files of 1,000, 10,000 and 100,000 plain and nested keys into a registry that
// declared none of them (the worst case: every key is new) and prints the time of each and
// the cost per key relative to the smallest file; a linear load keeps that ratio near 1.
#include <cstdio>
#include <string>

#include "CpuClock.h"
#include "QuarnelLib/Printer.h"
#include "QuarnelLib/Registry.h"
#include "Usage.h"
#include "engine/Files.h"

namespace {

std::string dataFileOfKeys(int keys) {
  std::string text;
  for (int i = 0; i < keys; ++i)
    text += (i % 2 ? "key" + std::to_string(i)
                   : "table" + std::to_string(i % 97) + ":inner" + std::to_string(i)) +
            "=" + std::to_string(i) + "~";
  return text;
}

struct Took {
  double wallMs = 0;
  double cpuMs = 0;
};

Took load(int keys) {
  engine::MemoryFiles files;
  files.writeDocument("data.txt", dataFileOfKeys(keys));
  const game::Printer printer({.simulator = false});
  game::Registry registry(files, printer);
  const bench::Stopwatch stopwatch;
  if (!registry.Load()) std::fprintf(stderr, "the load failed\n");
  return {stopwatch.wall() * 1000, stopwatch.cpu() * 1000};
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto exitCode = bench::answerUsage(argc, argv,
                                               "Usage: bench_load\n"
                                               "Prints the wall and CPU time of loading data files "
                                               "of 1,000, 10,000 and 100,000 keys.\n"))
    return *exitCode;
  const double base = load(1000).wallMs / 1000;
  for (int keys : {1000, 10000, 100000}) {
    const Took took = load(keys);
    std::printf("%7d keys  %9.1f ms (CPU %9.1f ms)   per key x%.2f of 1,000 keys\n", keys,
                took.wallMs, took.cpuMs, took.wallMs / keys / base);
  }
  return 0;
}
