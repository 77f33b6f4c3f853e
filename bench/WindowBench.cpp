// The real game in a window as a player meets it: from launch through the
// splash to the title at rest, then played by the scripted player (taps,
// runs, deaths, the store) at the wall clock's pace, every frame drawn by the
// SDL renderer in the window and presented. Where there is no display, under
// Xvfb:
//   xvfb-run -s "-screen 0 1280x1600x24" build/release/bench/bench_window
//       [--window WxH] [--minutes M] [--seed S]          (480x720, 10 minutes, seed 1)
//
// The sounds play through SDL's mixer as in the game (SDL_AUDIODRIVER=dummy
// where there is no sound card). Prints the time from launch to the first frame; the frame times
// (the work of a frame: update, render and present, not the wait for the next) as p50, p99 and max,
// on the title and in runs; the longest frame; the heap allocations of the frames in runs; the
// render of a run frame with the health-bar mask against the same frame without it; the process's
// CPU time against the wall time; the resident memory each minute and its peak, and the peak of a
// bare SDL window (a renderer of the same size drawing one blended picture, as a hello window
// draws its greeting) run alongside in a child process.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "CpuClock.h"
#include "HeapCounter.h"
#include "LiveCounts.h"
#include "ScriptedPlayer.h"
#include "SdlAudioDevice.h"
#include "SdlRenderer.h"
#include "SdlVideo.h"
#include "Usage.h"
#include "config.h"
#include "engine/DrawList.h"
#include "engine/FreedMemory.h"
#include "engine/Renderer.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: bench_window [--window WxH] [--minutes M] [--seed S]\n"
    "Plays the game in a window (480x720 unless set) for M minutes at the wall clock's pace\n"
    "(10 unless set) and prints its frame times, heap allocations, the cost of the health-bar\n"
    "mask and its memory beside a bare SDL window's. Without a display or sound card:\n"
    "  SDL_AUDIODRIVER=dummy xvfb-run -s \"-screen 0 1280x1600x24\" bench_window ...\n";

struct Arguments {
  int width = 480;
  int height = 720;
  double minutes = 10;
  std::uint32_t seed = 1;
};

template <typename T>
bool parse(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool parseArguments(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) return false;
    const std::string_view value = argv[i + 1];
    bool parsed = false;
    if (flag == "--window") {
      const auto x = value.find('x');
      parsed = x != std::string_view::npos && parse(value.substr(0, x), arguments.width) &&
               parse(value.substr(x + 1), arguments.height) && arguments.width > 0 &&
               arguments.height > 0;
    } else if (flag == "--minutes") {
      parsed = parse(value, arguments.minutes) && arguments.minutes > 0;
    } else if (flag == "--seed") {
      parsed = parse(value, arguments.seed);
    }
    if (!parsed) return false;
  }
  return true;
}

double peakResidentMiB(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

/// A bare SDL window of the size given drawing one blended picture 30 times a second until the
/// process is told to end (SDL turns SIGTERM into a quit event). A window that only clears
/// would compile no drawing at all, which no program that shows anything is spared.
[[noreturn]] void runBareWindow(int width, int height) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        width, height, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  constexpr int side = 64;
  std::vector<Uint32> pixels(side * side, 0x80ffffffU);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  const SDL_Rect place{width / 4, height / 2, width / 2, side};
  for (bool quit = false; !quit;) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) quit = quit || event.type == SDL_QUIT;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, &place);
    SDL_RenderPresent(renderer);
    SDL_Delay(33);
  }
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  std::_Exit(0);
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

/// Draws the App's frames in the window and remembers the last list, for the mask's cost.
class WindowRenderer final : public engine::Renderer {
 public:
  explicit WindowRenderer(engine::sdl::SdlVideo& video) : video_(video), renderer_(video) {}

  void render(const engine::DrawList& list) override {
    last_ = &list;
    renderer_.render(list);
  }
  void prepare(const engine::Texture& texture) override { renderer_.prepare(texture); }

