// artgen: draws every picture of the game and writes the sheets, their data, the timelines and
// the loose images into a resource folder.
//
//   artgen --assets DIR --out DIR [--check] [--preview DIR]
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "FontCaches.h"
#include "Generator.h"

namespace {

struct Arguments {
  // An empty path means the flag was not given.
  std::filesystem::path assets, out, preview;
  bool check = false;
};

Arguments parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // Takes the word after the flag and moves i past it, so the loop does not read the folder as a
    // flag.
    auto value = [&]() -> std::filesystem::path {
      if (i + 1 >= argc) throw std::runtime_error(std::string(flag) + " needs a folder");
      return argv[++i];
    };
    if (flag == "--assets")
      arguments.assets = value();
    else if (flag == "--out")
      arguments.out = value();
    else if (flag == "--preview")
      arguments.preview = value();
    else if (flag == "--check")
      arguments.check = true;
    else
      throw std::runtime_error("unknown argument " + std::string(flag));
  }
  // Only --out is required here. The usage text travels as an exception, so main prints it and
  // returns 1.
  if (arguments.out.empty())
    throw std::runtime_error("usage: artgen --assets DIR --out DIR [--check] [--preview DIR]");
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  // Made outside the try block, so it is destroyed after the generator, also when an exception
  // ends the work.
  const artgen::ReleaseFontCaches releaseFontCaches;
  try {
    const Arguments arguments = parse(argc, argv);
    // With --check but no --assets nothing is drawn; only what already lies in the output folder
    // is judged.
    if (arguments.check && arguments.assets.empty()) {
      return artgen::checkOutput(arguments.out) ? 0 : 1;
    }
    const auto start = std::chrono::steady_clock::now();
    artgen::Generator generator(arguments.assets);
    generator.writeAll(arguments.out);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("artgen: wrote %s in %lld ms\n", arguments.out.c_str(),
                static_cast<long long>(elapsed.count()));
    // The previews are given the output folder, so they come after writeAll; the time printed
    // above leaves them out.
    if (!arguments.preview.empty()) artgen::writePreviews(arguments.out, arguments.preview);
    if (arguments.check) return artgen::checkOutput(arguments.out) ? 0 : 1;
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "artgen: %s\n", error.what());
    return 1;
  }
}
