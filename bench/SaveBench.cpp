// The cost of saving the full data file, against a bare atomic write of the same bytes.
//
// Both write into one fresh folder on disk: Save (encoding the game's persisted variables,
// then the documents folder's atomic write) and a bare temporary-file write, fsync and
// rename. The two alternate, sample by sample, so that drift of the disk hits both alike.
// Prints p50 and p99 of each and their ratios.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CpuClock.h"
#include "EntryModule.h"
#include "QuarnelLib/DataFile.h"
#include "QuarnelLib/Printer.h"
#include "QuarnelLib/Registry.h"
#include "Usage.h"
#include "engine/Files.h"

namespace {

constexpr int warmUp = 50;
constexpr int samples = 2000;

using Clock = std::chrono::steady_clock;

/// The game's persisted variables as a player well into the game holds them.
engine::Table playedSave() {
  engine::Table save = game::EntryModule::persistedDefaults();
  save.set("coins", 987654);
  save.set("bestScore", 12345);
  save.set("bugsSquashed", 149);
  return save;
}

bool bareAtomicWrite(const std::filesystem::path& folder, const std::string& bytes) {
  const std::string temp = (folder / ".bare.tmp").string();
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  return ok && std::rename(temp.c_str(), (folder / "bare.txt").c_str()) == 0;
}

double microseconds(const std::function<bool()>& work) {
  const auto start = Clock::now();
  if (!work()) std::fprintf(stderr, "a write failed\n");
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[index];
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto exitCode = bench::answerUsage(
          argc, argv,
          "Usage: bench_save\n"
          "Prints p50 and p99 of saving the full data file against a bare atomic write, and the\n"
          "CPU time against the wall time.\n"))
    return *exitCode;
  std::string pattern =
      (std::filesystem::temp_directory_path() / "zumbrel-save-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::filesystem::path folder = pattern;

  engine::DiskFiles files(folder);
  const game::Printer printer({.simulator = false});
  game::Registry registry(files, printer);
  registry.Defaults(playedSave());
  const std::string bytes = game::encodeDataFile(registry.data());

  const std::function<bool()> save = [&] { return registry.Save(); };
  const std::function<bool()> bare = [&] { return bareAtomicWrite(folder, bytes); };
  for (int i = 0; i < warmUp; ++i) {
    microseconds(save);
    microseconds(bare);
  }
  std::vector<double> saveTimes, bareTimes;
  const bench::Stopwatch stopwatch;
  for (int i = 0; i < samples; ++i) {
    saveTimes.push_back(microseconds(save));
    bareTimes.push_back(microseconds(bare));
  }

  const double saveP50 = percentile(saveTimes, 0.50), saveP99 = percentile(saveTimes, 0.99);
  const double bareP50 = percentile(bareTimes, 0.50), bareP99 = percentile(bareTimes, 0.99);
  std::printf("data file of %zu bytes, %d samples each, folder %s\n", bytes.size(), samples,
              folder.c_str());
  std::printf("Save            p50 %9.1f us   p99 %9.1f us\n", saveP50, saveP99);
  std::printf("write + rename  p50 %9.1f us   p99 %9.1f us\n", bareP50, bareP99);
  std::printf("Save / bare     p50 %9.2f      p99 %9.2f\n", saveP50 / bareP50, saveP99 / bareP99);
  std::printf("CPU time %.2f s in %.2f s of wall time\n", stopwatch.cpu(), stopwatch.wall());

  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
