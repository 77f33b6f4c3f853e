// The cost of drawing a frame through our display list against a bare SDL
// loop that draws the same quads with SDL_RenderGeometry, on the same
// renderer in the same run, frame by frame in turn. Each frame moves every
// object, so our side rebuilds its draw list as the game would.
//
//   bench_render --software   SDL's software renderer on a 640 x 960 surface
//   bench_render --opengl     SDL's OpenGL renderer in a 640 x 960 window, e.g.
//       xvfb-run -s "-screen 0 1280x1024x24" build/release/bench/bench_render --opengl
//
// Prints, for 50, 200 and 1,000 objects, the median and 99th-percentile frame
// times of both sides and their ratio ours / bare, and the CPU time of the
// whole run against its wall time.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>
#include <string_view>
#include <vector>

#include "CpuClock.h"
#include "Letterbox.h"
#include "SdlRenderer.h"
#include "SdlVideo.h"
#include "engine/DrawList.h"
#include "engine/Group.h"
#include "engine/Image.h"
#include "engine/Stage.h"
#include "engine/Textures.h"

namespace {

// Times two ways of drawing the same set of turning, half-transparent quads and prints one table
// row per object count. One list of placements and one checker surface feed both scenes: the first
// keeps a tree of image objects and has a draw list built from it, the second works out the
// vertices itself and hands them to SDL in one call. Both share a single renderer and take the
// same frame number, so they draw equal angles. The video object must outlive both scenes, and the
// placements must too, since the scenes hold them by reference.
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr double kSpriteSize = 24;
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 400;

struct Placement {
  double x;
  double y;
  double rotation;
  double alpha;
};

/// Fixed pseudo-random placements, the same for both sides.
std::vector<Placement> placements(int count) {
  std::vector<Placement> result;
  std::uint32_t seed = 12345;
  // Steps the seed with unsigned arithmetic that wraps at 32 bits, then drops the low 8 bits and
  // divides the remaining 24 by 2^24, so the result is at least 0 and stays below 1.
  auto next = [&seed] {
    seed = seed * 1664525U + 1013904223U;
    return static_cast<double>(seed >> 8) / static_cast<double>(1U << 24);
  };
  for (int i = 0; i < count; ++i)
    result.push_back({next() * 320, next() * 480, next() * 360, 0.5 + next() * 0.5});
  return result;
}

std::shared_ptr<const engine::Texture> checkerTexture() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 48; y += 12)
    for (int x = 0; x < 48; x += 12) {
      const SDL_Rect cell{x, y, 12, 12};
      // Cells alternate by the parity of column plus row: (0, 0) gives 0 and is dark, (12, 0)
      // gives 1 and is light, (12, 12) gives 2 and is dark again.
      const bool dark = ((x + y) / 12) % 2 == 0;
      SDL_FillRect(surface, &cell,
                   SDL_MapRGBA(surface->format, dark ? 40 : 230, 160, dark ? 230 : 40, 255));
    }
  return std::make_shared<engine::Texture>(1, "checker", surface);
}

// The one source of the angle for both scenes, in degrees. It grows by 3 a frame and is not
// wrapped: a start of 350 at frame 10 gives 380, which draws as 20.
double rotationAt(const Placement& p, int frame) {
  return p.rotation + 3.0 * frame;
}

class OurScene {
 public:
  OurScene(engine::sdl::SdlVideo& video, const std::vector<Placement>& layout,
           const std::shared_ptr<const engine::Texture>& texture)
      : renderer_(video), layout_(layout) {
    auto group = std::make_shared<engine::Group>();
    for (const Placement& p : layout) {
      auto image = std::make_shared<engine::Image>(
          engine::Image::Options{.texture = texture, .width = kSpriteSize, .height = kSpriteSize});
      image->x = p.x;
      image->y = p.y;
      image->alpha = p.alpha;
      group->insert(image);
      // Images are kept in layout order, because draw pairs image i with placement i.
      images_.push_back(image);
    }
    stage_->insert(group);
  }

  void draw(int frame) {
    for (std::size_t i = 0; i < images_.size(); ++i)
      images_[i]->rotation = rotationAt(layout_[i], frame);
    renderer_.render(builder_.build(*stage_));
  }

 private:
  engine::sdl::SdlRenderer renderer_;
  // A reference, not a copy: the vector passed to the constructor has to live as long as the
  // scene.
  const std::vector<Placement>& layout_;
  std::shared_ptr<engine::Stage> stage_ = std::make_shared<engine::Stage>();
  std::vector<std::shared_ptr<engine::Image>> images_;
  engine::DrawListBuilder builder_;
};

