/*
 * Checks a sequence sheet module at each resolution against the catalogue's facts and its own base
 * resolution. checkSequenceSheet reads one module per variant, checks its texture and gives it to
 * a SheetChecker, which tests the sequence order, then walks the sequences and frames with a
 * running start number, and last compares which frames share a packed image. compareWithBase then
 * holds the variants read after the base against it, so the one with the empty suffix must come
 * first in kResolutionVariants.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Checks.h"
#include "engine/ResolutionVariants.h"
#include "engine/SequenceSheetData.h"

namespace artcheck {
namespace {

using engine::PixelRect;
using engine::SequenceData;
using engine::SequenceSheetData;

// The commas keep different rectangles apart: without them 1, 23 and 12, 3 would give the same
// key.
std::string rectKey(const PixelRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
         std::to_string(r.height);
}

// Wants a whole reference for an even length and one ending in .5 for an odd length. With length
// 7, 3.5 doubles to 7 and passes, while 3 doubles to 6 and fails; 3.25 doubles to 6.5 and fails
// for any length. Taking the absolute value matters because -7 % 2 is -1 in C++.
bool halfPixelMatches(double reference, int sourceLength) {
  double twice = reference * 2;
  if (twice != std::round(twice)) return false;
  bool endsInHalf = static_cast<long>(std::abs(twice)) % 2 == 1;
  return endsInHalf == (sourceLength % 2 == 1);
}

// A sequence that is not among the flipbooks is taken to be a single image.
int expectedFrameCount(const SequenceSheetFacts& facts, std::string_view sequence) {
  for (const auto& f : facts.flipbooks) {
    if (f.sequence == sequence) return f.frameCount;
  }
  return 1;
}

// Applies the catalogue's rules to one module's sheet. It keeps references to the facts and the
// problem list, so both must outlive it.
class SheetChecker {
 public:
  SheetChecker(const SequenceSheetFacts& facts, std::string module, bool base, Problems& problems)
      : facts_(facts), module_(std::move(module)), base_(base), problems_(problems) {}

  void problem(const std::string& text) { problems_.push_back(module_ + ": " + text); }

  void check(const SequenceSheetData& sheet) {
    checkOrder(sheet);
    // Frame numbers start at 1 and run on across sequences: lengths 1, 3 and 1 start at 1, 2 and 5
    // and leave start at 6, so the total is start - 1.
    int start = 1;
    // Names must be unique over the whole sheet, since checkSharing uses them as keys.
    std::set<std::string> frameNames;
    for (const auto& s : sheet.sequences) {
      checkSequence(s, start);
      for (const auto& f : s.frames) {
        if (!frameNames.insert(f.name).second) problem("the frame name " + f.name + " repeats");
      }
      start += static_cast<int>(s.frames.size());
    }
    if (start - 1 != facts_.frameTotal) {
      problem("has " + std::to_string(start - 1) + " frames, not " +
              std::to_string(facts_.frameTotal));
    }
    checkSharing(sheet);
  }

 private:
  void checkOrder(const SequenceSheetData& sheet) {
    std::size_t count = std::min(sheet.sequences.size(), facts_.sequences.size());
    for (std::size_t i = 0; i < count; ++i) {
      if (sheet.sequences[i].name != facts_.sequences[i]) {
        problem("sequence " + std::to_string(i + 1) + " is " + sheet.sequences[i].name + ", not " +
                std::string(facts_.sequences[i]));
        // One inserted or lost sequence shifts all that follow, so only the first difference is
        // reported, and the count is compared only when the common part agrees.
        return;
      }
    }
    if (sheet.sequences.size() != facts_.sequences.size()) {
      problem("has " + std::to_string(sheet.sequences.size()) + " sequences, not " +
              std::to_string(facts_.sequences.size()));
    }
  }

  void checkSequence(const SequenceData& s, int start) {
    std::string name = "sequence " + s.name;
    int frames = static_cast<int>(s.frames.size());
    int expected = expectedFrameCount(facts_, s.name);
    if (s.frameCount != frames)
      problem(name + " says frameCount " + std::to_string(s.frameCount) + " but lists " +
              std::to_string(frames) + " frames");
    if (frames != expected)
      problem(name + " has " + std::to_string(frames) + " frames, not " + std::to_string(expected));
    if (s.startFrame != start)
      problem(name + " starts at frame " + std::to_string(s.startFrame) + ", not " +
              std::to_string(start));
    // The catalogue pins a flipbook's start as well, so a frame gained or lost in an earlier
    // sequence shows here even when the sheet's own numbering is consistent.
    for (const auto& f : facts_.flipbooks) {
      if (f.sequence == s.name && f.startFrame != start) {
        problem(name + " must start at frame " + std::to_string(f.startFrame));
      }
    }
    if (s.frameRate != kSequenceFrameRate) problem(name + " does not run at 30 frames per second");
    // The loop count follows the catalogue's frame count, not the listed one, so a flipbook that
    // lost its frames is still held to the flipbook's loop count.
    int loops = expected > 1 ? facts_.flipbookLoopCount : facts_.singleFrameLoopCount;
    if (s.loopCount != loops)
      problem(name + " has loop count " + std::to_string(s.loopCount) + ", not " +
              std::to_string(loops));
    if (s.skip) problem(name + " is marked to be skipped");
    if (!halfPixelMatches(s.xReference, s.spriteSourceSize.width) ||
        !halfPixelMatches(s.yReference, s.spriteSourceSize.height)) {
      problem(name + " has references that do not end in .5 exactly when its source size is odd");
    }
    if (s.unscaledSpriteRect.x != 0 || s.unscaledSpriteRect.y != 0) {
      problem(name + " has an unscaledSpriteRect that does not start at 0, 0");
    }
    for (const auto& pinned : facts_.pinnedSizes) {
      if (pinned.sequence == s.name && (s.unscaledSpriteRect.width != pinned.width ||
                                        s.unscaledSpriteRect.height != pinned.height)) {
        problem(name + " must be " + std::to_string(pinned.width) + " x " +
                std::to_string(pinned.height) + " base pixels");
      }
    }
    // Only the base sheet has packed pixels in the same units as unscaledSpriteRect; other
    // variants are held to the base in compareWithBase. A trimmed frame counts with its packed
    // size, an untrimmed one with its full source size.
    if (base_ && !s.frames.empty()) {
      const auto& first = s.frames.front();
      auto size = first.spriteTrimmed
                      ? engine::PixelSize{first.textureRect.width, first.textureRect.height}
                      : first.spriteSourceSize;
      if (s.unscaledSpriteRect.width != size.width || s.unscaledSpriteRect.height != size.height) {
        problem(name + " has an unscaledSpriteRect unlike its first frame's base size");
      }
    }
    for (std::size_t k = 0; k < s.frames.size(); ++k) checkFrame(s, k);
  }

  void checkFrame(const SequenceData& s, std::size_t k) {
    const auto& f = s.frames[k];
    // Names count from 1 while k counts from 0: the third frame of "run" has k 2 and must be
    // "run-3".
    std::string expectedName = s.name + "-" + std::to_string(k + 1);
    if (f.name != expectedName) problem("frame " + f.name + " should be named " + expectedName);
    if (f.spriteSourceSize != s.spriteSourceSize) {
      problem("frame " + f.name + " has a source size unlike its sequence's");
    }
    for (const auto& rule : facts_.trimRules) {
      if (rule.sequence == s.name && f.spriteTrimmed != rule.trimmed) {
        problem("frame " + f.name + (rule.trimmed ? " must be trimmed" : " must be untrimmed"));
      }
    }
    const auto& c = f.spriteColorRect;
    const auto& t = f.textureRect;
    const auto& src = f.spriteSourceSize;
    // The colour rectangle gives the image's offset within the source and the texture rectangle
    // its size: offset 3 with width 10 needs a source at least 13 wide.
    bool inside =
        c.x >= 0 && c.y >= 0 && c.x + t.width <= src.width && c.y + t.height <= src.height;
    if (!inside) problem("frame " + f.name + " has its image outside its source size");
    if (f.spriteTrimmed) return;
    bool exact = c.x == 0 && c.y == 0 && t.width == src.width && t.height == src.height;
    // Away from the base, an untrimmed image may fall short by up to 2 pixels: a 99-pixel image at
    // offset 2 in a 101-pixel source passes.
    bool close = c.x <= 2 && c.y <= 2 && src.width - t.width <= 2 && src.height - t.height <= 2;
    if (base_ ? !exact : !close) {
      problem("untrimmed frame " + f.name + " has an image that is not its source size");
    }
  }

  void checkSharing(const SequenceSheetData& sheet) {
    std::map<std::string, std::string> rectOf;
    // Frames with equal texture rectangles count as sharing one packed image.
    std::map<std::string, std::set<std::string>> framesOf;
    for (const auto& s : sheet.sequences) {
      for (const auto& f : s.frames) {
        rectOf[f.name] = rectKey(f.textureRect);
        framesOf[rectKey(f.textureRect)].insert(f.name);
      }
    }
    std::set<std::set<std::string>> groups;
    for (const auto& shared : facts_.sharedImages) {
      std::set<std::string> group(shared.begin(), shared.end());
      groups.insert(group);
      std::set<std::string> rects;
      // A name the sheet lacks yields an empty string here, which differs from any real rectangle,
      // so a group with only some of its frames present fails.
      for (const auto& name : group) rects.insert(rectOf[name]);
      if (rects.size() != 1)
        problem("frames " + *group.begin() + " and the others of its group " +
                "should share one packed image");
    }
    for (const auto& [rect, frames] : framesOf) {
      // The whole set must match: if the catalogue lists a and b but a, b and c share a rectangle,
      // that is a problem. With more than one frame in the set, the second iterator below is
      // valid.
      if (frames.size() > 1 && !groups.contains(frames)) {
        problem("frames " + *frames.begin() + " and " + *std::next(frames.begin()) +
                " share a packed image the catalogue does not list");
      }
    }
    if (static_cast<int>(framesOf.size()) != facts_.distinctImages) {
      problem("has " + std::to_string(framesOf.size()) + " distinct packed images, not " +
              std::to_string(facts_.distinctImages));
    }
  }

  const SequenceSheetFacts& facts_;
  std::string module_;
  bool base_;
  Problems& problems_;
};

void compareWithBase(const SequenceSheetData& base, const SequenceSheetData& other,
                     const std::string& module, Problems& problems) {
  // Sequences are paired by index. A differing count needs no message, because at least one of the
  // two sheets has already failed checkOrder.
  if (base.sequences.size() != other.sequences.size()) return;
  for (std::size_t i = 0; i < base.sequences.size(); ++i) {
    const auto& b = base.sequences[i];
    const auto& o = other.sequences[i];
    // This rectangle stays in base pixels at every resolution, so it must be equal, not scaled.
    if (b.unscaledSpriteRect != o.unscaledSpriteRect) {
      problems.push_back(module + ": sequence " + o.name +
                         " has an unscaledSpriteRect unlike the base resolution's");
    }
    if (b.frames.size() != o.frames.size()) continue;
    for (std::size_t k = 0; k < b.frames.size(); ++k) {
      if (b.frames[k].spriteTrimmed != o.frames[k].spriteTrimmed) {
        problems.push_back(module + ": frame " + o.frames[k].name +
                           " is trimmed differently from the base resolution");
      }
    }
  }
}

}  // namespace

void checkSequenceSheet(const std::filesystem::path& folder, const SequenceSheetFacts& facts,
                        Problems& problems) {
  std::optional<SequenceSheetData> base;
  for (const auto& resolution : engine::kResolutionVariants) {
    std::string module = std::string(facts.name) + std::string(resolution.sheetSuffix);
    SequenceSheetData sheet;
    try {
      sheet = engine::readSequenceSheet(engine::readArtFile(folder, module),
                                        engine::artFileName(module));
    } catch (const engine::ArtDataError& error) {
      problems.push_back(error.what());
      // Without a readable base the other variants still get their own checks, but no comparison.
      continue;
    }
    std::vector<PixelRect> rects;
    for (const auto& s : sheet.sequences) {
      for (const auto& f : s.frames) rects.push_back(f.textureRect);
    }
    checkTexture(folder, module, sheet.texture, rects, problems);
    SheetChecker(facts, module, !base && resolution.sheetSuffix.empty(), problems).check(sheet);
    if (resolution.sheetSuffix.empty()) {
      base = sheet;
    } else if (base) {
      compareWithBase(*base, sheet, module, problems);
    }
  }
}

}  // namespace artcheck
