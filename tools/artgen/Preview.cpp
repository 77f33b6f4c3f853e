// Pictures to look at: each texture laid on a checkerboard so clear pixels show, and every frame
// of every timeline, played from frame 1 by the engine's own timeline evaluator and drawn from the
// base sheets, so the frames show what the game shows. A timeline's frames are all framed on the
// ink of the whole run, so one that drifts or grows stays in view and a jump shows.
#include <artcheck/Catalogue.h>
#include <cairo.h>
#include <engine/ArtData.h>
#include <engine/SequenceSheetData.h>
#include <engine/TimelineData.h>
#include <engine/TimelineEvaluator.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "Generator.h"

namespace artgen {
namespace {

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

struct ContextRelease {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextRelease>;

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
  Context cr(cairo_create(sheet.get()));
  checkerboard(cr.get(), width, height);
  cairo_set_source_surface(cr.get(), image.get(), 0, 0);
  cairo_paint(cr.get());
  cairo_surface_write_to_png(sheet.get(), target.c_str());
}

struct LoadedSheet {
  Surface texture;
  std::map<std::string, engine::SequenceData, std::less<>> sequences;
};

LoadedSheet loadSheet(const std::filesystem::path& out, std::string_view name) {
  const auto data = engine::readSequenceSheet(engine::readArtFile(out, name), name);
  LoadedSheet sheet{readPng(out / data.texture), {}};
  for (const auto& sequence : data.sequences) sheet.sequences[sequence.name] = sequence;
  return sheet;
}

// Draws one shown sequence frame with its registration point at the item's place, turned and
// scaled about that point.
void drawSequence(cairo_t* cr, const LoadedSheet& sheet, const engine::ShownItem& item) {
  const auto found = sheet.sequences.find(item.libraryItemName);
  if (found == sheet.sequences.end()) return;
  const engine::SequenceData& sequence = found->second;
  const auto index = std::clamp<std::size_t>(item.frame - 1, 0, sequence.frames.size() - 1);
  const engine::SequenceFrame& frame = sequence.frames[index];
  const double regX = sequence.spriteSourceSize.width / 2.0 + sequence.xReference;
  const double regY = sequence.spriteSourceSize.height / 2.0 + sequence.yReference;
  cairo_translate(cr, frame.spriteColorRect.x - regX, frame.spriteColorRect.y - regY);
  cairo_rectangle(cr, 0, 0, frame.textureRect.width, frame.textureRect.height);
  cairo_clip(cr);
  cairo_set_source_surface(cr, sheet.texture.get(), -frame.textureRect.x, -frame.textureRect.y);
  cairo_paint_with_alpha(cr, std::clamp(item.transform.alpha, 0.0, 1.0));
}

void drawView(cairo_t* cr, const LoadedSheet& sheet, const engine::TimelineEvaluator& view) {
  for (std::size_t layer = 0; layer < view.layerCount(); ++layer) {
    for (const engine::ShownItem& item : view.layer(layer)) {
      const engine::ItemTransform& t = item.transform;
      cairo_save(cr);
      cairo_translate(cr, t.x, t.y);
      cairo_rotate(cr, t.rotation * std::numbers::pi / 180);
      cairo_scale(cr, t.xScale, t.yScale);
      if (item.kind == engine::ItemKind::sequence) drawSequence(cr, sheet, item);
      if (item.kind == engine::ItemKind::timeline) {
        cairo_push_group(cr);
        drawView(cr, sheet, *item.child);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, std::clamp(t.alpha, 0.0, 1.0));
      }
      cairo_restore(cr);
    }
  }
}

struct Ink {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// One frame of the stacked views, recorded in the timeline's space, and where its ink lies.
struct RecordedFrame {
  Surface recording;
  Ink ink;
};

RecordedFrame record(const LoadedSheet& sheet,
                     const std::vector<std::unique_ptr<engine::TimelineEvaluator>>& views) {
  RecordedFrame frame{Surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr)),
                      {}};
  {
    Context cr(cairo_create(frame.recording.get()));
    for (const auto& view : views) drawView(cr.get(), sheet, *view);
  }
  double x, y, width, height;
  cairo_recording_surface_ink_extents(frame.recording.get(), &x, &y, &width, &height);
  frame.ink = {x, y, x + width, y + height};
  return frame;
}

