/*
 * Walks the frames of the sequence sheets and frame lists at each resolution, then the loose
 * images, and asks inkedEdges which frame edges the ink reaches. The joints table names the edges
 * where that is allowed; EdgeRule removes those and turns each edge left over into a fault. A
 * module or image that cannot be read throws out of edgeInkFaults, and the faults gathered until
 * then are lost with it.
 */
#include "EdgeInk.h"

#include <artcheck/Catalogue.h>
#include <cairo.h>
#include <engine/FrameListData.h>
#include <engine/ResolutionVariants.h>
#include <engine/SequenceSheetData.h>

#include <map>
#include <stdexcept>
#include <string_view>

#include "Bitmap.h"
#include "InkedEdges.h"
#include "LooseImages.h"

namespace artgen {
namespace {

// The pictures whose ink may run to an edge of their frame: by sequence name in the sequence
// sheets, by frame name in the background sheet, by file name less resolution and extension for
// loose images.
const std::map<std::string, unsigned, std::less<>>& joints() {
  // A name that is not listed has no joints, so ink on any of its edges is a fault. One table
  // serves all kinds of picture, so an entry holds for whatever sheet or image uses that exact
  // name, and renaming a picture means renaming its entry. The transparent comparator lets find
  // take a string_view without building a string.
  static const std::map<std::string, unsigned, std::less<>> kJoints{
      // strips of the yard that tile side by side, and what stands on the ground
      {"fence.png", left | right},
      {"grass.png", left | right | bottom},
      {"tuft1.png", bottom},
      {"tuft2.png", bottom},
      {"tuft3.png", bottom},
      {"png_lightDirt", allEdges},
      {"png_grassDirt", left | right | bottom},
      {"png_bestSign", bottom},
      {"png_pinkHouse", bottom},
      {"png_greenHouse", bottom},
      {"png_yellowHouse", bottom},
      // bands across the screen behind the panels' texts
      {"png_titleRibbon", left | right},
      {"png_labelBand", left | right},
      {"png_lawnShade", left | bottom},
      // the man's parts that run on under the part they join
      {"arm_side", top},
      {"paleArmSide", top},
      {"leg_left_side", top},
      {"paleLegLeft", top},
      {"leg_right_side", top},
      {"paleLegRight", top},
      {"chest_side", bottom},
      {"chest_shirt_side", bottom},
      {"paleChest", bottom},
      {"paleChestShirt", bottom},
      {"arm_right_chair", top},
      {"shirtChest", bottom},
      {"shorts_left_forward", top},
      {"shorts_right_forward", top},
      {"arm_upper_left_forward", top},
      {"leg_left_forward", top},
      {"leg_right_forward", top},
      // images that fill the screen or a panel
      {"Default", allEdges},
      {"DefaultMagic", allEdges},
      {"Default-Portrait", allEdges},
      {"splash/quarnelDefault-Landscape", allEdges},
      {"splash/nestwickBg", allEdges},
      {"png_healthBarMask", allEdges},
      {"png_moreGamesMask", allEdges},
  };
  return kJoints;
}

class EdgeRule {
 public:
  void check(const Bitmap& texture, const std::string& where, std::string_view name,
             const FramePlacement& placed) {
    const auto joint = joints().find(name);
    const unsigned allowed = joint == joints().end() ? 0 : joint->second;
    // For grass.png the allowed bits are 1 + 4 + 8 = 13. Ink on top and bottom is 2 + 8 = 10, and
    // 10 & ~13 leaves 2, the top edge alone.
    const unsigned cut = inkedEdges(texture.surface(), placed) & ~allowed;
    static constexpr std::pair<unsigned, const char*> kNames[] = {
        {left, "left"}, {top, "top"}, {right, "right"}, {bottom, "bottom"}};
    for (const auto& [edge, label] : kNames) {
      if (cut & edge)
        faults_.push_back(where + ": ink touches the " + label + " edge of " + std::string(name));
    }
  }
  // Moves the list out, so call it once, after the last check.
  std::vector<std::string> take() { return std::move(faults_); }

 private:
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> edgeInkFaults(const std::filesystem::path& out) {
  EdgeRule rule;
  const artcheck::Catalogue& catalogue = artcheck::gameCatalogue();
  for (const auto& sheet : catalogue.sequenceSheets) {
    for (const auto& resolution : engine::kResolutionVariants) {
      const std::string module = std::string(sheet.name) + std::string(resolution.sheetSuffix);
      const auto data = engine::readSequenceSheet(engine::readArtFile(out, module), module);
      // Read once per module, since all its frames lie in this one texture.
      const Bitmap texture = Bitmap::readPng(out / data.texture);
      for (const auto& sequence : data.sequences) {
        for (const auto& frame : sequence.frames) {
          // An untrimmed frame is its texture rectangle, at offset 0, 0. A trimmed one brings its
          // own offset and full size: a 20 x 20 image at 5, 5 in a 40 x 40 frame ends at 25 and
          // touches no edge, even if inked to its border.
          rule.check(texture, module, sequence.name,
                     {frame.textureRect,
                      frame.spriteTrimmed ? frame.spriteColorRect : engine::PixelPoint{},
                      frame.spriteTrimmed
                          ? frame.spriteSourceSize
                          : engine::PixelSize{frame.textureRect.width, frame.textureRect.height}});
        }
      }
    }
  }
  for (const auto& sheet : catalogue.frameLists) {
    for (const auto& resolution : engine::kResolutionVariants) {
      const std::string module = std::string(sheet.name) + std::string(resolution.imageSuffix);
      const auto data = engine::readFrameList(engine::readArtFile(out, module), module);
      const Bitmap texture = Bitmap::readPng(out / data.texture);
      for (const auto& frame : data.frames) {
        // Frame lists are read without a trimmed flag: the offset and the source size are taken as
        // they stand for every frame.
        rule.check(texture, module, frame.name,
                   {frame.textureRect,
                    {frame.spriteColorRect.x, frame.spriteColorRect.y},
                    frame.spriteSourceSize});
      }
    }
  }
  for (const LooseImage& image : looseImages()) {
    const Bitmap texture = Bitmap::readPng(out / image.file);
    // Every resolution of an image shares its joints: "png_splat1@2x.png" is "png_splat1".
    const std::string name = image.file.string();
    // Cuts the name at the first @ or dot but keeps the folder, as the splash/ entries of the
    // table need; a name with neither stays whole. The image counts as untrimmed, so its own
    // borders are the frame's edges.
    rule.check(
        texture, name, name.substr(0, name.find_first_of("@.")),
        {{0, 0, texture.width(), texture.height()}, {}, {texture.width(), texture.height()}});
  }
  return rule.take();
}

}  // namespace artgen