class BareScene {
 public:
  BareScene(SDL_Renderer* renderer, const std::vector<Placement>& layout,
            const engine::Texture& texture)
      : renderer_(renderer),
        layout_(layout),
        texture_(SDL_CreateTextureFromSurface(renderer, texture.surface())) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  }
  ~BareScene() { SDL_DestroyTexture(texture_); }
  BareScene(const BareScene&) = delete;
  BareScene& operator=(const BareScene&) = delete;

  void draw(int frame) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const auto box = engine::sdl::Letterbox::fit(width, height);
    // Clearing keeps the capacity, so once the first frame has grown the vectors, later frames
    // reuse their storage.
    vertices_.clear();
    indices_.clear();
    // Each row is the corner's x and y sign followed by its texture u and v, going round the quad
    // from the top left.
    constexpr float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
    for (const Placement& p : layout_) {
      const double radians = rotationAt(p, frame) * std::numbers::pi / 180.0;
      const double cs = std::cos(radians);
      const double sn = std::sin(radians);
      // Rounds to the nearest byte: 0.5 * 255 is 127.5 and becomes 128.
      const auto alpha = static_cast<Uint8>(std::lround(p.alpha * 255));
      const int first = static_cast<int>(vertices_.size());
      for (const auto& c : corners) {
        const double dx = c[0] * kSpriteSize / 2;
        const double dy = c[1] * kSpriteSize / 2;
        // Turns the corner about the quad's centre, then maps it to output pixels. For corner (1,
        // -1) the offset is (12, -12); at 90 degrees it becomes (12, 12), a clockwise turn as y
        // points down.
        const auto out = box.toOutput({p.x + cs * dx - sn * dy, p.y + sn * dx + cs * dy});
        vertices_.push_back({{static_cast<float>(out.x), static_cast<float>(out.y)},
                             {255, 255, 255, alpha},
                             {c[2], c[3]}});
      }
      // Two triangles share the diagonal from corner 0 to corner 2. For the second quad first is
      // 4, giving 4, 5, 6 and 4, 6, 7.
      for (const int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }

 private:
  SDL_Renderer* renderer_;
  const std::vector<Placement>& layout_;
  SDL_Texture* texture_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

/// Reads one pixel back, so the time includes the renderer finishing the frame.
void finish(SDL_Renderer* renderer) {
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

// Takes a copy so that sorting leaves the caller's order alone, and picks the nearest rank without
// interpolating. With 400 times, 0.5 gives index 200 and 0.99 gives 395. The list must not be
// empty.
double percentile(std::vector<double> times, double share) {
  std::sort(times.begin(), times.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
  return times[index];
}

void measure(engine::sdl::SdlVideo& video, int objects) {
  const auto texture = checkerTexture();
  const std::vector<Placement> layout = placements(objects);
  OurScene ours(video, layout, texture);
  BareScene bare(video.renderer(), layout, *texture);
  std::vector<double> ourTimes;
  std::vector<double> bareTimes;
  const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  // Times drawing, the pixel read and the present together. The read comes before the present,
  // while the frame just drawn is still the current target.
  auto timed = [&](auto&& drawFrame, int frame) {
    const Uint64 start = SDL_GetPerformanceCounter();
    drawFrame(frame);
    finish(video.renderer());
    video.present();
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerMs;
  };
  for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
    const double our = timed([&](int f) { ours.draw(f); }, frame);
    const double theirs = timed([&](int f) { bare.draw(f); }, frame);
    // Warm-up frames are drawn in full by both sides but not recorded, so first-use costs such as
    // growing buffers stay out of the percentiles.
    if (frame < kWarmUpFrames) continue;
    ourTimes.push_back(our);
    bareTimes.push_back(theirs);
  }
  const double ourMedian = percentile(ourTimes, 0.5);
  const double bareMedian = percentile(bareTimes, 0.5);
  const double our99 = percentile(ourTimes, 0.99);
  const double bare99 = percentile(bareTimes, 0.99);
  std::printf("%7d  %9.3f %9.3f %6.2f  %9.3f %9.3f %6.2f\n", objects, ourMedian, bareMedian,
              ourMedian / bareMedian, our99, bare99, our99 / bare99);
}

}  // namespace

int main(int argc, char** argv) {
  constexpr std::string_view usage =
      "Usage: bench_render --software | --opengl\n"
      "Draws 50, 200 and 1,000 moving objects through the display list and through bare SDL\n"
      "calls on SDL's software renderer off screen or its OpenGL renderer in a window, and\n"
      "prints the median and 99th-percentile frame times of both and the CPU time.\n";
  const bool opengl = argc > 1 && std::strcmp(argv[1], "--opengl") == 0;
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(usage.data(), stdout);
    return 0;
  }
  if (argc != 2 || (!opengl && std::strcmp(argv[1], "--software") != 0)) {
    std::fputs(usage.data(), stderr);
    return 2;
  }
  const bench::Stopwatch stopwatch;
  // SDL reads this hint when it creates a renderer, so it has to be set before the video object is
  // made.
  if (opengl) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  auto video = opengl ? std::make_unique<engine::sdl::SdlVideo>(
                            engine::sdl::WindowOptions{.width = kWidth, .height = kHeight})
                      : std::make_unique<engine::sdl::SdlVideo>(
                            engine::sdl::OffscreenOptions{.width = kWidth, .height = kHeight});
  SDL_RendererInfo info{};
  // A hint is only a request, so the header line prints the name of the renderer actually in use.
  SDL_GetRendererInfo(video->renderer(), &info);
  std::printf("renderer %s, %d x %d, %d frames each\n", info.name, kWidth, kHeight,
              kMeasuredFrames);
  std::printf("objects  median ms: ours    bare  ratio  p99 ms: ours      bare  ratio\n");
  for (const int objects : {50, 200, 1000}) measure(*video, objects);
  std::printf("CPU time %.1f s in %.1f s of wall time\n", stopwatch.cpu(), stopwatch.wall());
  return 0;
}
