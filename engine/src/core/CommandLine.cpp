/*
 * Turns the command-line arguments into a CommandLine, walking them once from left to right. Flags
 * that take a value consume the next argument, and helpers check numbers and window sizes. An
 * unknown flag, a missing value or a malformed number throws std::runtime_error with a message
 * that names the flag.
 */
#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/Settings.h"

namespace engine {

namespace {

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12px" parses as 12 but stops early, so it is refused, as is a
  // number too large for int.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::pair<int, int> windowSize(std::string_view text) {
  const auto cross = text.find('x');
  auto width = wholeNumber(text.substr(0, cross));
  // Without an "x" there is no height. With a second one, as in "480x720x2", the height text is
  // "720x2", which wholeNumber() refuses.
  auto height =
      cross == std::string_view::npos ? std::nullopt : wholeNumber(text.substr(cross + 1));
  if (!width || !height || *width <= 0 || *height <= 0)
    throw std::runtime_error("--window needs WIDTHxHEIGHT, such as 480x720, not '" +
                             std::string(text) + "'");
  return {*width, *height};
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view flag = arguments[i];
    // Moves i past the value, so the loop does not read it as a flag; call it once per flag.
    auto value = [&]() -> std::string_view {
      if (i + 1 >= arguments.size())
        throw std::runtime_error("command-line flag " + std::string(flag) + " needs a value");
      return arguments[++i];
    };
    if (flag == "--headless") {
      line.headless = true;
    } else if (flag == "--simulator") {
      line.simulator = true;
    } else if (flag == "--frames") {
      const std::string_view text = value();
      auto frames = wholeNumber(text);
      if (!frames || *frames < 0)
        throw std::runtime_error("--frames needs a whole number of frames, not '" +
                                 std::string(text) + "'");
      line.frames = *frames;
    } else if (flag == "--window") {
      line.window = windowSize(value());
    } else if (flag == "--documents") {
      const std::string_view folder = value();
      if (folder.empty()) throw std::runtime_error("--documents needs a folder, not an empty name");
      line.documents = std::filesystem::path(std::string(folder));
    } else if (flag == "--resources") {
      line.resources = std::filesystem::path(std::string(value()));
    } else {
      throw std::runtime_error("unknown command-line flag: " + std::string(flag));
    }
  }
  return line;
}

}  // namespace engine
