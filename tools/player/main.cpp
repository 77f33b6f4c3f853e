// The scripted player: plays the game headless on the fake clock for a number
// of simulated minutes and fails when an invariant breaks.
//   zumbrel-player [--seed S] [--minutes M]
#include <charconv>
#include <cstdio>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ScriptedPlayer.h"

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

player::ScriptedPlayer::Options parseArguments(int argc, char** argv) {
  player::ScriptedPlayer::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag != "--seed" && flag != "--minutes")
      throw std::runtime_error("unknown argument \"" + std::string(flag) +
                               "\"; use --seed S --minutes M");
    if (i + 1 >= argc) throw std::runtime_error(std::string(flag) + " needs a value");
    const std::string_view value = argv[++i];
    if (flag == "--seed")
      options.seed = parse<std::uint32_t>(flag, value);
    else
      options.minutes = parse<double>(flag, value);
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    player::ScriptedPlayer player(parseArguments(argc, argv));
    const auto failures = player.play(std::cout);
    for (const auto& failure : failures) std::cerr << "zumbrel-player: FAILED: " << failure << "\n";
    return failures.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "zumbrel-player: " << error.what() << "\n";
    return 2;
  }
}
