// The scripted player: plays the game headless on the fake clock for a number
// of simulated minutes and fails when an invariant breaks.
//   zumbrel-player [--seed S] [--minutes M] [--documents DIR] [--real-time | --speed X]
//   zumbrel-player --check-data DIR
// With --documents the data file lives in DIR and every save of it is told on
// the output ("saving COUNTS", then "saved COUNTS", with the file's five item
// counts); --real-time paces the frames at the wall clock's speed, --speed X
// at X times it. --check-data prints the COUNTS when DIR's data file is
// whole, else what is wrong with it, and fails.
#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "DataFileCheck.h"
#include "ScriptedPlayer.h"
#include "engine/Files.h"

namespace {

template <typename T>
T parse(std::string_view flag, std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0)
    throw std::runtime_error(std::string(flag) + " needs a number, not \"" + std::string(text) +
                             "\"");
  return value;
}

constexpr std::string_view usage =
    "Usage: zumbrel-player [--seed S] [--minutes M] [--documents DIR] [--real-time | --speed X]\n"
    "       zumbrel-player --check-data DIR\n"
    "Plays the game headless on the fake clock for M simulated minutes and fails when an\n"
    "invariant breaks.\n"
    "\n"
    "  --seed S          fix the random numbers\n"
    "  --minutes M       simulated minutes to play\n"
    "  --documents DIR   keep the data file in DIR and tell every save of it\n"
    "  --real-time       pace the frames at the wall clock's speed\n"
    "  --speed X         pace the frames at X times the wall clock's speed\n"
    "  --check-data DIR  print the coins of DIR's data file when it is whole, else fail\n"
    "  --help            print this and exit\n";

struct Arguments {
  bool help = false;
  player::ScriptedPlayer::Options play;
  std::string checkData;
};

Arguments parseArguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help") {
      arguments.help = true;
      continue;
    }
    if (flag == "--real-time") {
      arguments.play.speed = 1;
      continue;
    }
    if (flag != "--seed" && flag != "--minutes" && flag != "--documents" && flag != "--speed" &&
        flag != "--check-data")
      throw std::runtime_error("unknown argument \"" + std::string(flag) +
                               "\"; see zumbrel-player --help");
    if (i + 1 >= argc) throw std::runtime_error(std::string(flag) + " needs a value");
    const std::string_view value = argv[++i];
    if (flag == "--seed")
      arguments.play.seed = parse<std::uint32_t>(flag, value);
    else if (flag == "--minutes")
      arguments.play.minutes = parse<double>(flag, value);
    else if (flag == "--speed")
      arguments.play.speed = parse<double>(flag, value);
    else if (flag == "--documents")
      arguments.play.documents = value;
    else
      arguments.checkData = value;
  }
  return arguments;
}

int checkData(const std::string& folder) {
  const auto text = engine::DiskFiles(folder).readDocument("data.txt");
  if (!text) {
    std::cerr << "zumbrel-player: no readable data file in " << folder << "\n";
    return 1;
  }
  const auto faults = player::dataFileFaults(*text);
  for (const auto& fault : faults) std::cerr << "zumbrel-player: the data file: " << fault << "\n";
  if (!faults.empty()) return 1;
  std::cout << player::dataFileCounts(*text) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Arguments arguments = parseArguments(argc, argv);
    if (arguments.help) {
      std::cout << usage;
      return 0;
    }
    if (!arguments.checkData.empty()) return checkData(arguments.checkData);
    player::ScriptedPlayer player(arguments.play, std::cout);
    const auto failures = player.play();
    for (const auto& failure : failures) std::cerr << "zumbrel-player: FAILED: " << failure << "\n";
    return failures.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "zumbrel-player: " << error.what() << "\n";
    return 2;
  }
}
