/*
 * Builds the art description of two sequence sheets: the game's catalogue fixes which sequences
 * exist, their order and their loop counts, and the code here supplies the pictures. Each sheet
 * function first calls layOut, which gives every frame its picture keys, and then fills the
 * picture map under those keys. The two halves meet only through these strings, so a key that a
 * frame names needs an entry in the map before the sheet is built. The pictures are still drawing
 * instructions at this stage, and pixels are made later by the sheet builder.
 */
#include "SequenceSheets.h"

#include <artcheck/Catalogue.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "ArtBugs.h"
#include "ArtLettering.h"
#include "ArtMan.h"
#include "ArtSeated.h"

namespace artgen {
namespace {

// Searches the catalogue by name and throws when nothing matches, so a renamed sheet stops the run
// instead of giving an empty one.
const artcheck::SequenceSheetFacts& factsOf(std::string_view name) {
  for (const auto& sheet : artcheck::gameCatalogue().sequenceSheets) {
    if (sheet.name == name) return sheet;
  }
  throw std::runtime_error("the catalogue has no sheet " + std::string(name));
}

// Picture 3 of timeline_bee gets the key timeline_bee#3, with pictures counted from 0. The frame
// lists and the picture map both make their flipbook keys here, which keeps the two in step.
std::string frameKey(std::string_view sequence, int picture) {
  return std::string(sequence) + "#" + std::to_string(picture);
}

// Lays out the sheet in the catalogue's order: a single-frame sequence shows the picture of its
// own name unless `sharedWith` names another; a flipbook shows `frames(i)` for frame i (from 0).
SequenceSheetArt layOut(const artcheck::SequenceSheetFacts& facts,
                        const std::map<std::string, std::string>& sharedWith,
                        const std::map<std::string, std::vector<std::string>>& flipbookFrames) {
  SequenceSheetArt art{
      .baseName = std::string(facts.name), .pictures = {}, .untrimmed = {}, .sequences = {}};
  // The order of this loop becomes the order of the sheet, and the builder numbers the frames
  // along it.
  for (std::string_view name : facts.sequences) {
    SequenceArt sequence{
        .name = std::string(name), .images = {}, .loopCount = facts.singleFrameLoopCount};
    // The flipbook list is asked first and wins if a name is in both maps. A sequence found in
    // neither uses its own name as the key, so a picture must be stored under that name. A
    // flipbook needs at least one frame, because the builder reads the first image of every
    // sequence.
    if (auto frames = flipbookFrames.find(sequence.name); frames != flipbookFrames.end()) {
      sequence.images = frames->second;
      sequence.loopCount = facts.flipbookLoopCount;
    } else if (auto shared = sharedWith.find(sequence.name); shared != sharedWith.end()) {
      // Naming another key makes both sequences use one packed image, while the loop count stays
      // that of a single frame.
      sequence.images = {shared->second};
    } else {
      sequence.images = {sequence.name};
    }
    art.sequences.push_back(std::move(sequence));
  }
  return art;
}

// Gives one key per entry of the pattern, in playing order. Repeated numbers give equal keys, so a
// held picture adds frames but no packed image: 0, 0, 1 makes three frames out of two pictures.
std::vector<std::string> frameKeys(std::string_view sequence, const std::vector<int>& pattern) {
  std::vector<std::string> keys;
  for (int picture : pattern) keys.push_back(frameKey(sequence, picture));
  return keys;
}

// Counts from 0 to count - 1, the pattern of a flipbook that shows each picture once.
std::vector<int> countUp(int count) {
  std::vector<int> pattern;
  for (int i = 0; i < count; ++i) pattern.push_back(i);
  return pattern;
}

// The four mouth pictures of the talking flipbooks: A four times, B three, C three, D four,
// C two, B four, A once.
const std::vector<int> kTalking{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 2, 2, 1, 1, 1, 1, 0};

// The word of the title logo in its 332 by 108 frame. The logo is shown centred 20 units right of
// the screen's centre, so the word keeps its ink to the left 300 units of the frame and the whole
// logo stays on a 320-unit screen.
Picture logoWord() {
  // The registration point is the middle of the frame. With that point at 180 on a 320-unit screen
  // the frame runs from 14 to 346; the shift of 4 and the 296 units of lettering end at 300 in the
  // frame, which is 314 on the screen.
  return {332, 108, {166, 54}, [](Kit& kit) {
            kit.translate(4, 0);
            drawLettering(kit, "ZUMBREL", 296, 108, 2,
                          {.fill = "yellow", .outline = 4, .shade = 5});
          }};
}

}  // namespace

SequenceSheetArt animationSheet() {
  const auto& facts = factsOf("spritesAnimations");
  // Twenty frames from 14 pictures: 0 to 12 run upwards, 12 is held around a single frame of 13,
  // and the last frame returns to 0. The numbers must stay within 0 to 13, the pictures drawn at
  // the end of this function.
  const std::vector<int> bitingPattern{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                       10, 11, 12, 12, 13, 12, 12, 12, 12, 0};
  SequenceSheetArt art =
      layOut(facts, {{"paleLegLeft", "leg_left_side"}},
             {{"timeline_bee", frameKeys("timeline_bee",
                                         [] {
                                           // Twenty pictures make 21 frames, because the flipbook
                                           // closes on picture 0 again.
                                           auto p = countUp(20);
                                           p.push_back(0);
                                           return p;
                                         }())},
              {"timeline_mosquito", frameKeys("timeline_mosquito", countUp(14))},
              {"timeline_mosquitoBiting", frameKeys("timeline_mosquitoBiting", bitingPattern)}});

  // A pale part calls the same drawing function as its plain one and differs only in the look
  // passed to it.
  const ManLook plain{}, pale{.pale = true}, shirt{.shirt = true},
      paleShirt{.pale = true, .shirt = true};
  // Entries are plain assignments, so a second one under the same key replaces the first without
  // notice. A picture whose key no frame names is not rendered.
  auto& p = art.pictures;
  p["arm_side"] = manArm(plain);
  // The second argument of bugLeg sets the legs apart: 0 for the left, 0.5 for the right and 1 for
  // the back one.
  p["backLegTough"] = padded(bugLeg(BugKind::tough, 1, 30), 3);
  p["rarUdu"] = rarUduGlove(60);
  p["belly_shirt_side"] = padded(manBelly(shirt), 3);
  p["belly_side"] = manBelly(plain);
  p["body1Tough"] = bugBody(BugKind::tough, 1);
  p["body2Tough"] = bugBody(BugKind::tough, 2);
  p["body3Tough"] = bugBody(BugKind::tough, 3);
  p["bodyLanded"] = bugBodyLanded(BugKind::tough, 1);
  p["bodyLanded2"] = bugBodyLanded(BugKind::malaria, 1);
  p["bodyMalaria"] = bugBody(BugKind::malaria, 1);
  p["bodyMalaria2"] = bugBody(BugKind::malaria, 2);
  p["chest_shirt_side"] = manChest(shirt);
  p["chest_side"] = manChest(plain);
  p["cloud"] = gasCloud();
  p["eye_left_side"] = manEyeSide();
  p["eye_right_forward"] = manEyeForward();
  p["eyesBitingMalaria"] = bugHead(BugKind::malaria, true, false);
  p["eyesStraight"] = bugHead(BugKind::tough, true, false);
  p["eyesSuckerTough"] = bugHead(BugKind::tough, false);
  // The fist and the glove take the same room, so the near arm's view has one centre whichever
  // hand it shows.
  p["fist_side"] = inFrameOf(manFist(plain), padded(manMitt(plain), 3));
  p["guy_arm_left_beer"] = manCanArm(plain, CanKind::beer);
  p["guy_arm_left_boost"] = manCanArm(plain, CanKind::boost);
  p["head_side"] = padded(manHead(plain), 3);
  // Both legs come from the same call but have separate keys, so each gets a packed image of its
  // own, whereas paleLegLeft borrows the left one.
  p["leg_left_side"] = padded(manLeg(plain), 3);
  p["leg_right_side"] = padded(manLeg(plain), 3);
  p["legBackMalaria"] = padded(bugLeg(BugKind::malaria, 1, 28), 3);
  p["legLeftMalaria"] = bugLeg(BugKind::malaria, 0, 28);
  p["legLeftTough"] = bugLeg(BugKind::tough, 0, 30);
  p["legRightMalaria"] = bugLeg(BugKind::malaria, 0.5, 26);
  p["legRightTough"] = bugLeg(BugKind::tough, 0.5, 28);
  p["mit_side"] = padded(manMitt(plain), 3);
  p["moustache_forward"] = manMoustache(plain);
  p["mouth_open"] = manMouthOpen(plain);
  p["paleArmSide"] = manArm(pale);
  p["paleBeerHand"] = manCanHand(pale, CanKind::beer);
  p["paleBelly"] = manBelly(pale);
  p["paleBellyShirt"] = padded(manBelly(paleShirt), 3);
  p["paleBoostHand"] = manCanHand(pale, CanKind::boost);
  p["paleChest"] = manChest(pale);
  p["paleChestShirt"] = manChest(paleShirt);
  // The frame is taken from the same padded mitt that paleMitSide stores, so a change of padding
  // in one place has to be made in the other.
  p["paleFist"] = inFrameOf(manFist(pale), padded(manMitt(pale), 3));
  p["paleHead"] = padded(manHead(pale), 3);
  p["paleLegRight"] = padded(manLeg(pale), 3);
  p["paleMitSide"] = padded(manMitt(pale), 3);
  p["paleMoustache"] = manMoustache(pale);
  p["paleMouth"] = manMouthOpen(pale);
  p["pupil"] = padded(manPupil(2.6), 1);
  p["pupilTough"] = bugPupil(BugKind::tough);
  p["shorts_left_forward"] = padded(manShorts(), 3);
  p["shorts_right_forward"] = padded(manShorts(), 3);
  p["suckerBiting"] = bugSucker(BugKind::tough);
  p["suckerEyesMalaria"] = bugHead(BugKind::malaria, false);
  p["suckerMalaria"] = bugSucker(BugKind::malaria);
  p["visor_side"] = manVisor();
  p["walkingShadow"] = manShadow();
  p["wingLeftMalaria"] = bugWing(BugKind::malaria, false);
  p["wingLeftTough"] = bugWing(BugKind::tough, false);
  p["wingRightMalaria"] = bugWing(BugKind::malaria, true);
  p["wingRightTough"] = bugWing(BugKind::tough, true);
  p["wingsMalaria"] = padded(bugWingsBlur(BugKind::malaria), 3);
  p["wingsTough"] = padded(bugWingsBlur(BugKind::tough), 3);

  for (int i = 0; i < 20; ++i) {
    // Dividing by 20 and not by 19 leaves out the end of the cycle, which is picture 0 again. The
    // first motion value climbs 0.2 per picture, four units over the loop, and the sine makes one
    // wave: 0 at picture 0, 2 at picture 5 and -2 at picture 15.
    const double phase = i / 20.0;
    p[frameKey("timeline_bee", i)] =
        padded(bugFlipbookFrame(BugKind::bee, phase * 4, 2 * std::sin(phase * 2 * std::numbers::pi),
                                0, false),
               5);
  }
  for (int i = 0; i < 14; ++i) {
    const double phase = i / 14.0;
    p[frameKey("timeline_mosquito", i)] =
        padded(bugFlipbookFrame(BugKind::mosquito, phase * 3,
                                2.5 * std::sin(phase * 2 * std::numbers::pi), 0, false),
               5);
  }
  // The biting loop shows picture 0 at both ends and picture 12 for most of its second half, so
  // the two are one pose: the full abdomen pumps once in between and the loop joins unseen.
  for (int i = 0; i < 14; ++i) {
    // The swell is 0.8 at pictures 0 and 12 and peaks at 1.0 at picture 6. Picture 13 lies outside
    // the wave and gets a fixed 0.88, a small pulse amid the held picture 12.
    const double swell = i <= 12 ? 0.8 + 0.2 * std::sin(i * std::numbers::pi / 12) : 0.88;
    p[frameKey("timeline_mosquitoBiting", i)] =
        padded(bugFlipbookFrame(BugKind::mosquito, i * 0.5, 0, swell, true), 5);
  }
  return art;
}

SequenceSheetArt titleSheet() {
  const auto& facts = factsOf("spritesTitle");
  // head_forward and moustache_forward borrow picture 0 of their talking flipbooks, the mouth that
  // talking starts and ends with. Both flipbooks follow one pattern, so a given frame number shows
  // the same mouth in head and moustache.
  SequenceSheetArt art =
      layOut(facts,
             {{"head_forward", frameKey("head_forward_talking", 0)},
              {"moustache_forward", frameKey("timeline_moustache", 0)}},
             {{"head_forward_talking", frameKeys("head_forward_talking", kTalking)},
              {"timeline_moustache", frameKeys("timeline_moustache", kTalking)}});

  auto& p = art.pictures;
  // The mosquito comes in two sizes made from the same part drawings. All parts of one size must
  // take the same factor, or they no longer fit together.
  const double small = 0.8, full = 1.3;
  p["arm_right_chair"] = seatedRaisedArm();
  p["arm_upper_left_forward"] = seatedUpperArm();
  p["belly_chair_shirt"] = seatedBelly(true);
  p["belly_chair"] = seatedBelly(false);
  p["body"] = scaled(bugBody(BugKind::mosquito, 1), small);
  p["bodyFull"] = scaled(bugBody(BugKind::mosquito, 1), full);
  p["chair"] = chair();
  p["chest_forward_shirt"] = seatedChest(true);
  p["chest_forward"] = seatedChest(false);
  p["eye_closed"] = seatedEyeClosed();
  p["eye_left_forward"] = seatedEye();
  p["eye_right_forward"] = seatedEye();
  p["eyes"] = scaled(bugHead(BugKind::mosquito, false, false), small);
  p["eyeSuckerFull"] = scaled(bugHead(BugKind::mosquito, false), full);
  p["hand_left_chair"] = padded(seatedRestingHand(), 3);
  p["leftFrontLeft"] = scaled(bugLeg(BugKind::mosquito, 0, 26), small);
  p["leg_left_forward"] = seatedLeg();
  p["leg_right_forward"] = seatedLeg();
  // Padding is applied after scaling, so its 3 units are the same for both sizes.
  p["legBack"] = padded(scaled(bugLeg(BugKind::mosquito, 1, 26), small), 3);
  p["legBackFull"] = padded(scaled(bugLeg(BugKind::mosquito, 1, 26), full), 3);
  p["legFrontLeftFull"] = scaled(bugLeg(BugKind::mosquito, 0, 26), full);
  p["legFrontRight"] = scaled(bugLeg(BugKind::mosquito, 0.5, 24), small);
  p["legFrontRightFull"] = scaled(bugLeg(BugKind::mosquito, 0.5, 24), full);
  p["zumbrelLogo"] = logoWord();
  p["mosquito"] = lettering("MOSQUITO", 250, 46, {.fill = "orange", .outline = 1, .shade = 2});
  p["pupil"] = padded(manPupil(3.2), 1);
  p["shirtBelly"] = padded(seatedTankBelly(), 3);
  p["shirtChest"] = padded(seatedTankChest(), 3);
  p["shorts_left_forward"] = padded(seatedShorts(true), 3);
  p["shorts_right_forward"] = padded(seatedShorts(false), 3);
  p["sucker"] = scaled(bugSucker(BugKind::mosquito), small);
  p["visor_forward"] = seatedVisor();
  p["wingLeft"] = scaled(bugWing(BugKind::mosquito, false, 34), small);
  p["wingLeftFull"] = scaled(bugWing(BugKind::mosquito, false, 34), full);
  p["wingRight"] = scaled(bugWing(BugKind::mosquito, true, 34), small);
  p["wingRightFull"] = scaled(bugWing(BugKind::mosquito, true, 34), full);
  // The mouths are the values 0 to 3 of kTalking, and a new value there needs a picture here. The
  // heads are marked untrimmed, so each is packed at its whole frame size whatever its ink covers.
  for (int mouth = 0; mouth < 4; ++mouth) {
    p[frameKey("head_forward_talking", mouth)] = padded(seatedHead(mouth), 3);
    p[frameKey("timeline_moustache", mouth)] = seatedMoustache(mouth);
    art.untrimmed.insert(frameKey("head_forward_talking", mouth));
  }
  // The lettering keeps its empty margins too, so the blank right side of the logo stays in the
  // packed image.
  art.untrimmed.insert("zumbrelLogo");
  art.untrimmed.insert("mosquito");
  return art;
}

}  // namespace artgen
