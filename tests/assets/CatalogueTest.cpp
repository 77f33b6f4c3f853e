/*
 * Builds a tiny art catalogue, generates sheets, frame lists and timelines that keep it, and runs
 * checkArt() on the files written to a temporary folder. One test expects no findings from the
 * untouched data. The parameterised test then takes a fresh Fixture, lets one Breakage edit it in
 * memory, writes it out and looks for the matching message. The catalogue constants and the
 * generators describe the same art twice, so a change to one side needs the same change on the
 * other. The last two tests leave the files aside and check that gameCatalogue() agrees with
 * itself.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "anim/TimelineBuilders.h"
#include "artcheck/Check.h"
#include "engine/FrameListData.h"
#include "engine/ResolutionVariants.h"
#include "engine/SequenceSheetData.h"
#include "engine/TimelineData.h"

namespace artcheck {
namespace {

using namespace engine;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using namespace engine::testing;

// ---- a catalogue of two sheets and three timelines

constexpr std::array<std::string_view, 3> kSequences{"cloud", "leg", "bee"};
// Start frames count from 1 over the whole sheet: cloud takes frame 1 and leg frame 2, so bee
// begins at 3 and runs to 5.
constexpr std::array<Flipbook, 1> kFlipbooks{{{"bee", 3, 3}}};
constexpr std::array<std::string_view, 2> kBeeEnds{"bee-1", "bee-3"};
// The first and last bee frames use one packed image, which is why sheetAt() gives both the same
// texture x.
constexpr std::array<SharedImage, 1> kShared{kBeeEnds};
constexpr std::array<PinnedSize, 1> kSizes{{{"cloud", 10, 10}}};
constexpr std::array<TrimRule, 1> kTrim{{{"bee", true}}};
// The totals follow from the lists above: 1 + 1 + 3 = 5 frames, less one for the shared bee image,
// leaves 4 distinct images. The loop counts must match what sheetAt() passes: 1 for cloud and leg,
// 0 for bee.
constexpr std::array<SequenceSheetFacts, 1> kSheets{{{.name = "miniSheet",
                                                      .sequences = kSequences,
                                                      .flipbooks = kFlipbooks,
                                                      .frameTotal = 5,
                                                      .distinctImages = 4,
                                                      .singleFrameLoopCount = 1,
                                                      .flipbookLoopCount = 0,
                                                      .sharedImages = kShared,
                                                      .pinnedSizes = kSizes,
                                                      .trimRules = kTrim}}};

// These two are pinned to the front in this order, with base sizes that bgAt() repeats. The coin
// appears just in kImages, so its presence is required but its size is not pinned here.
constexpr std::array<PinnedImage, 2> kFirst{{{"arrow.png", 10, 12}, {"box.png", 8, 8}}};
constexpr std::array<std::string_view, 3> kImages{"arrow", "box", "coin"};
constexpr std::array<FrameListFacts, 1> kFrameLists{
    {{.name = "miniBg", .firstFrames = kFirst, .firstFramesBox = 32, .images = kImages}}};

// A span holds its first and last frame, while keyframe() takes a first frame and a length: {1, 3}
// matches keyframe(1, 3) and {4, 4} matches keyframe(4, 1).
constexpr std::array<ListedKeyframe, 2> kCloudSpans{{{1, 3, Tween::motion}, {4, 4, Tween::none}}};
constexpr std::array<ListedLayer, 1> kCloudLayers{{{"cloud", kCloudSpans, false}}};
// Lists the first leg keyframe alone, although legsTimeline() adds a second one at frame 3 and
// still has to pass.
constexpr std::array<ListedKeyframe, 1> kLegSpans{{{1, 2, Tween::none}}};
constexpr std::array<ListedLayer, 2> kLegLayers{{{"", {}, false}, {"leg", kLegSpans, true}}};
// The closing flag decides how the layers are counted. With false, as for timeline_legs, the
// timeline must hold more layers than the two listed, and legsTimeline() has three.
constexpr std::array<TimelineFacts, 3> kTimelines{
    {{"timeline_cloud", "miniSheet", "bugs", 1, false, 4, kCloudLayers, true},
     {"timeline_cloudCopy", "miniSheet", "bugs", 2, false, 4, kCloudLayers, true},
     {"timeline_legs", "miniSheet", "", 0, false, 4, kLegLayers, false}}};
// Both values come from cloudTimeline(): alpha 0 on the keyframe at frame 1 and xScale 2 on the
// one at frame 4. Layers count from 0, frames from 1.
constexpr std::array<PinnedValue, 2> kPins{
    {{"timeline_cloud", 0, 1, Field::alpha, 0}, {"timeline_cloud", 0, 4, Field::xScale, 2}}};
// cloudTimeline() copies its easing from this same array, so the generated curve and the
// catalogued one cannot drift apart.
constexpr std::array<Point, 4> kCurve{{{0, 0}, {0.45, 0}, {0.6667, 0.6667}, {1, 1}}};
constexpr std::array<PinnedCurve, 1> kCurves{{{"timeline_cloud", 0, 1, kCurve}}};
// Ties the two cloud timelines together byte for byte, so a case that edits one of them also
// breaks this rule unless it edits the other alike.
constexpr std::array<SameData, 1> kSame{
    {{"timeline_cloudCopy", "timeline_cloud", Likeness::bytes, 0, "", ""}}};

constexpr Catalogue kMini{.sequenceSheets = kSheets,
                          .frameLists = kFrameLists,
                          .timelines = kTimelines,
                          .pinnedValues = kPins,
                          .pinnedCurves = kCurves,
                          .sameData = kSame};

// ---- generated data that keeps the mini catalogue, one resolution at a time

SequenceFrame frame(std::string name, int x, int size) {
  // The packed rectangle is as large as the source size, yet the frame is flagged as trimmed
  // because kTrim demands that flag of the bee frames.
  return {.name = std::move(name),
          .spriteColorRect = {.x = 0, .y = 0},
          .textureRect = {.x = x, .y = 0, .width = size, .height = size},
          .spriteSourceSize = {.width = size, .height = size},
          .spriteTrimmed = true};
}

// The frames are sized for one resolution, while base is the unscaled size and stays the same at
// each factor.
SequenceData sequence(std::string name, int start, std::vector<SequenceFrame> frames, int loopCount,
                      int base) {
  // Needs at least one frame, since front() of an empty vector is undefined. The first frame's
  // width stands for the width and height of the whole sequence.
  int size = frames.front().spriteSourceSize.width;
  // Braced initialisers run in order, so frameCount is read before frames is moved from; swapping
  // the two would count an emptied vector. The reference points depend on parity: a size of 10 or
  // 20 gets the whole numbers 1 and 2, an odd size gets values ending in .5.
  return {.name = std::move(name),
          .startFrame = start,
          .frameCount = static_cast<int>(frames.size()),
          .frameRate = 30,
          .loopCount = loopCount,
          .xReference = size % 2 ? 0.5 : 1,
          .yReference = size % 2 ? -1.5 : 2,
          .spriteSourceSize = {.width = size, .height = size},
          .unscaledSpriteRect = {.x = 0, .y = 0, .width = base, .height = base},
          .frames = std::move(frames),
          .skip = false};
}

// Packs five frames into four square cells side by side. At factor 2 a cell is 20 wide, so cloud
// lies at 0, leg at 20, bee-1 and bee-3 at 40 and bee-2 at 60. The base size stays 10 whatever the
// factor.
SequenceSheetData sheetAt(std::string module, int factor) {
  int s = 10 * factor;
  return {.texture = module + ".png",
          .sequences = {sequence("cloud", 1, {frame("cloud-1", 0, s)}, 1, 10),
                        sequence("leg", 2, {frame("leg-1", s, s)}, 1, 10),
                        sequence("bee", 3,
                                 {frame("bee-1", 2 * s, s), frame("bee-2", 3 * s, s),
                                  frame("bee-3", 2 * s, s)},
                                 0, 10)}};
}

// The colour rectangle covers the full image and the frame is not rotated, which the bgForm case
// relies on when it turns one frame.
FrameListFrame bgFrame(std::string name, int x, int w, int h) {
  return {.name = std::move(name),
          .spriteColorRect = {.x = 0, .y = 0, .width = w, .height = h},
          .textureRect = {.x = x, .y = 0, .width = w, .height = h},
          .spriteSourceSize = {.width = w, .height = h},
          .spriteTrimmed = true,
          .textureRotated = false};
}

FrameListData bgAt(std::string module, double f) {
  // The cast drops any fraction. The base numbers used below are all even, so a factor of 1.5
  // still gives whole pixels: 10 becomes 15 and 18 becomes 27.
  auto px = [f](int v) { return static_cast<int>(v * f); };
  return {
      .texture = module + ".png",
      .frames = {bgFrame("arrow.png", 0, px(10), px(12)), bgFrame("box.png", px(10), px(8), px(8)),
                 bgFrame("coin.png", px(18), px(6), px(6))}};
}

// The start and transform coordinates are equal here. The element's own x is not among the values
// passed, and the relation case shifts it afterwards to break its agreement with them.
TimelineElement element(std::string item, double xScale, double alpha) {
  return placed({.alpha = alpha,
                 .startX = 3,
                 .startY = 4,
                 .transformX = 3,
                 .transformY = 4,
                 .xScale = xScale,
                 .yScale = 1,
                 .rotation = 30,
                 .transformationPoint = {.x = 1, .y = -2},
                 .libraryItemName = std::move(item)});
}

TimelineData cloudTimeline() {
  auto grow = element("cloud", 1, 0);
  // The differences lead exactly to the keyframe at frame 4: xScale 1 + 1 = 2 and alpha 0 + 0.5 =
  // 0.5. Change them together with that keyframe.
  grow.diffXScale = 1;
  grow.diffAlpha = 0.5;
  auto motion = keyframe(1, 3, TweenType::motion, {grow});
  motion.hasCustomEase = true;
  EaseCurve curve(kCurve.begin(), kCurve.end());
  motion.customEase = {.position = curve, .rotation = curve, .scale = curve, .color = curve};
  // Each keyframe is stored under its first frame, so the map key must repeat the number given to
  // keyframe(). The cases look keyframes up by that key.
  return {
      .frameRate = 30,
      .step = kStep,
      .frameCount = 4,
      .layers = {{.name = "cloud",
                  .frames = {{1, motion},
                             {4, keyframe(4, 1, TweenType::none, {element("cloud", 2, 0.5)})}}}}};
}

TimelineData legsTimeline() {
  auto leg = [](int first, int frames) {
    return keyframe(first, frames, TweenType::none, {element("leg", 1, 1)});
  };
  // The two leg keyframes cover frames 1 to 2 and 3 to 4, filling the four frames. The third layer
  // is deliberately absent from kLegLayers and has a keyframe without elements, which the
  // unknownItem case fills.
  return {.frameRate = 30,
          .step = kStep,
          .frameCount = 4,
          .layers = {{.name = "empty", .frames = {}},
                     {.name = "leg", .frames = {{1, leg(1, 2)}, {3, leg(3, 2)}}},
                     {.name = "more", .frames = {{1, keyframe(1, 4, TweenType::none, {})}}}}};
}

// Holds the generated art in memory, keyed by file name without extension, so that a case can
// alter or erase entries before write() turns them into files.
struct Fixture {
  std::map<std::string, SequenceSheetData> sheets;
  std::map<std::string, FrameListData> frameLists;
  std::map<std::string, TimelineData> timelines;
  std::map<std::string, std::string> rawFiles;  ///< written as they are, after the rest
  std::map<std::string, PixelSize> textures;

  Fixture() {
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // other two are converted to it. The 1.5 sheet uses factor 1, the same pixels as the base
    // sheet.
    for (auto [suffix, factor] : {std::pair{"", 1}, {"@1_5", 1}, {"@2", 2}}) {
      std::string module = std::string("miniSheet") + suffix;
      sheets[module] = sheetAt(module, factor);
      // Exactly the four cells that sheetAt() fills, for example 80 x 20 at factor 2, so the
      // rightmost frame ends on the texture's edge.
      textures[module] = {.width = 40 * factor, .height = 10 * factor};
    }
    for (const auto& r : kResolutionVariants) {
      std::string module = "miniBg" + std::string(r.imageSuffix);
      frameLists[module] = bgAt(module, r.pixelsPerUnit);
      textures[module] = {.width = 64, .height = 64};
    }
    timelines["timeline_cloud"] = cloudTimeline();
    // Built by the same function with the same values, which yields the identical bytes that kSame
    // asks for.
    timelines["timeline_cloudCopy"] = cloudTimeline();
    timelines["timeline_legs"] = legsTimeline();
  }

  void write(const std::filesystem::path& folder) const {
    for (const auto& [name, data] : sheets) writeArtFile(folder, name, writeSequenceSheet(data));
    for (const auto& [name, data] : frameLists) writeArtFile(folder, name, writeFrameList(data));
    for (const auto& [name, data] : timelines) writeArtFile(folder, name, writeTimeline(data));
    // Comes after the generated files so that an entry of the same name replaces its counterpart,
    // as the malformed and notAByteCopy cases need.
    for (const auto& [name, bytes] : rawFiles) writeArtFile(folder, name, bytes);
    for (const auto& [name, size] : textures) writePngHeader(folder / (name + ".png"), size);
  }

  // Writes just the first 24 bytes of a PNG, enough to state its size: the signature, the IHDR
  // chunk's length and type, then width and height. No pixels follow, so this is no complete
  // image.
  static void writePngHeader(const std::filesystem::path& file, PixelSize size) {
    std::ofstream out(file, std::ios::binary);
    // The length is given explicitly because the literal contains zero bytes, which would end it
    // early if it were treated as a C string.
    out.write("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int v : {size.width, size.height}) {
      // PNG stores numbers with the highest byte first; a width of 80 becomes 0, 0, 0, 80 on any
      // machine.
      char be[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                    static_cast<char>(v >> 8), static_cast<char>(v)};
      out.write(be, 4);
    }
  }
};

// From here on, Catalogue means this fixture inside the unnamed namespace and hides the catalogue
// type, so kMini has to be declared above it.
class Catalogue : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side apart, and the test name separates
  // tests within one process. A parameterised test's name contains a slash, so the path can be
  // nested and needs create_directories(). Clearing first matters for missingTimeline, where a
  // leftover file would hide the gap.
  Catalogue()
      : folder(std::filesystem::temp_directory_path() /
               ("zumbrel-catalogue-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~Catalogue() override { std::filesystem::remove_all(folder); }

  std::vector<std::string> check(const Fixture& fixture) {
    fixture.write(folder);
    return checkArt(folder, kMini);
  }

  std::filesystem::path folder;
};

// The baseline for the cases below: they tolerate extra findings, so a false alarm on correct data
// shows up here.
TEST_F(Catalogue, PassesDataThatKeepsEveryRule) {
  EXPECT_THAT(check(Fixture()), IsEmpty());
}

struct Breakage {
  std::string name;
  std::function<void(Fixture&)> breakIt;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Breakage's namespace. It
// makes a failure show the case's name instead of raw bytes.
void PrintTo(const Breakage& b, std::ostream* out) {
  *out << b.name;
}

class CatalogueFinds : public Catalogue, public ::testing::WithParamInterface<Breakage> {};

TEST_P(CatalogueFinds, TheBrokenRule) {
  Fixture fixture;
  GetParam().breakIt(fixture);
  // Looks for one matching finding and allows others, because a single edit can break several
  // rules: changing timeline_cloud alone also makes it differ from its copy.
  EXPECT_THAT(check(fixture), Contains(HasSubstr(GetParam().message)));
}

// Index 0 is cloud, 1 leg and 2 bee. A misspelt module would make operator[] insert an empty
// sheet, and indexing that is undefined.
SequenceData& seq(Fixture& f, const char* module, int index) {
  return f.sheets[module].sequences[index];
}

// Messages count sequences and frames from 1 but layers and elements from 0. In the texture case
// the width shrinks from 80 to 50: leg still fits, ending at 40, while bee-1 spans 40 to 60 and is
// the first to stick out.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueFinds,
    ::testing::Values(
        Breakage{"missingTimeline", [](Fixture& f) { f.timelines.erase("timeline_legs"); },
                 "timeline_legs.json: cannot be read"},
        Breakage{"malformed",
                 [](Fixture& f) { f.rawFiles["timeline_legs"] = "{\"frameRate\": 30}"; },
                 "timeline_legs.json: step: missing"},
        Breakage{"notAByteCopy",
                 [](Fixture& f) {
                   // A trailing newline leaves the JSON's meaning unchanged, so this proves that
                   // bytes are compared and not parsed values.
                   f.rawFiles["timeline_cloudCopy"] = writeTimeline(cloudTimeline()) + "\n";
                 },
                 "timeline_cloudCopy must be a byte copy of timeline_cloud"},
        Breakage{"order",
                 [](Fixture& f) { std::swap(seq(f, "miniSheet@2", 0), seq(f, "miniSheet@2", 1)); },
                 "miniSheet@2: sequence 1 is leg, not cloud"},
        Breakage{"startFrame", [](Fixture& f) { seq(f, "miniSheet", 2).startFrame = 4; },
                 "miniSheet: sequence bee starts at frame 4, not 3"},
        Breakage{"frameCount",
                 [](Fixture& f) {
                   seq(f, "miniSheet@1_5", 2).frames.pop_back();
                   // Lowered along with the frame list so that the sequence stays consistent in
                   // itself and differs from the catalogue alone.
                   seq(f, "miniSheet@1_5", 2).frameCount = 2;
                 },
                 "miniSheet@1_5: sequence bee has 2 frames, not 3"},
        Breakage{"loopCount", [](Fixture& f) { seq(f, "miniSheet", 2).loopCount = 1; },
                 "miniSheet: sequence bee has loop count 1, not 0"},
        Breakage{"unshared", [](Fixture& f) { seq(f, "miniSheet", 2).frames[2].textureRect.y = 1; },
                 "should share one packed image"},
        Breakage{"overshared",
                 [](Fixture& f) { seq(f, "miniSheet", 1).frames[0].textureRect.x = 0; },
                 "miniSheet: frames cloud-1 and leg-1 share a packed image the catalogue does not "
                 "list"},
        Breakage{"reference", [](Fixture& f) { seq(f, "miniSheet", 0).xReference = 0.5; },
                 "miniSheet: sequence cloud has references that do not end in .5"},
        Breakage{"pinnedSize",
                 [](Fixture& f) {
                   // Changes the three resolutions alike, so they still agree with one another and
                   // it is the pinned size that fails.
                   for (const char* m : {"miniSheet", "miniSheet@1_5", "miniSheet@2"}) {
                     seq(f, m, 0).unscaledSpriteRect.width = 11;
                   }
                 },
                 "miniSheet: sequence cloud must be 10 x 10 base pixels"},
        Breakage{"trim",
                 [](Fixture& f) { seq(f, "miniSheet@2", 2).frames[1].spriteTrimmed = false; },
                 "miniSheet@2: frame bee-2 must be trimmed"},
        Breakage{"texture", [](Fixture& f) { f.textures["miniSheet@2"].width = 50; },
                 "miniSheet@2: a frame's texture rectangle (40, 0, 20, 20) lies outside the 50 x "
                 "20 texture"},
        Breakage{"frameName", [](Fixture& f) { seq(f, "miniSheet", 2).frames[1].name = "bee-7"; },
                 "miniSheet: frame bee-7 should be named bee-2"},
        Breakage{"bgOrder",
                 [](Fixture& f) {
                   std::swap(f.frameLists["miniBg"].frames[0], f.frameLists["miniBg"].frames[1]);
                 },
                 "miniBg: frame 1 must be arrow.png"},
        Breakage{"bgMissing", [](Fixture& f) { f.frameLists["miniBg@2x"].frames.pop_back(); },
                 "miniBg@2x: the image coin.png is missing"},
        Breakage{"bgScale",
                 [](Fixture& f) { f.frameLists["miniBg@1_5x"].frames[2].textureRect.x = 30; },
                 "miniBg@1_5x: frame coin.png is not the base frame scaled to a whole pixel"},
        Breakage{"bgForm",
                 [](Fixture& f) { f.frameLists["miniBg"].frames[2].textureRotated = true; },
                 "miniBg: frame coin.png is not stored whole and upright"},
        Breakage{"frames", [](Fixture& f) { f.timelines["timeline_legs"].frameCount = 5; },
                 "timeline_legs has 5 frames, not 4"},
        Breakage{"layers", [](Fixture& f) { f.timelines["timeline_legs"].layers.pop_back(); },
                 "timeline_legs has 2 layers, not more than 2"},
        Breakage{"item",
                 [](Fixture& f) {
                   // Keyframe 3 is not in kLegSpans, so this shows that the item rule reaches
                   // beyond the listed spans. The bee is a real sequence of the sheet, just the
                   // wrong one for this layer.
                   f.timelines["timeline_legs"].layers[1].frames.at(3).elements[0].libraryItemName =
                       "bee";
                 },
                 "timeline_legs layer 1 keyframe 3 shows bee, not leg"},
        Breakage{"unknownItem",
                 [](Fixture& f) {
                   f.timelines["timeline_legs"].layers[2].frames.at(1).elements = {
                       element("ghost", 1, 1)};
                 },
                 "timeline_legs layer 2 keyframe 1 shows ghost, which is no sequence of miniSheet"},
        Breakage{"span",
                 [](Fixture& f) {
                   f.timelines["timeline_legs"].layers[1].frames.at(1).tweenType =
                       TweenType::motion;
                 },
                 "timeline_legs layer 1 keyframe 1 must span frames 1 to 2 as none"},
        Breakage{"pin",
                 [](Fixture& f) {
                   // Edits both cloud timelines to keep them byte-equal, and raises the difference
                   // to 1.5 so that 1 + 1.5 still meets the new 2.5. What remains broken is the
                   // pinned value 2.
                   for (auto* name : {"timeline_cloud", "timeline_cloudCopy"}) {
                     auto& k = f.timelines[name].layers[0].frames;
                     k.at(1).elements[0].diffXScale = 1.5;
                     k.at(4).elements[0] = element("cloud", 2.5, 0.5);
                   }
                 },
                 "timeline_cloud layer 0 keyframe 4 has xScale 2.5, not 2"},
        Breakage{"curve",
                 [](Fixture& f) {
                   // The curve's points stay in place; clearing the flag must be enough to fail.
                   f.timelines["timeline_cloud"].layers[0].frames.at(1).hasCustomEase = false;
                 },
                 "timeline_cloud layer 0 keyframe 1 must be custom-eased with its catalogue curve"},
        Breakage{"relation",
                 [](Fixture& f) {
                   f.timelines["timeline_legs"].layers[1].frames.at(3).elements[0].x += 1;
                 },
                 "timeline_legs layer 1 (\"leg\") keyframe 3: element 0 is at"}));

// Counts a flipbook's frames, or 1 for a sequence without a flipbook, then takes off n - 1 for
// each group of n frames sharing an image. For the mini sheet that is 1 + 1 + 3 - 1 = 4.
int distinctImages(const SequenceSheetFacts& sheet) {
  int frames = 0;
  for (auto name : sheet.sequences) {
    auto book = std::ranges::find(sheet.flipbooks, name, &Flipbook::sequence);
    frames += book == sheet.flipbooks.end() ? 1 : book->frameCount;
  }
  for (const auto& shared : sheet.sharedImages) frames -= static_cast<int>(shared.size()) - 1;
  return frames;
}

TEST(GameCatalogue, AgreesWithItsOwnCountsAndStartFrames) {
  const auto& game = gameCatalogue();
  // Stops the test here on a mismatch, since the last lines index both sheets directly.
  ASSERT_EQ(game.sequenceSheets.size(), 2u);
  for (const auto& sheet : game.sequenceSheets) {
    // Walks the sequences in order, keeping the next free frame number. On the mini sheet it would
    // go 1, 2, 3 and end at 6, hence the start - 1 for a total of 5.
    int start = 1;
    for (auto name : sheet.sequences) {
      auto book = std::ranges::find(sheet.flipbooks, name, &Flipbook::sequence);
      if (book != sheet.flipbooks.end()) {
        EXPECT_EQ(book->startFrame, start) << name;
        start += book->frameCount;
      } else {
        ++start;
      }
    }
    EXPECT_EQ(start - 1, sheet.frameTotal) << sheet.name;
    EXPECT_EQ(distinctImages(sheet), sheet.distinctImages) << sheet.name;
  }
  EXPECT_EQ(game.sequenceSheets[0].sequences.size(), 66u);
  EXPECT_EQ(game.sequenceSheets[1].sequences.size(), 40u);
}

TEST(GameCatalogue, ListsEveryTimelineOfEveryGroupOnceInItsPlace) {
  std::map<std::string_view, std::vector<std::string_view>> lists;
  for (const auto& t : gameCatalogue().timelines) {
    if (t.shirtVariant || t.group.empty()) continue;
    auto& list = lists[t.group];
    // Entries may come in any order, so the list grows to the highest position seen and the new
    // slots hold empty names. Positions count from 1; a 0 would index before the list.
    if (list.size() < static_cast<std::size_t>(t.position)) list.resize(t.position);
    // A filled slot means that two timelines claim the same place in their group.
    EXPECT_TRUE(list[t.position - 1].empty()) << t.name;
    list[t.position - 1] = t.name;
  }
  // A missing group is created empty by operator[] and so fails its size check. The sizes alone
  // would not reveal a gap; the loop below finds one as a slot whose name is still empty.
  EXPECT_EQ(lists["title"].size(), 3u);
  EXPECT_EQ(lists["bugs"].size(), 11u);
  EXPECT_EQ(lists["dude"].size(), 3u);
  EXPECT_EQ(lists["arms"].size(), 12u);
  EXPECT_EQ(gameCatalogue().timelines.size(), 35u);
  for (const auto& [group, list] : lists) {
    EXPECT_THAT(list, Not(Contains(std::string_view()))) << group;
  }
}

}  // namespace
}  // namespace artcheck
