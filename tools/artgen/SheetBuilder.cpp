/*
 * Turns sheet art into textures with matching data records, once for each resolution. Both
 * builders render the pictures in parallel, give each a place, write the records and copy the
 * pixels into one texture; pictures, trim flags, rendered results and places are lists joined by
 * index, so their order must agree. Sequence sheets are trimmed and packed afresh at each
 * resolution, with registration points snapped to pixels. Frame lists are packed once at base size
 * and that layout is scaled, so their places correspond across resolutions.
 */
#include "SheetBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "Parallel.h"

namespace artgen {
namespace {

// The bitmap keeps the full frame even when only a part is packed, because the sequence records
// need the frame's size as well.
struct Rendered {
  Bitmap bitmap;
  Rect image;  ///< the part of the bitmap that is packed
};

// The registration point at `scale`, on the pixel corner that the sheet's data records.
Point registrationPixel(const Picture& picture, double scale) {
  // A point at 10.3 units and scale 1.5 lies at 15.45 pixels and is recorded as 15. The drawing
  // and the record both round through this function, so they cannot disagree.
  return {std::round(picture.registration.x * scale), std::round(picture.registration.y * scale)};
}

// The picture moved by less than half a pixel, so that its registration point lies exactly on
// the pixel corner that the data records and joints meet at every resolution.
Picture onRegistrationPixel(const Picture& picture, double scale) {
  // The shift is in units, as the kit draws in units: pixel 15 at scale 1.5 is 10 units, so a
  // point at 10.3 moves by -0.3 units, or -0.45 pixels.
  const Point pixel = registrationPixel(picture, scale);
  const double dx = pixel.x / scale - picture.registration.x;
  const double dy = pixel.y / scale - picture.registration.y;
  // The drawing refers to the source picture without copying it, so the result must not outlive
  // that picture.
  return {picture.width, picture.height, picture.registration, [&picture, dx, dy](Kit& kit) {
            kit.translate(dx, dy);
            picture.draw(kit);
          }};
}

std::vector<Rendered> renderPictures(const std::vector<const Picture*>& pictures,
                                     const std::vector<bool>& trim, const Palette& palette,
                                     double scale, bool snapRegistration) {
  // Each task writes only the slot of its own index, so no lock is needed and the input order
  // survives whichever task ends first.
  std::vector<std::optional<Rendered>> slots(pictures.size());
  parallelFor(pictures.size(), [&](size_t i) {
    Bitmap bitmap = renderPicture(
        snapRegistration ? onRegistrationPixel(*pictures[i], scale) : *pictures[i], palette, scale);
    Rect whole{0, 0, bitmap.width(), bitmap.height()};
    Rect image = trim[i] ? bitmap.alphaBounds() : whole;
    // An empty rectangle is replaced by one corner pixel, so that a picture with nothing visible
    // still gets a place and a record.
    if (image.width == 0) image = {0, 0, 1, 1};
    slots[i].emplace(Rendered{std::move(bitmap), image});
  });
  std::vector<Rendered> rendered;
  for (auto& slot : slots) rendered.push_back(std::move(*slot));
  return rendered;
}

// Aims at a roughly square texture: the root of the padded area plus a tenth for gaps, but at
// least the widest image with padding on both sides. Four images of 62 by 62 with padding 2 give
// an area of 16384, a root of 128 and a width of 141.
int shelfWidthFor(const std::vector<Size>& sizes, int padding) {
  double area = 0;
  int widest = 0;
  for (const Size& s : sizes) {
    area += double(s.width + padding) * (s.height + padding);
    widest = std::max(widest, s.width + 2 * padding);
  }
  return std::max(widest, static_cast<int>(std::ceil(std::sqrt(area) * 1.1)));
}

// Reads only x and y of each place; the size copied is that of the rendered image.
Bitmap compose(const Packing& packing, const std::vector<Rendered>& rendered) {
  Bitmap texture(packing.texture.width, packing.texture.height);
  for (size_t i = 0; i < rendered.size(); ++i) {
    texture.blit(rendered[i].bitmap, rendered[i].image, packing.places[i].x, packing.places[i].y);
  }
  return texture;
}

}  // namespace

std::vector<BuiltSequenceSheet> buildSequenceSheets(const SequenceSheetArt& art,
                                                    const Palette& palette) {
  std::vector<std::string> keys;
  std::map<std::string, size_t> slotOf;
  for (const SequenceArt& sequence : art.sequences) {
    for (const std::string& key : sequence.images) {
      // A key gets its slot number at first use and later uses change nothing, so 21 talking
      // frames with four keys take four slots.
      if (slotOf.emplace(key, keys.size()).second) keys.push_back(key);
    }
  }
  std::vector<const Picture*> pictures;
  std::vector<bool> trim;
  for (const std::string& key : keys) {
    // A frame key without a picture throws here, before anything is drawn.
    pictures.push_back(&art.pictures.at(key));
    trim.push_back(!art.untrimmed.contains(key));
  }

  std::vector<Rect> baseImages;
  std::vector<BuiltSequenceSheet> sheets;
  for (const auto& resolution : engine::kResolutionVariants) {
    const double scale = resolution.pixelsPerUnit;
    std::vector<Rendered> rendered = renderPictures(pictures, trim, palette, scale, true);
    // The first resolution's rectangles serve as the unscaled size in the records of all
    // resolutions, so the base one has to come first.
    if (baseImages.empty()) {
      for (const Rendered& r : rendered) baseImages.push_back(r.image);
    }
    std::vector<Size> sizes;
    for (const Rendered& r : rendered) sizes.push_back({r.image.width, r.image.height});
    // The padding must equal the one given to shelfWidthFor, which has already counted it into the
    // width.
    const PackOptions options{.maxWidth = shelfWidthFor(sizes, 2), .padding = 2};
    const Packing packing = packShelves(sizes, options);

    const std::string moduleName = art.baseName + std::string(resolution.sheetSuffix);
    engine::SequenceSheetData data{.texture = moduleName + ".png", .sequences = {}};
    // Frame numbers run on through the sheet: after a sequence of 1 frame and one of 21, the next
    // starts at 23.
    int startFrame = 1;
    for (const SequenceArt& sequence : art.sequences) {
      // The first picture gives the registration point and frame size for the whole sequence, so
      // all pictures of a flipbook need the same size and registration.
      const size_t first = slotOf.at(sequence.images.front());
      const Point registration = registrationPixel(*pictures[first], scale);
      const engine::PixelSize source{rendered[first].bitmap.width(),
                                     rendered[first].bitmap.height()};
      engine::SequenceData record{
          .name = sequence.name,
          .startFrame = startFrame,
          .frameCount = static_cast<int>(sequence.images.size()),
          .frameRate = 30,
          .loopCount = sequence.loopCount,
          .xReference = registrationOffset(static_cast<int>(registration.x), source.width),
          .yReference = registrationOffset(static_cast<int>(registration.y), source.height),
          .spriteSourceSize = source,
          .unscaledSpriteRect = {0, 0, baseImages[first].width, baseImages[first].height},
          .frames = {},
          .skip = false,
      };
      for (size_t i = 0; i < sequence.images.size(); ++i) {
        const size_t slot = slotOf.at(sequence.images[i]);
        const Rect image = rendered[slot].image;
        const Rect place = packing.places[slot];
        // Frame names count from 1 while picture keys count from 0, so timeline_bee-1 shows
        // timeline_bee#0. The colour rectangle tells where the packed part sat in its full frame.
        record.frames.push_back({
            .name = sequence.name + "-" + std::to_string(i + 1),
            .spriteColorRect = {image.x, image.y},
            .textureRect = {place.x, place.y, place.width, place.height},
            .spriteSourceSize = source,
            .spriteTrimmed = trim[slot],
        });
      }
      startFrame += record.frameCount;
      data.sequences.push_back(std::move(record));
    }
    sheets.push_back({moduleName, std::move(data), compose(packing, rendered)});
  }
  return sheets;
}

std::vector<BuiltFrameList> buildFrameLists(const FrameListArt& art, const Palette& palette) {
  std::vector<Size> baseSizes;
  for (const NamedPicture& frame : art.frames) {
    baseSizes.push_back({pixelsAt(frame.picture.width, 1), pixelsAt(frame.picture.height, 1)});
  }
  // Packed once in base pixels, so the width limit of 512 applies to the base texture and grows
  // with the factor.
  const Packing base =
      packShelves(baseSizes, {.maxWidth = 512, .padding = 2, .keepOrder = art.pinnedFirst});

  std::vector<const Picture*> pictures;
  for (const NamedPicture& frame : art.frames) pictures.push_back(&frame.picture);
  const std::vector<bool> whole(pictures.size(), false);

  std::vector<BuiltFrameList> sheets;
  for (const auto& resolution : engine::kResolutionVariants) {
    const double factor = resolution.pixelsPerUnit;
    std::vector<Rendered> rendered = renderPictures(pictures, whole, palette, factor, false);
    Packing packing{
        .places = {},
        .texture = {pixelsAt(base.texture.width, factor), pixelsAt(base.texture.height, factor)}};
    for (const Rect& place : base.places) {
      // The size stays 0 because compose and the records take it from the rendered image. A place
      // at x 34 moves to 51 at factor 1.5.
      packing.places.push_back({pixelsAt(place.x, factor), pixelsAt(place.y, factor), 0, 0});
    }
    const std::string moduleName = art.baseName + std::string(resolution.imageSuffix);
    engine::FrameListData data{.texture = moduleName + ".png", .frames = {}};
    for (size_t i = 0; i < art.frames.size(); ++i) {
      const Rect image = rendered[i].image;
      const Rect place = packing.places[i];
      data.frames.push_back({
          .name = art.frames[i].name,
          .spriteColorRect = {0, 0, image.width, image.height},
          .textureRect = {place.x, place.y, image.width, image.height},
          .spriteSourceSize = {image.width, image.height},
          .spriteTrimmed = true,
          .textureRotated = false,
      });
    }
    sheets.push_back({moduleName, std::move(data), compose(packing, rendered)});
  }
  return sheets;
}

}  // namespace artgen
