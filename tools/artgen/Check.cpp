// The catalogue's checker on the output, and what only the generator knows besides: every file
// a game module loads exists, every library item a timeline names is a sequence of its group's
// sheet, no ink is cut off by its frame, and no picture has a hole or a seam (PictureFaults.h).
#include <artcheck/Catalogue.h>
#include <artcheck/Check.h>
#include <engine/FrameListData.h>
#include <engine/ResolutionVariants.h>
#include <engine/SequenceSheetData.h>
#include <engine/TimelineData.h>

#include <cstdio>
#include <set>
#include <string>

#include "EdgeInk.h"
#include "Generator.h"
#include "LooseImages.h"
#include "PictureFaults.h"

namespace artgen {
namespace {

// Prints a fault as soon as it is added and keeps just the count, which both holds back the
// picture checks and decides the result.
class Faults {
 public:
  void add(const std::string& fault) {
    std::fprintf(stderr, "artgen --check: %s\n", fault.c_str());
    ++count_;
  }
  bool none() const { return count_ == 0; }

 private:
  int count_ = 0;
};

void checkFile(const std::filesystem::path& out, const std::filesystem::path& file,
               Faults& faults) {
  if (!std::filesystem::is_regular_file(out / file)) faults.add("missing " + file.string());
}

// A sheet that cannot be read is a fault but does not end the run. The set then comes back empty,
// so timelines that rely on it report their items as well.
std::set<std::string> sequencesOf(const std::filesystem::path& out, std::string_view module,
                                  Faults& faults) {
  std::set<std::string> names;
  try {
    const auto sheet = engine::readSequenceSheet(engine::readArtFile(out, module), module);
    for (const auto& sequence : sheet.sequences) names.insert(sequence.name);
    checkFile(out, sheet.texture, faults);
  } catch (const std::exception& error) {
    faults.add(error.what());
  }
  return names;
}

}  // namespace

bool checkOutput(const std::filesystem::path& out) {
  Faults faults;
  const artcheck::Catalogue& catalogue = artcheck::gameCatalogue();
  for (const std::string& problem : artcheck::checkArt(out, catalogue)) faults.add(problem);

  for (const LooseImage& image : looseImages()) checkFile(out, image.file, faults);
  // edgeInkFaults opens textures and images and throws at the first it cannot read, so these
  // checks wait until nothing has been found wrong. They share one try: if the first throws, the
  // second is skipped.
  if (faults.none()) {
    try {
      for (const std::string& problem : edgeInkFaults(out)) faults.add(problem);
      for (const std::string& problem : pictureFaults(out)) faults.add(problem);
    } catch (const std::exception& error) {
      faults.add(error.what());
    }
  }

  for (const auto& sheet : catalogue.frameLists) {
    for (const auto& resolution : engine::kResolutionVariants) {
      const std::string module = std::string(sheet.name) + std::string(resolution.imageSuffix);
      // The try stands inside both loops, so that one unreadable module does not hide the faults
      // of the others.
      try {
        const auto data = engine::readFrameList(engine::readArtFile(out, module), module);
        checkFile(out, data.texture, faults);
      } catch (const std::exception& error) {
        faults.add(error.what());
      }
    }
  }

  std::map<std::string, std::set<std::string>> sequences;
  for (const auto& sheet : catalogue.sequenceSheets) {
    for (const auto& resolution : engine::kResolutionVariants) {
      const std::string module = std::string(sheet.name) + std::string(resolution.sheetSuffix);
      std::set<std::string> names = sequencesOf(out, module, faults);
      // Timelines are held against the names in the sheet of one pixel per unit. The other
      // resolutions are still read, for their own faults and their textures.
      if (resolution.pixelsPerUnit == 1) sequences[std::string(sheet.name)] = std::move(names);
    }
  }

  for (const auto& facts : catalogue.timelines) {
    try {
      const auto timeline = engine::readTimeline(engine::readArtFile(out, facts.name), facts.name);
      // For a sheet with no entry, operator[] makes an empty set, so each element of the timeline
      // is reported instead of the lookup failing.
      const auto& names = sequences[std::string(facts.sheet)];
      for (const auto& layer : timeline.layers) {
        for (const auto& [frame, keyframe] : layer.frames) {
          for (const auto& element : keyframe.elements) {
            // Tested per element and keyframe: an unknown item shown in ten keyframes gives ten
            // faults, each with its layer and frame.
            if (!names.contains(element.libraryItemName)) {
              faults.add(std::string(facts.name) + ": layer " + layer.name + ", frame " +
                         std::to_string(frame) + " shows " + element.libraryItemName +
                         ", which is no sequence of " + std::string(facts.sheet));
            }
          }
        }
      }
    } catch (const std::exception& error) {
      faults.add(error.what());
    }
  }
  // The success line goes to standard output, while faults go to standard error.
  if (faults.none()) std::printf("artgen --check: %s is complete\n", out.c_str());
  return faults.none();
}

}  // namespace artgen