  /// Renders the last list without its masks, then with them, each to its end; answers the
  /// two times in milliseconds, or nothing when the list has no mask.
  std::optional<std::pair<double, double>> timeMaskedAndUnmasked() {
    if (last_ == nullptr || last_->masks.empty()) return std::nullopt;
    unmasked_.vertices.assign(last_->vertices.begin(), last_->vertices.end());
    unmasked_.indices.assign(last_->indices.begin(), last_->indices.end());
    unmasked_.commands.assign(last_->commands.begin(), last_->commands.end());
    unmasked_.masks.clear();
    for (engine::DrawCommand& command : unmasked_.commands) command.mask = -1;
    const double without = timed(unmasked_);
    const double with = timed(*last_);
    return std::pair{with, without};
  }

 private:
  double timed(const engine::DrawList& list) {
    const auto start = std::chrono::steady_clock::now();
    renderer_.render(list);
    Uint32 pixel = 0;  // reading a pixel back waits for the renderer to finish
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(video_.renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return millisecondsSince(start);
  }

  engine::sdl::SdlVideo& video_;
  engine::sdl::SdlRenderer renderer_;
  const engine::DrawList* last_ = nullptr;
  engine::DrawList unmasked_;
};

/// Times every frame, presents it, and keeps the figures.
class Measures final : public player::FrameWatch {
 public:
  Measures(engine::sdl::SdlVideo& video, WindowRenderer& renderer,
           std::chrono::steady_clock::time_point launch)
      : video_(video), renderer_(renderer), launch_(launch) {
    constexpr std::size_t kFramesOfAnHour = 30 * 3600;
    titleMs_.reserve(kFramesOfAnHour);
    runMs_.reserve(kFramesOfAnHour);
    runAllocations_.reserve(kFramesOfAnHour);
    maskedMs_.reserve(kFramesOfAnHour);
    unmaskedMs_.reserve(kFramesOfAnHour);
  }

  void frameStarts() override {
    allocationsBefore_ = bench::heapAllocations();
    start_ = std::chrono::steady_clock::now();
  }

  void frameEnded(bool inRun) override {
    video_.present();
    SDL_PumpEvents();  // the window's own events; nobody reads them
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const double took = millisecondsSince(start_);
    const auto allocations = static_cast<double>(bench::heapAllocations() - allocationsBefore_);
    if (firstFrameMs_ < 0) firstFrameMs_ = millisecondsSince(launch_);
    (inRun ? runMs_ : titleMs_).push_back(took);
    if (took > longestMs_) {
      longestMs_ = took;
      longestAt_ = millisecondsSince(launch_) / 1000;
      longestInRun_ = inRun;
    }
    if (inRun) {
      runAllocations_.push_back(allocations);
      // Every third run frame, after its own time was taken, so the frame times stay clean.
      if (++runFrames_ % 3 == 0)
        if (const auto times = renderer_.timeMaskedAndUnmasked()) {
          maskedMs_.push_back(times->first);
          unmaskedMs_.push_back(times->second);
        }
    }
    const double minute = millisecondsSince(launch_) / 60000;
    if (minute >= static_cast<double>(residentByMinute_.size()))
      residentByMinute_.push_back(static_cast<double>(player::residentKiB()) / 1024);
  }

  void report() const {
    std::vector<double> all = titleMs_;
    all.insert(all.end(), runMs_.begin(), runMs_.end());
    std::printf("launch to the first frame: %.0f ms\n", firstFrameMs_);
    std::printf("frames: %zu on the title and between runs, %zu in runs\n", titleMs_.size(),
                runMs_.size());
    std::printf("frame time ms        p50     p99     max\n");
    const auto row = [](const char* name, const std::vector<double>& times) {
      std::printf("  %-14s %7.2f %7.2f %7.1f\n", name, percentile(times, 0.5),
                  percentile(times, 0.99), percentile(times, 1));
    };
    row("all", all);
    row("title", titleMs_);
    row("runs", runMs_);
    std::printf("longest frame: %.1f ms at %.1f s (%s)\n", longestMs_, longestAt_,
                longestInRun_ ? "in a run" : "title");
    const auto steady =
        static_cast<std::size_t>(std::count(runAllocations_.begin(), runAllocations_.end(), 0.0));
    std::printf(
        "heap allocations per run frame: median %.0f, p90 %.0f, max %.0f; %.1f %% of run frames "
        "allocate nothing\n",
        percentile(runAllocations_, 0.5), percentile(runAllocations_, 0.9),
        percentile(runAllocations_, 1),
        runAllocations_.empty()
            ? 0.0
            : 100.0 * static_cast<double>(steady) / static_cast<double>(runAllocations_.size()));
    const double masked = percentile(maskedMs_, 0.5);
    const double unmasked = percentile(unmaskedMs_, 0.5);
    std::printf(
        "a run frame's render with the health-bar mask: median %.3f ms, without it %.3f ms: "
        "%.2f x (%zu frames)\n",
        masked, unmasked, unmasked > 0 ? masked / unmasked : 0.0, maskedMs_.size());
    std::printf("resident memory by minute, MiB:");
    for (const double mib : residentByMinute_) std::printf(" %.0f", mib);
    std::printf("\n");
  }

