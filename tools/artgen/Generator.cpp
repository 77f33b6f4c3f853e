/*
 * Loads the palette once and turns the art descriptions into files: sheets first, then timelines,
 * then loose images. Each step renders or encodes its items and writes them straight into the
 * output folder. `writeAll` creates that folder before any step runs, and the sheet and timeline
 * steps rely on it.
 */
#include "Generator.h"

#include <engine/ArtData.h>

#include "BackgroundSheet.h"
#include "LooseImages.h"
#include "SequenceSheets.h"
#include "SheetBuilder.h"
#include "Timelines.h"

namespace artgen {

Generator::Generator(const std::filesystem::path& assets)
    : palette_(Palette::load(assets / "palette.json")) {}

void Generator::writeAll(const std::filesystem::path& out) const {
  std::filesystem::create_directories(out);
  writeSheets(out);
  writeTimelines(out);
  writeLooseImages(out);
}

void Generator::writeSheets(const std::filesystem::path& out) const {
  for (const SequenceSheetArt& art : {animationSheet(), titleSheet()}) {
    for (const BuiltSequenceSheet& sheet : buildSequenceSheets(art, palette_)) {
      engine::writeArtFile(out, sheet.moduleName, engine::writeSequenceSheet(sheet.data));
      // The PNG goes to the very name stored in the data, so the module and its texture cannot
      // drift apart.
      sheet.texture.writePng(out / sheet.data.texture);
    }
  }
  for (const BuiltFrameList& sheet : buildFrameLists(backgroundSheet(), palette_)) {
    engine::writeArtFile(out, sheet.moduleName, engine::writeFrameList(sheet.data));
    sheet.texture.writePng(out / sheet.data.texture);
  }
}

void Generator::writeTimelines(const std::filesystem::path& out) const {
  for (const NamedTimeline& timeline : gameTimelines()) {
    engine::writeArtFile(out, timeline.name, engine::writeTimeline(timeline.data));
  }
}

void Generator::writeLooseImages(const std::filesystem::path& out) const {
  for (const LooseImage& image : looseImages()) {
    const std::filesystem::path file = out / image.file;
    // Some images lie in a subfolder such as splash, which must exist before the PNG is written.
    std::filesystem::create_directories(file.parent_path());
    renderPicture(image.picture, palette_, image.scale).writePng(file);
  }
}

}  // namespace artgen
