// soundgen: makes the game's sound effects, music and voice lines at build time.
//
//   soundgen --list assets/sounds.txt --voices assets/voices/lines.txt --out RES_DIR
//            --work WORK_DIR --espeak /usr/bin/espeak-ng --espeak-data DATA_DIR
//            --lame /usr/bin/lame [--jobs N]
#include <chrono>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <thread>

#include "Generation.h"

namespace {

// Collects the arguments as flag/value pairs in a map, then builds the options from it; a missing
// required flag throws, and main turns that into an error exit.
soundgen::GenerationOptions parseArguments(int argc, char** argv) {
  std::map<std::string, std::string> values;
  for (int i = 1; i < argc; i += 2) {
    const std::string flag = argv[i];
    // Arguments are taken two at a time, so a flag in last place has no value and ends in the
    // usage error, as does a word without dashes where a flag is due.
    if (flag.rfind("--", 0) != 0 || i + 1 >= argc)
      throw std::runtime_error(
          "usage: soundgen --list F --voices F --out D --work D --espeak P --espeak-data D "
          "--lame P [--jobs N]");
    // "--jobs 4" is stored as "jobs" -> "4"; if a flag is repeated, the last value wins.
    values[flag.substr(2)] = argv[i + 1];
  }
  const auto required = [&](const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end()) throw std::runtime_error("soundgen: missing --" + key);
    return found->second;
  };
  // hardware_concurrency() may return 0 when the count is unknown, hence the floor of 1. Without
  // --jobs, 4 cores give 4 jobs and 16 give 8.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return {.soundList = required("list"),
          .voiceLines = required("voices"),
          .outDir = required("out"),
          .workDir = required("work"),
          .espeak = required("espeak"),
          .espeakData = required("espeak-data"),
          .lame = required("lame"),
          .jobs = values.contains("jobs") ? static_cast<unsigned>(std::stoul(values["jobs"]))
                                          : std::min(cores, 8u)};
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto start = std::chrono::steady_clock::now();
    soundgen::generateSounds(parseArguments(argc, argv));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::cout << "soundgen: done in " << ms.count() << " ms\n";
    return 0;
  } catch (const std::exception& e) {
    // Argument errors and generation failures both end here, and the non-zero exit status tells
    // the calling build that the run failed.
    std::cerr << e.what() << '\n';
    return 1;
  }
}
