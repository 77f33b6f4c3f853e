// Pictures to look at: each texture laid on a checkerboard so clear pixels show, and a strip of
// frames per timeline, drawn from the base sheets by the rules of the timeline format (custom
// eases are shown as linear here; the strip is for the eye, not for exact values).
#include <artcheck/Catalogue.h>
#include <cairo.h>
#include <engine/ArtData.h>
#include <engine/SequenceSheetData.h>
#include <engine/TimelineData.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "Generator.h"
#include "Kit.h"

namespace artgen {
namespace {

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

Surface readPng(const std::filesystem::path& file) {
  Surface image(cairo_image_surface_create_from_png(file.c_str()));
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return image;
}

void checkerboard(cairo_t* cr, int width, int height) {
  for (int y = 0; y < height; y += 8) {
    for (int x = 0; x < width; x += 8) {
      const double shade = ((x + y) / 8) % 2 ? 0.82 : 0.94;
      cairo_set_source_rgb(cr, shade, shade, shade);
      cairo_rectangle(cr, x, y, 8, 8);
      cairo_fill(cr);
    }
  }
}

void contactSheet(const std::filesystem::path& texture, const std::filesystem::path& target) {
  Surface image = readPng(texture);
  const int width = cairo_image_surface_get_width(image.get());
  const int height = cairo_image_surface_get_height(image.get());
  Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  cairo_t* cr = cairo_create(sheet.get());
  checkerboard(cr, width, height);
  cairo_set_source_surface(cr, image.get(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(sheet.get(), target.c_str());
}

struct LoadedSheet {
  Surface texture;
  std::map<std::string, engine::SequenceData> sequences;
};

LoadedSheet loadSheet(const std::filesystem::path& out, std::string_view name) {
  const auto data = engine::readSequenceSheet(engine::readArtFile(out, name), name);
  LoadedSheet sheet{readPng(out / data.texture), {}};
  for (const auto& sequence : data.sequences) sheet.sequences[sequence.name] = sequence;
  return sheet;
}

void drawElement(cairo_t* cr, const LoadedSheet& sheet, const engine::TimelineElement& e,
                 const engine::Keyframe& keyframe, double t) {
  const auto found = sheet.sequences.find(e.libraryItemName);
  if (found == sheet.sequences.end()) return;
  const engine::SequenceData& sequence = found->second;
  const engine::SequenceFrame& frame = sequence.frames.front();
  const bool moving = keyframe.tweenType == engine::TweenType::motion;
  const double u = moving ? t : 0;
  const double sx = e.xScale + u * e.diffXScale, sy = e.yScale + u * e.diffYScale;
  const double a = (e.rotation + u * e.diffRotation) * std::numbers::pi / 180;
  const double alpha = e.alpha + u * e.diffAlpha;
  const double px = e.startX + e.transformationPoint.x * (1 - sx) - e.transformX;
  const double py = e.startY + e.transformationPoint.y * (1 - sy) - e.transformY;
  const double x = e.transformX + px * std::cos(a) - py * std::sin(a) + u * e.diffTransformX;
  const double y = e.transformY + px * std::sin(a) + py * std::cos(a) + u * e.diffTransformY;
  const double regX = sequence.spriteSourceSize.width / 2.0 + sequence.xReference;
  const double regY = sequence.spriteSourceSize.height / 2.0 + sequence.yReference;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  cairo_scale(cr, sx, sy);
  cairo_translate(cr, frame.spriteColorRect.x - regX, frame.spriteColorRect.y - regY);
  cairo_rectangle(cr, 0, 0, frame.textureRect.width, frame.textureRect.height);
  cairo_clip(cr);
  cairo_set_source_surface(cr, sheet.texture.get(), -frame.textureRect.x, -frame.textureRect.y);
  cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0, 1.0));
  cairo_restore(cr);
}

void drawFrame(cairo_t* cr, const LoadedSheet& sheet, const engine::TimelineData& timeline,
               int frame) {
  for (const auto& layer : timeline.layers) {
    for (const auto& [first, keyframe] : layer.frames) {
      if (frame < keyframe.firstFrame() || frame > keyframe.lastFrame()) continue;
      const double t = double(frame - first) / keyframe.frameDuration;
      for (const auto& element : keyframe.elements) drawElement(cr, sheet, element, keyframe, t);
    }
  }
}

// Eight frames side by side; every cell shows the timeline's origin as a small cross.
void frameStrip(const LoadedSheet& sheet, const std::vector<engine::TimelineData>& stack,
                Point origin, double cell, const std::filesystem::path& target) {
  const engine::TimelineData& timeline = stack.front();
  const int cells = 8;
  Surface strip(cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(cell * cells), int(cell)));
  cairo_t* cr = cairo_create(strip.get());
  checkerboard(cr, int(cell * cells), int(cell));
  for (int i = 0; i < cells; ++i) {
    const int frame = 1 + i * (timeline.frameCount - 1) / (cells - 1);
    cairo_save(cr);
    cairo_translate(cr, i * cell + origin.x, origin.y);
    cairo_set_source_rgb(cr, 0.8, 0.2, 0.2);
    cairo_rectangle(cr, -3, -0.5, 6, 1);
    cairo_rectangle(cr, -0.5, -3, 1, 6);
    cairo_fill(cr);
    for (const auto& part : stack) drawFrame(cr, sheet, part, frame);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(strip.get(), target.c_str());
}

}  // namespace

void writePreviews(const std::filesystem::path& out, const std::filesystem::path& preview) {
  std::filesystem::create_directories(preview);
  for (const char* texture : {"spritesAnimations", "spritesTitle", "spritesBg"}) {
    contactSheet(out / (std::string(texture) + ".png"), preview / (std::string(texture) + ".png"));
  }
  std::map<std::string, LoadedSheet> sheets;
  for (const auto& facts : artcheck::gameCatalogue().sequenceSheets) {
    sheets.emplace(std::string(facts.name), loadSheet(out, facts.name));
  }
  auto read = [&](const std::string& name) {
    return engine::readTimeline(engine::readArtFile(out, name), name);
  };
  for (const auto& facts : artcheck::gameCatalogue().timelines) {
    const std::string name(facts.name);
    std::vector<engine::TimelineData> stack{read(name)};
    if (facts.group == "dude") {
      // The man as he is shown: left arm, body, right arm.
      const std::string pose = name.substr(0, name.size() - (facts.shirtVariant ? 5 : 0));
      stack.insert(stack.begin(), read(pose + "LeftArm"));
      stack.push_back(read(pose + "RightArm"));
    }
    const bool bug = facts.group == "bugs";
    const bool man = facts.group == "dude" || facts.group == "arms";
    const double cell = bug ? 110 : 260;
    const Point origin = man ? Point{190, 240} : bug ? Point{55, 55} : Point{130, 190};
    frameStrip(sheets.at(std::string(facts.sheet)), stack, origin, cell,
               preview / (std::string(facts.name) + ".png"));
  }
  std::printf("artgen: previews in %s\n", preview.c_str());
}

}  // namespace artgen