// Plays the stacked views (in drawing order, all of one length) from frame 1 to the end, one
// engine frame per timeline frame, and records every frame.
std::vector<RecordedFrame> playFrames(const LoadedSheet& sheet,
                                      const engine::TimelineLibrary& library,
                                      const std::vector<const engine::TimelineData*>& stack) {
  const engine::TimelineData& lead = *stack.front();
  std::vector<std::unique_ptr<engine::TimelineEvaluator>> views;
  for (const engine::TimelineData* data : stack) {
    views.push_back(std::make_unique<engine::TimelineEvaluator>(*data, library));
    views.back()->jump(1, 0);
  }
  std::vector<RecordedFrame> frames;
  for (int frame = 1; frame <= lead.frameCount; ++frame) {
    if (frame > 1) {
      for (auto& view : views) view->advance(frame, (frame - 1) * lead.step, lead.step);
    }
    frames.push_back(record(sheet, views));
  }
  return frames;
}

// Every frame in reading order, eight to a row, in cells that all frame the same area of the
// timeline's space; every cell shows the timeline's origin as a small cross.
void frameSheet(const std::vector<RecordedFrame>& frames, const std::filesystem::path& target) {
  const double margin = 12;
  const int columns = 8;
  Ink all{0, 0, 0, 0};
  for (const RecordedFrame& frame : frames) {
    all = {std::min(all.left, frame.ink.left), std::min(all.top, frame.ink.top),
           std::max(all.right, frame.ink.right), std::max(all.bottom, frame.ink.bottom)};
  }
  const int cellWidth = static_cast<int>(std::ceil(all.right - all.left + 2 * margin));
  const int cellHeight = static_cast<int>(std::ceil(all.bottom - all.top + 2 * margin));
  const int count = static_cast<int>(frames.size());
  const int width = cellWidth * std::min(count, columns);
  const int height = cellHeight * ((count + columns - 1) / columns);
  Surface strip(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  Context cr(cairo_create(strip.get()));
  checkerboard(cr.get(), width, height);
  for (int i = 0; i < count; ++i) {
    cairo_save(cr.get());
    cairo_translate(cr.get(), (i % columns) * cellWidth + margin - all.left,
                    (i / columns) * cellHeight + margin - all.top);
    cairo_set_source_rgb(cr.get(), 0.8, 0.2, 0.2);
    cairo_rectangle(cr.get(), -3, -0.5, 6, 1);
    cairo_rectangle(cr.get(), -0.5, -3, 1, 6);
    cairo_fill(cr.get());
    cairo_set_source_surface(cr.get(), frames[i].recording.get(), 0, 0);
    cairo_paint(cr.get());
    cairo_restore(cr.get());
  }
  cairo_surface_write_to_png(strip.get(), target.c_str());
}

// The man's body is shown with both arms, stacked as the game stacks them: left arm, body, right
// arm.
std::vector<std::string> stackOf(const artcheck::TimelineFacts& facts) {
  const std::string name(facts.name);
  if (facts.group != "dude") return {name};
  const std::string pose = name.substr(0, name.size() - (facts.shirtVariant ? 5 : 0));
  return {pose + "LeftArm", name, pose + "RightArm"};
}

}  // namespace

void writePreviews(const std::filesystem::path& out, const std::filesystem::path& preview) {
  std::filesystem::create_directories(preview);
  for (const char* texture : {"spritesAnimations", "spritesTitle", "spritesBg"}) {
    contactSheet(out / (std::string(texture) + ".png"), preview / (std::string(texture) + ".png"));
  }
  const auto& catalogue = artcheck::gameCatalogue();
  std::map<std::string, LoadedSheet, std::less<>> sheets;
  for (const auto& facts : catalogue.sequenceSheets) {
    sheets.emplace(std::string(facts.name), loadSheet(out, facts.name));
  }
  // One library per animation group: its sheet's sequences and the group's own timelines.
  std::map<std::string, engine::TimelineLibrary, std::less<>> libraries;
  std::map<std::string, std::shared_ptr<const engine::TimelineData>, std::less<>> timelines;
  for (const auto& facts : catalogue.timelines) {
    const std::string name(facts.name);
    auto [library, fresh] = libraries.try_emplace(std::string(facts.group));
    if (fresh) {
      for (const auto& [item, sequence] : sheets.at(std::string(facts.sheet)).sequences) {
        library->second.addSequence(
            item, {.frameCount = sequence.frameCount, .frameRate = sequence.frameRate});
      }
    }
    auto data = std::make_shared<const engine::TimelineData>(
        engine::readTimeline(engine::readArtFile(out, name), name));
    library->second.addTimeline(name, data);
    timelines.emplace(name, std::move(data));
  }
  for (const auto& facts : catalogue.timelines) {
    std::vector<const engine::TimelineData*> stack;
    for (const std::string& part : stackOf(facts)) stack.push_back(timelines.at(part).get());
    frameSheet(playFrames(sheets.at(std::string(facts.sheet)),
                          libraries.at(std::string(facts.group)), stack),
               preview / (std::string(facts.name) + ".png"));
  }
  std::printf("artgen: previews in %s\n", preview.c_str());
}

}  // namespace artgen