 private:
  engine::sdl::SdlVideo& video_;
  WindowRenderer& renderer_;
  std::chrono::steady_clock::time_point launch_;
  std::chrono::steady_clock::time_point start_;
  std::uint64_t allocationsBefore_ = 0;
  double firstFrameMs_ = -1;
  std::vector<double> titleMs_;
  std::vector<double> runMs_;
  std::vector<double> runAllocations_;
  std::vector<double> maskedMs_;
  std::vector<double> unmaskedMs_;
  std::vector<double> residentByMinute_;
  std::uint64_t runFrames_ = 0;
  double longestMs_ = 0;
  double longestAt_ = 0;
  bool longestInRun_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const auto launch = std::chrono::steady_clock::now();
  engine::returnFreedMemoryToTheSystem();  // as the game's own start does
  const bench::Stopwatch stopwatch;
  Arguments arguments;
  if (const auto exitCode =
          bench::answerUsage(argc, argv, kUsage, {"--window", "--minutes", "--seed"}))
    return *exitCode;
  if (!parseArguments(argc, argv, arguments)) {
    std::fputs(kUsage.data(), stderr);
    return 2;
  }

  // The bare window runs in a child made before SDL starts here.
  const pid_t bare = fork();
  if (bare == 0) runBareWindow(arguments.width, arguments.height);

  double playedMinutes = 0;
  {
    engine::sdl::SdlVideo video(
        engine::sdl::WindowOptions{.width = arguments.width,
                                   .height = arguments.height,
                                   .content = engine::sdl::contentSizeOf(game::config().content)});
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(video.renderer(), &info);
    std::printf("window %d x %d, renderer %s, %.1f minutes at the wall clock's pace, seed %u\n",
                arguments.width, arguments.height, info.name, arguments.minutes, arguments.seed);
    std::fflush(stdout);
    WindowRenderer renderer(video);
    Measures measures(video, renderer, launch);
    std::ostream discard(nullptr);
    player::ScriptedPlayer player(
        {.seed = arguments.seed,
         .minutes = arguments.minutes,
         .speed = 1,
         .renderer = &renderer,
         .contentScale = 1.0 / video.outputLetterbox().scale,
         .watch = &measures,
         .makeAudioDevice = [] { return std::make_unique<engine::sdl::SdlAudioDevice>(); }},
        discard);
    const auto failures = player.play();
    playedMinutes = player.simulatedMs() / 60000;
    measures.report();
    if (!failures.empty())
      std::printf("the player found %zu failed invariants; run zumbrel-player to see them\n",
                  failures.size());
  }
  std::printf("CPU time %.1f s in %.1f s of wall time over %.1f played minutes\n", stopwatch.cpu(),
              stopwatch.wall(), playedMinutes);

  double bareMiB = 0;
  if (bare > 0) {
    kill(bare, SIGTERM);
    int status = 0;
    rusage usage{};
    if (wait4(bare, &status, 0, &usage) == bare)
      bareMiB = static_cast<double>(usage.ru_maxrss) / 1024;
  }
  const double peak = peakResidentMiB(RUSAGE_SELF);
  std::printf("peak resident memory: %.1f MiB; a bare SDL window beside it: %.1f MiB (%.2f x)\n",
              peak, bareMiB, bareMiB > 0 ? peak / bareMiB : 0.0);
  return 0;
}
