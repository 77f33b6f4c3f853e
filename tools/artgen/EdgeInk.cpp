#include "EdgeInk.h"

#include <artcheck/Catalogue.h>
#include <cairo.h>
#include <engine/FrameListData.h>
#include <engine/SequenceSheetData.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "LooseImages.h"

namespace artgen {
namespace {

enum Edge : unsigned { left = 1, top = 2, right = 4, bottom = 8, all = 15 };

// The pictures whose ink may run to an edge of their frame: by sequence name in the sequence
// sheets, by frame name in the background sheet, by file name less resolution and extension for
// loose images.
const std::map<std::string, unsigned, std::less<>>& joints() {
  static const std::map<std::string, unsigned, std::less<>> kJoints{
      // strips of the yard that tile side by side, and what stands on the ground
      {"fence.png", left | right},
      {"grass.png", left | right | bottom},
      {"tuft1.png", bottom},
      {"tuft2.png", bottom},
      {"tuft3.png", bottom},
      {"png_lightDirt", all},
      {"png_grassDirt", left | right | bottom},
      {"png_bestSign", bottom},
      {"png_pinkHouse", bottom},
      {"png_greenHouse", bottom},
      {"png_yellowHouse", bottom},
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
      {"Default", all},
      {"DefaultMagic", all},
      {"Default-Portrait", all},
      {"splash/quarnelDefault-Landscape", all},
      {"splash/nestwickBg", all},
      {"png_healthBarMask", all},
      {"png_moreGamesMask", all},
  };
  return kJoints;
}

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

Surface readPng(const std::filesystem::path& file) {
  Surface image(cairo_image_surface_create_from_png(file.c_str()));
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot read " + file.string());
  cairo_surface_flush(image.get());
  return image;
}

class Texture {
 public:
  explicit Texture(const std::filesystem::path& file) : image_(readPng(file)) {}
  int width() const { return cairo_image_surface_get_width(image_.get()); }
  int height() const { return cairo_image_surface_get_height(image_.get()); }
  bool opaque(int x, int y) const {
    const std::uint8_t* row = cairo_image_surface_get_data(image_.get()) +
                              y * cairo_image_surface_get_stride(image_.get());
    return (reinterpret_cast<const std::uint32_t*>(row)[x] >> 24) >= 128;
  }

 private:
  Surface image_;
};

struct Placed {
  engine::PixelRect image;    ///< in the texture
  engine::PixelPoint offset;  ///< of the image inside its frame
  engine::PixelSize frame;
};

// The edges of the frame that the image's opaque ink touches.
unsigned inkedEdges(const Texture& texture, const Placed& placed) {
  const engine::PixelRect& r = placed.image;
  const auto column = [&](int x) {
    for (int y = r.y; y < r.y + r.height; ++y)
      if (texture.opaque(x, y)) return true;
    return false;
  };
  const auto row = [&](int y) {
    for (int x = r.x; x < r.x + r.width; ++x)
      if (texture.opaque(x, y)) return true;
    return false;
  };
  unsigned edges = 0;
  if (placed.offset.x == 0 && column(r.x)) edges |= left;
  if (placed.offset.y == 0 && row(r.y)) edges |= top;
  if (placed.offset.x + r.width >= placed.frame.width && column(r.x + r.width - 1)) edges |= right;
  if (placed.offset.y + r.height >= placed.frame.height && row(r.y + r.height - 1)) edges |= bottom;
  return edges;
}

class EdgeRule {
 public:
  void check(const Texture& texture, const std::string& where, std::string_view name,
             const Placed& placed) {
    const auto joint = joints().find(name);
    const unsigned allowed = joint == joints().end() ? 0 : joint->second;
    const unsigned cut = inkedEdges(texture, placed) & ~allowed;
    static constexpr std::pair<unsigned, const char*> kNames[] = {
        {left, "left"}, {top, "top"}, {right, "right"}, {bottom, "bottom"}};
    for (const auto& [edge, label] : kNames) {
      if (cut & edge)
        faults_.push_back(where + ": ink touches the " + label + " edge of " + std::string(name));
    }
  }
  std::vector<std::string> take() { return std::move(faults_); }

 private:
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> edgeInkFaults(const std::filesystem::path& out) {
  EdgeRule rule;
  const artcheck::Catalogue& catalogue = artcheck::gameCatalogue();
  for (const auto& sheet : catalogue.sequenceSheets) {
    for (const auto& resolution : engine::kSequenceSheetResolutions) {
      const std::string module = std::string(sheet.name) + std::string(resolution.suffix);
      const auto data = engine::readSequenceSheet(engine::readArtFile(out, module), module);
      const Texture texture(out / data.texture);
      for (const auto& sequence : data.sequences) {
        for (const auto& frame : sequence.frames) {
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
    for (const auto& resolution : engine::kFrameListResolutions) {
      const std::string module = std::string(sheet.name) + std::string(resolution.suffix);
      const auto data = engine::readFrameList(engine::readArtFile(out, module), module);
      const Texture texture(out / data.texture);
      for (const auto& frame : data.frames) {
        rule.check(texture, module, frame.name,
                   {frame.textureRect,
                    {frame.spriteColorRect.x, frame.spriteColorRect.y},
                    frame.spriteSourceSize});
      }
    }
  }
  for (const LooseImage& image : looseImages()) {
    const Texture texture(out / image.file);
    // Every resolution of an image shares its joints: "png_splat1@2x.png" is "png_splat1".
    const std::string name = image.file.string();
    rule.check(
        texture, name, name.substr(0, name.find_first_of("@.")),
        {{0, 0, texture.width(), texture.height()}, {}, {texture.width(), texture.height()}});
  }
  return rule.take();
}

}  // namespace artgen
