#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "config.h"
#include "engine/CloseSignals.h"
#include "engine/Files.h"
#include "engine/FreedMemory.h"
#include "engine/Log.h"
#include "engine/SdlBackend.h"
#include "engine/Settings.h"

namespace {

// A view of a whole literal, so data() ends in a null and can go straight to fputs.
constexpr std::string_view usage =
    "Usage: zumbrel [FLAG]...\n"
    "Plays Zumbrel in a window, or without one with --headless.\n"
    "\n"
    "  --headless          run on the engine's own clock, with no window and no sound\n"
    "  --frames N          stop after N frames, saving as closing the window does\n"
    "  --screenshot FILE   write frame N of --frames N as a PNG picture\n"
    "  --window WxH        open a window of W by H pixels (480x720 unless set)\n"
    "  --simulator         behave as the simulator: console output and its stand-ins\n"
    "  --documents DIR     keep the saves in DIR (also ZUMBREL_DOCUMENTS)\n"
    "  --resources DIR     read the art and sounds from DIR (also ZUMBREL_RESOURCES)\n"
    "  --seed N            fix the random numbers, N from 0 to 4294967295\n"
    "  --help              print this and exit\n"
    "  --version           print the version and exit\n";

struct Arguments {
  bool help = false;
  bool version = false;
  // Views into argv, whose text lasts for the whole run, so nothing is copied.
  std::vector<std::string_view> engine;
  std::optional<std::filesystem::path> screenshot;  ///< written after the last frame
  std::optional<std::uint32_t> seed;                ///< fixes the game's random numbers
};

// The digits must fill the text from end to end. "42" gives 42; "42x" stops early, "-1" and an
// empty text do not parse, and "4294967296" overflows, so these four throw.
std::uint32_t parseSeed(std::string_view text) {
  std::uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::runtime_error("--seed needs a whole number from 0 to 4294967295");
  return seed;
}

/// Takes out the flags of this program; the rest are the engine's.
Arguments splitArguments(int argc, char** argv) {
  Arguments arguments;
  // Starts at 1 because argv[0] is the program itself. A value flag given twice keeps its last
  // value.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      arguments.help = true;
    } else if (argument == "--version") {
      arguments.version = true;
    } else if (argument == "--screenshot") {
      if (i + 1 >= argc) throw std::runtime_error("--screenshot needs a file name");
      // Stepping i past the value keeps it from being read as a flag. Whatever follows is taken,
      // so "--screenshot --help" names a file "--help".
      arguments.screenshot = std::filesystem::path(argv[++i]);
    } else if (argument == "--seed") {
      if (i + 1 >= argc) throw std::runtime_error("--seed needs a number");
      arguments.seed = parseSeed(argv[++i]);
    } else {
      arguments.engine.push_back(argument);
    }
  }
  return arguments;
}

/// The first "screenshot-N.png" not yet in the folder.
std::filesystem::path freeScreenshotName(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // Counts up from 1 and fills gaps: with numbers 1 and 3 present, the answer is screenshot-2.png.
  for (int n = 1;; ++n) {
    auto file = folder / ("screenshot-" + std::to_string(n) + ".png");
    if (!std::filesystem::exists(file)) return file;
  }
}

/// The player's saves live on disk in the documents folder, in every kind of run; what a
/// killed save left behind goes first.
engine::Backends withDocumentsOnDisk(engine::Backends backends, const engine::Settings& settings,
                                     const engine::Log& log) {
  auto files = std::make_unique<engine::DiskFiles>(settings.documentsFolder);
  // Must come before the move below, which leaves files null. A count of zero prints nothing.
  if (int removed = files->removeUnfinishedSaves())
    std::fprintf(stderr, "zumbrel: removed %d unfinished save(s) from %s\n", removed,
                 settings.documentsFolder.c_str());
  backends.files = std::move(files);
  backends.log = log;
  return backends;
}

int runHeadless(const engine::Settings& settings, int frames, const Arguments& arguments,
                const engine::Log& log, engine::CloseSignals& closeSignals) {
  const auto closeRequested = [&closeSignals] { return closeSignals.takeRequest(); };
  const auto& screenshot = arguments.screenshot;
  if (!screenshot) {
    game::App app(settings, withDocumentsOnDisk({}, settings, log), {.randomSeed = arguments.seed});
    closeSignals.acceptRequests();
    return app.runFrames(frames, closeRequested);
  }
  engine::SdlBackend backend({.window = false,
                              .width = settings.windowWidth,
                              .height = settings.windowHeight,
                              .content = game::config().content,
                              .log = log});
  game::App app(settings, withDocumentsOnDisk(backend.takeEngineBackends(), settings, log),
                {.randomSeed = arguments.seed});
  closeSignals.acceptRequests();
  const int exitCode = app.runFrames(frames, closeRequested);
  return backend.saveScreenshot(*screenshot) ? exitCode : 1;
}

int runWindowed(const engine::Settings& settings, int frames, const Arguments& arguments,
                const engine::Log& log, engine::CloseSignals& closeSignals) {
  const auto& screenshot = arguments.screenshot;
  engine::SdlBackend backend({.width = settings.windowWidth,
                              .height = settings.windowHeight,
                              .content = game::config().content,
                              .log = log});
  game::App app(settings, withDocumentsOnDisk(backend.takeEngineBackends(), settings, log),
                {.randomSeed = arguments.seed});
  backend.connectInput(app.engine().keys(), app.engine().systemEvents(), app.engine().touch());
  closeSignals.acceptRequests();
  app.start();
  for (int frame = 1; !backend.exitRequested(); ++frame) {
    if (closeSignals.takeRequest()) {
      app.engine().systemEvents().send("applicationExit");  // a signal ends as a close does
      return app.exitCode();
    }
    if (screenshot && frame == frames) backend.redrawNextFrame();  // the picture must be drawn
    app.stepFrame();
    if (backend.takeScreenshotRequest() && !settings.documentsFolder.empty())
      backend.saveScreenshot(freeScreenshotName(settings.documentsFolder));
    if (frames > 0 && frame == frames) {
      const bool saved = !screenshot || backend.saveScreenshot(*screenshot);
      backend.present();
      app.engine().systemEvents().send("applicationExit");  // a counted run ends as a close does
      return saved ? app.exitCode() : 1;
    }
    backend.present();
    backend.waitForNextFrame();
  }
  return app.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
  engine::returnFreedMemoryToTheSystem();
  // Before any thread starts, so that every one inherits it; until the game is built, a close
  // signal ends the process wherever the start-up waits.
  engine::CloseSignals closeSignals;
  // Past a file size limit (ulimit -f) a write then fails as on a full disk, and the save says
  // so, instead of the signal ending the game unsaved and without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    const Arguments arguments = splitArguments(argc, argv);
    if (arguments.help || arguments.version) {
      std::fputs(arguments.help ? usage.data() : "zumbrel " ZUMBREL_VERSION "\n", stdout);
      return 0;
    }
    const engine::CommandLine line = engine::parseCommandLine(arguments.engine);
    const engine::Log log;  // every engine message, from the settings on; the App routes it
    const engine::Settings settings =
        engine::loadSettings({.commandLine = line,
                              .environment = engine::processEnvironment(),
                              .executableFolder = engine::executableFolder(argv[0]),
                              .log = log});
    if (arguments.screenshot && line.frames == 0)
      throw std::runtime_error("--screenshot needs --frames N: the frame to write");
    if (line.headless) return runHeadless(settings, line.frames, arguments, log, closeSignals);
    return runWindowed(settings, line.frames, arguments, log, closeSignals);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zumbrel: %s\n", error.what());
    return 2;
  }
}
