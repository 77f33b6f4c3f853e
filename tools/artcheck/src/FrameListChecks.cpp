/*
 * Checks a frame list module at each resolution against the catalogue's facts and against its own
 * base resolution. checkFrameList reads one module per variant and passes it through the form,
 * texture, name and first-frame checks, which append to a shared problem list. The variant with
 * the empty image suffix is kept as the base, and checkScale compares only variants read after it,
 * so it must come first in kResolutionVariants.
 */
#include <cmath>
#include <set>

#include "Checks.h"
#include "engine/FrameListData.h"
#include "engine/ResolutionVariants.h"

namespace artcheck {
namespace {

using engine::FrameListData;
using engine::FrameListFrame;

// Allows one pixel either way, so rounding up and rounding down both pass: 15 at factor 1.5 is
// 22.5, which accepts 22 and 23 but not 24.
bool scaled(int value, int base, double factor) {
  return std::abs(value - base * factor) <= 1;
}

void checkForm(const FrameListFrame& f, const std::string& module, Problems& problems) {
  const auto& t = f.textureRect;
  engine::PixelRect whole{.x = 0, .y = 0, .width = t.width, .height = t.height};
  // The trimmed flag must be set even though no margin may be missing: the colour rectangle and
  // the source size both have to equal the packed size.
  bool upright = f.spriteTrimmed && !f.textureRotated && f.spriteColorRect == whole &&
                 f.spriteSourceSize == engine::PixelSize{t.width, t.height};
  if (!upright)
    problems.push_back(module + ": frame " + f.name + " is not stored whole and upright");
}

void checkNames(const FrameListData& sheet, const FrameListFacts& facts, const std::string& module,
                Problems& problems) {
  for (std::size_t i = 0; i < facts.firstFrames.size(); ++i) {
    if (i >= sheet.frames.size() || sheet.frames[i].name != facts.firstFrames[i].name) {
      problems.push_back(module + ": frame " + std::to_string(i + 1) + " must be " +
                         std::string(facts.firstFrames[i].name));
      // Frames are matched by position, so one extra or lost frame would misname those after it;
      // the first mismatch is enough.
      return;
    }
  }
  // Order counts from the fourth frame on: index 4 is compared with index 3, and indices 0 to 2
  // are left free. The comparison is by character, so "a10.png" comes before "a2.png".
  for (std::size_t i = 4; i < sheet.frames.size(); ++i) {
    if (!(sheet.frames[i - 1].name < sheet.frames[i].name)) {
      problems.push_back(module + ": frame " + sheet.frames[i].name + " is out of name order");
    }
  }
  std::set<std::string> names;
  for (const auto& f : sheet.frames) {
    if (!names.insert(f.name).second) problems.push_back(module + ": frame " + f.name + " repeats");
  }
  for (auto image : facts.images) {
    if (!names.contains(std::string(image) + ".png")) {
      problems.push_back(module + ": the image " + std::string(image) + ".png is missing");
    }
  }
}

void checkScale(const FrameListData& base, const FrameListData& sheet, double factor,
                const std::string& module, Problems& problems) {
  if (base.frames.size() != sheet.frames.size()) {
    problems.push_back(module + ": holds other frames than the base resolution");
    return;
  }
  for (std::size_t i = 0; i < base.frames.size(); ++i) {
    const auto& b = base.frames[i].textureRect;
    const auto& s = sheet.frames[i].textureRect;
    // Positions must scale as well as sizes, so every variant needs the same packing layout as the
    // base.
    bool follows = base.frames[i].name == sheet.frames[i].name && scaled(s.x, b.x, factor) &&
                   scaled(s.y, b.y, factor) && scaled(s.width, b.width, factor) &&
                   scaled(s.height, b.height, factor);
    if (!follows) {
      problems.push_back(module + ": frame " + sheet.frames[i].name +
                         " is not the base frame scaled to a whole pixel");
    }
  }
}

void checkFirstFrames(const FrameListData& sheet, const FrameListFacts& facts, double factor,
                      const std::string& module, Problems& problems) {
  double box = facts.firstFramesBox * factor;
  for (std::size_t i = 0; i < facts.firstFrames.size() && i < sheet.frames.size(); ++i) {
    const auto& t = sheet.frames[i].textureRect;
    const auto& pinned = facts.firstFrames[i];
    if (!scaled(t.width, pinned.width, factor) || !scaled(t.height, pinned.height, factor)) {
      problems.push_back(module + ": frame " + sheet.frames[i].name + " must be " +
                         std::to_string(pinned.width) + " x " + std::to_string(pinned.height) +
                         " base pixels");
    }
    // The box edge gets no pixel of slack, unlike the sizes: a box of 101 at factor 1.5 ends at
    // 151.5, so an edge at 151 fits and one at 152 does not.
    if (t.x + t.width > box || t.y + t.height > box) {
      problems.push_back(module + ": frame " + sheet.frames[i].name +
                         " lies outside the texture's top-left " + std::to_string(int(box)) +
                         " pixels");
    }
  }
}

}  // namespace

void checkFrameList(const std::filesystem::path& folder, const FrameListFacts& facts,
                    Problems& problems) {
  std::optional<FrameListData> base;
  for (const auto& resolution : engine::kResolutionVariants) {
    std::string module = std::string(facts.name) + std::string(resolution.imageSuffix);
    FrameListData sheet;
    try {
      sheet =
          engine::readFrameList(engine::readArtFile(folder, module), engine::artFileName(module));
    } catch (const engine::ArtDataError& error) {
      problems.push_back(error.what());
      // An unreadable variant does not stop the others, but if it is the base, base stays empty
      // and the scale comparison is skipped.
      continue;
    }
    std::vector<engine::PixelRect> rects;
    for (const auto& f : sheet.frames) {
      rects.push_back(f.textureRect);
      checkForm(f, module, problems);
    }
    checkTexture(folder, module, sheet.texture, rects, problems);
    checkNames(sheet, facts, module, problems);
    checkFirstFrames(sheet, facts, resolution.pixelsPerUnit, module, problems);
    if (resolution.imageSuffix.empty()) {
      base = sheet;
    } else if (base) {
      checkScale(*base, sheet, resolution.pixelsPerUnit, module, problems);
    }
  }
}

}  // namespace artcheck
