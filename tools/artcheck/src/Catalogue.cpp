/*
 * Builds the game's art catalogue as compile-time tables and hands it out through one function.
 * The tables grow from the bottom up: names, frame groups and keyframe ranges come first, the rows
 * for sheets and timelines point at them, and a single Catalogue points at the rows. These links
 * are spans, which own nothing, so every table has to be a constant at namespace scope that stands
 * above its first use. Many numbers depend on one another across tables, such as frame totals,
 * start frames and keyframe ends, and have to be changed together.
 */
#include "artcheck/Catalogue.h"

#include <array>

namespace artcheck {
namespace {

using engine::Point;
using Names = std::string_view;
// One-letter forms that keep the keyframe tables narrow. Each row there reads first frame, last
// frame, tween, with both frames included.
constexpr Tween M = Tween::motion;
constexpr Tween N = Tween::none;
constexpr Tween B = Tween::blank;

// ---- sequence sheets

constexpr std::array<Names, 66> kAnimationSequences{"arm_side",
                                                    "backLegTough",
                                                    "rarUdu",
                                                    "belly_shirt_side",
                                                    "belly_side",
                                                    "body1Tough",
                                                    "body2Tough",
                                                    "body3Tough",
                                                    "bodyLanded",
                                                    "bodyLanded2",
                                                    "bodyMalaria",
                                                    "bodyMalaria2",
                                                    "chest_shirt_side",
                                                    "chest_side",
                                                    "cloud",
                                                    "eye_left_side",
                                                    "eye_right_forward",
                                                    "eyesBitingMalaria",
                                                    "eyesStraight",
                                                    "eyesSuckerTough",
                                                    "fist_side",
                                                    "guy_arm_left_beer",
                                                    "guy_arm_left_boost",
                                                    "head_side",
                                                    "leg_left_side",
                                                    "leg_right_side",
                                                    "legBackMalaria",
                                                    "legLeftMalaria",
                                                    "legLeftTough",
                                                    "legRightMalaria",
                                                    "legRightTough",
                                                    "mit_side",
                                                    "moustache_forward",
                                                    "mouth_open",
                                                    "paleArmSide",
                                                    "paleBeerHand",
                                                    "paleBelly",
                                                    "paleBellyShirt",
                                                    "paleBoostHand",
                                                    "paleChest",
                                                    "paleChestShirt",
                                                    "paleFist",
                                                    "paleHead",
                                                    "paleLegLeft",
                                                    "paleLegRight",
                                                    "paleMitSide",
                                                    "paleMoustache",
                                                    "paleMouth",
                                                    "pupil",
                                                    "pupilTough",
                                                    "shorts_left_forward",
                                                    "shorts_right_forward",
                                                    "suckerBiting",
                                                    "suckerEyesMalaria",
                                                    "suckerMalaria",
                                                    "visor_side",
                                                    "walkingShadow",
                                                    "wingLeftMalaria",
                                                    "wingLeftTough",
                                                    "wingRightMalaria",
                                                    "wingRightTough",
                                                    "wingsMalaria",
                                                    "wingsTough",
                                                    "timeline_bee",
                                                    "timeline_mosquito",
                                                    "timeline_mosquitoBiting"};

// Start frames follow from the order of the sequences. The 63 single-frame sequences come first
// and fill frames 1 to 63, so the bee starts at 64, the next at 64 + 21 = 85 and the last at 85 +
// 14 = 99, ending on frame 118. A single-frame sequence added ahead of them moves all three starts
// up by one.
constexpr std::array<Flipbook, 3> kAnimationFlipbooks{
    {{"timeline_bee", 64, 21}, {"timeline_mosquito", 85, 14}, {"timeline_mosquitoBiting", 99, 20}}};

// Frame names are the sequence name, a dash and a number counted from 1 within that sequence, not
// within the sheet: "timeline_bee-21" is sheet frame 84. The first and last frames share a
// picture, so the flipbook ends where it began.
constexpr std::array<Names, 2> kBeeEnds{"timeline_bee-1", "timeline_bee-21"};
constexpr std::array<Names, 2> kBitingEnds{"timeline_mosquitoBiting-1",
                                           "timeline_mosquitoBiting-20"};
// A held picture with one interruption: frame 15 is left out on purpose of the rule, so it must
// have an image of its own between 14 and 16.
constexpr std::array<Names, 6> kBitingHold{
    "timeline_mosquitoBiting-13", "timeline_mosquitoBiting-14", "timeline_mosquitoBiting-16",
    "timeline_mosquitoBiting-17", "timeline_mosquitoBiting-18", "timeline_mosquitoBiting-19"};
// Sharing also works across sequences: two single-frame sequences, each with only a frame "-1",
// show one image here.
constexpr std::array<Names, 2> kLeftLeg{"leg_left_side-1", "paleLegLeft-1"};
// Each group of n names saves n - 1 images. The groups of 2, 2, 6 and 2 save 1 + 1 + 5 + 1 = 8,
// which is why the sheet's 118 frames need 110 distinct images. A change to a group has to be
// carried into that count.
constexpr std::array<SharedImage, 4> kAnimationShared{kBeeEnds, kBitingEnds, kBitingHold, kLeftLeg};

// The order matters, as it decides the start frames of the flipbooks. Unlike in the animation
// sheet, the flipbooks stand in the middle of this list, so sequences that follow them begin later
// than their place in the list suggests.
constexpr std::array<Names, 40> kTitleSequences{"arm_right_chair",
                                                "arm_upper_left_forward",
                                                "belly_chair_shirt",
                                                "belly_chair",
                                                "body",
                                                "bodyFull",
                                                "chair",
                                                "chest_forward_shirt",
                                                "chest_forward",
                                                "eye_closed",
                                                "eye_left_forward",
                                                "eye_right_forward",
                                                "eyes",
                                                "eyeSuckerFull",
                                                "hand_left_chair",
                                                "head_forward_talking",
                                                "head_forward",
                                                "leftFrontLeft",
                                                "leg_left_forward",
                                                "leg_right_forward",
                                                "legBack",
                                                "legBackFull",
                                                "legFrontLeftFull",
                                                "legFrontRight",
                                                "legFrontRightFull",
                                                "zumbrelLogo",
                                                "mosquito",
                                                "moustache_forward",
                                                "pupil",
                                                "shirtBelly",
                                                "shirtChest",
                                                "shorts_left_forward",
                                                "shorts_right_forward",
                                                "sucker",
                                                "timeline_moustache",
                                                "visor_forward",
                                                "wingLeft",
                                                "wingLeftFull",
                                                "wingRight",
                                                "wingRightFull"};

// The talking head is 16th in the list after 15 single frames, so it fills frames 16 to 36. The
// moustache is 35th; the head's 20 extra frames push its start to 55, and it ends at 75. The five
// sequences after it take 76 to 80.
constexpr std::array<Flipbook, 2> kTitleFlipbooks{
    {{"head_forward_talking", 16, 21}, {"timeline_moustache", 55, 21}}};

// Both talking flipbooks show four pictures A, B, C, D: A four times, B three, C three,
// D four, C two, B four, A once; A is also the still picture of the face.
constexpr std::array<Names, 6> kHeadA{"head_forward_talking-1",  "head_forward_talking-2",
                                      "head_forward_talking-3",  "head_forward_talking-4",
                                      "head_forward_talking-21", "head_forward-1"};
// B is shown on the way out, frames 5 to 7, and again on the way back, frames 17 to 20, so its
// group joins two separate stretches.
constexpr std::array<Names, 7> kHeadB{"head_forward_talking-5",  "head_forward_talking-6",
                                      "head_forward_talking-7",  "head_forward_talking-17",
                                      "head_forward_talking-18", "head_forward_talking-19",
                                      "head_forward_talking-20"};
constexpr std::array<Names, 5> kHeadC{"head_forward_talking-8", "head_forward_talking-9",
                                      "head_forward_talking-10", "head_forward_talking-15",
                                      "head_forward_talking-16"};
constexpr std::array<Names, 4> kHeadD{"head_forward_talking-11", "head_forward_talking-12",
                                      "head_forward_talking-13", "head_forward_talking-14"};
// The moustache groups use the same frame numbers as the head groups, so both flipbooks change
// picture on the same frames. Changing one set alone would put the two out of step. The name
// moustache_forward also occurs in the animation sheet; the one meant here belongs to the title
// sheet, whose row holds these groups.
constexpr std::array<Names, 6> kMoustacheA{"timeline_moustache-1",  "timeline_moustache-2",
                                           "timeline_moustache-3",  "timeline_moustache-4",
                                           "timeline_moustache-21", "moustache_forward-1"};
constexpr std::array<Names, 7> kMoustacheB{"timeline_moustache-5",  "timeline_moustache-6",
                                           "timeline_moustache-7",  "timeline_moustache-17",
                                           "timeline_moustache-18", "timeline_moustache-19",
                                           "timeline_moustache-20"};
constexpr std::array<Names, 5> kMoustacheC{"timeline_moustache-8", "timeline_moustache-9",
                                           "timeline_moustache-10", "timeline_moustache-15",
                                           "timeline_moustache-16"};
constexpr std::array<Names, 4> kMoustacheD{"timeline_moustache-11", "timeline_moustache-12",
                                           "timeline_moustache-13", "timeline_moustache-14"};
// For the head, the groups of 6, 7, 5 and 4 names save 5 + 6 + 4 + 3 = 18 images, and the
// moustache saves the same. That takes the 80 frames down to 80 - 36 = 44 distinct images. Each A
// group includes a still from another sequence, so the sum covers 22 names and not 21.
constexpr std::array<SharedImage, 8> kTitleShared{
    kHeadA, kHeadB, kHeadC, kHeadD, kMoustacheA, kMoustacheB, kMoustacheC, kMoustacheD};

// Width comes before height. Only these two sequences have a fixed size; for the other 38 in this
// sheet the catalogue sets none.
constexpr std::array<PinnedSize, 2> kTitleSizes{{{"zumbrelLogo", 332, 108}, {"mosquito", 250, 46}}};
// A false here is a rule in its own right: the frames must carry the flag as false. Leaving the
// sequence out would instead mean that nothing is required of it.
constexpr std::array<TrimRule, 2> kTitleTrim{
    {{"head_forward_talking", false}, {"timeline_moustache", true}}};

// The totals are written out by hand, not computed from the tables above, so they have to be
// updated with them. Frame totals are single-frame sequences plus flipbook frames: 63 + 21 + 14 +
// 20 = 118 and 38 + 21 + 21 = 80. An empty pinnedSizes or trimRules puts no rule of that kind on
// the sheet. The flipbook loop count differs between the two sheets, 0 against 1.
constexpr std::array<SequenceSheetFacts, 2> kSequenceSheets{{
    {.name = "spritesAnimations",
     .sequences = kAnimationSequences,
     .flipbooks = kAnimationFlipbooks,
     .frameTotal = 118,
     .distinctImages = 110,
     .singleFrameLoopCount = 1,
     .flipbookLoopCount = 0,
     .sharedImages = kAnimationShared,
     .pinnedSizes = {},
     .trimRules = {}},
    {.name = "spritesTitle",
     .sequences = kTitleSequences,
     .flipbooks = kTitleFlipbooks,
     .frameTotal = 80,
     .distinctImages = 44,
     .singleFrameLoopCount = 1,
     .flipbookLoopCount = 1,
     .sharedImages = kTitleShared,
     .pinnedSizes = kTitleSizes,
     .trimRules = kTitleTrim},
}};

// ---- frame-list sheet

constexpr std::array<PinnedImage, 8> kBgFirstFrames{{{"arrow.png", 58, 97},
                                                     {"rarUdu.png", 75, 75},
                                                     {"voruzBoost.png", 42, 63},
                                                     {"blurryTree.png", 46, 55},
                                                     {"board.png", 54, 35},
                                                     {"box.png", 92, 89},
                                                     {"bugBomb.png", 58, 70},
                                                     {"bugBomb5.png", 78, 71}}};

// Plain image names: "arrow" here stands for the frame "arrow.png", while the first-frames table
// spells the suffix out. The array size is fixed by hand. Too many names do not compile, but too
// few do, and leave empty names at the end; the same holds for the other tables here that state
// their size.
constexpr std::array<Names, 43> kBgImages{
    "arrow",       "rarUdu",     "voruzBoost", "blurryTree",  "board",       "box",
    "can",         "fence",      "grass",      "hammer",      "mower",       "paper",
    "pool",        "shoe",       "tires",      "tree",        "tuft1",       "tuft2",
    "tuft3",       "wrench",     "bugBomb",    "medkit",      "bugBomb5",    "medkit5",
    "bugBombGame", "medkitGame", "buyButton",  "coin",        "couch",       "car",
    "hole",        "defib",      "downArrow",  "duplicator",  "quadrilator", "gameCenter",
    "openFeint",   "health",     "helpIcon",   "pauseButton", "shirt",       "uiNumberBg",
    "upArrow"};

// The first three frames keep an order of their own and the ascending part starts at blurryTree.
// Names are compared with their suffix, so "bugBomb.png" comes before "bugBomb5.png", because a
// dot sorts before a digit. Side by side the eight pinned images are 503 wide and at most 97 high,
// so they fit in the 512 square even as one row.
constexpr std::array<FrameListFacts, 1> kFrameLists{{{.name = "spritesBg",
                                                      .firstFrames = kBgFirstFrames,
                                                      .firstFramesBox = 512,
                                                      .images = kBgImages}}};

// ---- timelines

constexpr std::array<ListedKeyframe, 4> kGasCloud{
    {{1, 11, M}, {12, 30, M}, {31, 49, M}, {50, 50, N}}};
// A layer row reads sequence, keyframes, and whether more keyframes follow. With false the list is
// complete, so its last keyframe should end on the timeline's frame count, here 50.
constexpr std::array<ListedLayer, 1> kGasCloudLayers{{{"cloud", kGasCloud, false}}};

// One still keyframe for the whole length. It fits only timelines of 30 frames.
constexpr std::array<ListedKeyframe, 1> kWhole30{{{1, 30, N}}};
// Only the start of this layer: the list stops at frame 7 of 30, so its row has to say that more
// keyframes follow.
constexpr std::array<ListedKeyframe, 2> kDownLeg{{{1, 4, N}, {5, 7, N}}};
constexpr std::array<ListedLayer, 2> kDownLayers{
    {{"walkingShadow", kWhole30, false}, {"leg_left_side", kDownLeg, true}}};

// Used for both the beer hand and the boost hand, so a change of timing reaches both timelines.
// This is needed, as the boost timeline has to equal the other in everything but the item shown.
constexpr std::array<ListedKeyframe, 3> kDownLeftArm{{{1, 13, M}, {14, 29, M}, {30, 30, M}}};
constexpr std::array<ListedLayer, 1> kDownLeftArmLayers{{{"paleBeerHand", kDownLeftArm, false}}};
constexpr std::array<ListedLayer, 1> kDownLeftArmBoostLayers{
    {{"paleBoostHand", kDownLeftArm, false}}};

// Nothing moves in these three keyframes, and a pinned value for keyframe 0 holds the arm at one
// rotation, 311.81, through all of them.
constexpr std::array<ListedKeyframe, 3> kDownRightArm{{{1, 13, N}, {14, 29, N}, {30, 30, N}}};
// The fist and the mitt share this timing. Its second keyframe starts at 6, and the pinned
// rotation 348.04 finds it by that number, so moving the boundary means changing the pin too.
constexpr std::array<ListedKeyframe, 3> kDownFist{{{1, 5, M}, {6, 7, N}, {8, 30, N}}};
constexpr std::array<ListedLayer, 2> kDownRightArmLayers{
    {{"paleArmSide", kDownRightArm, false}, {"paleFist", kDownFist, false}}};
// The same as the plain arm except for the second layer's item. That difference is why the table
// of repeated data compares only the first layer of the pair.
constexpr std::array<ListedLayer, 2> kDownRightArmRarUduLayers{
    {{"paleArmSide", kDownRightArm, false}, {"paleMitSide", kDownFist, false}}};

constexpr std::array<ListedKeyframe, 4> kFallingShadow{
    {{1, 28, M}, {29, 31, M}, {32, 36, M}, {37, 37, M}}};
constexpr std::array<ListedLayer, 1> kFallingLayers{{{"walkingShadow", kFallingShadow, false}}};

// The arm is gone from frame 33 on. The two blank keyframes still have to be listed, because they
// carry the layer to frame 37, the timeline's length.
constexpr std::array<ListedKeyframe, 6> kFallingLeftArm{
    {{1, 9, M}, {10, 28, M}, {29, 31, M}, {32, 32, N}, {33, 36, B}, {37, 37, B}}};
constexpr std::array<ListedLayer, 1> kFallingLeftArmLayers{
    {{"guy_arm_left_beer", kFallingLeftArm, false}}};
constexpr std::array<ListedLayer, 1> kFallingLeftArmBoostLayers{
    {{"guy_arm_left_boost", kFallingLeftArm, false}}};

// The pinned values also name keyframe 20 of this layer. It is not listed here, but it is the one
// that must follow directly after frame 19.
constexpr std::array<ListedKeyframe, 2> kFallingRightArm{{{1, 9, M}, {10, 19, M}}};
constexpr std::array<ListedLayer, 1> kFallingRightArmLayers{{{"arm_side", kFallingRightArm, true}}};

// Five still keyframes of 24, 25, 25, 25 and 1 frames, 100 in all. The chair's x and y are pinned
// for every one of them, so it stays put though the layer is cut into parts.
constexpr std::array<ListedKeyframe, 5> kSittingChair{
    {{1, 24, N}, {25, 49, N}, {50, 74, N}, {75, 99, N}, {100, 100, N}}};
constexpr std::array<ListedLayer, 1> kSittingLayers{{{"chair", kSittingChair, false}}};

// The pinned scale goes 1.168, 1.141, 1.168, 1.141, 1.168 at these five starts. The walk thus
// holds two pulses of the shadow and ends at the size it began with, so it can repeat without a
// jump.
constexpr std::array<ListedKeyframe, 5> kWalkingShadow{
    {{1, 6, M}, {7, 12, M}, {13, 18, M}, {19, 22, M}, {23, 23, N}}};
constexpr std::array<ListedLayer, 1> kWalkingLayers{{{"walkingShadow", kWalkingShadow, false}}};

// Three arm timelines start with this timing: beer, boost and right arm. The right arm also has a
// rotation pinned at keyframe 7, the first one after this list.
constexpr std::array<ListedKeyframe, 2> kWalkingArm{{{1, 2, M}, {3, 6, M}}};
constexpr std::array<ListedLayer, 1> kWalkingLeftArmLayers{
    {{"guy_arm_left_beer", kWalkingArm, true}}};
constexpr std::array<ListedLayer, 1> kWalkingLeftArmBoostLayers{
    {{"guy_arm_left_boost", kWalkingArm, true}}};
// The right arm's rotation is pinned to 22.85 at frame 1 here and in the falling timeline, so both
// start from the same pose.
constexpr std::array<ListedLayer, 1> kWalkingRightArmLayers{{{"arm_side", kWalkingArm, true}}};

// The last keyframe is a single frame but still marked as motion, not as still. The tween kind is
// a fact of the data and cannot be worked out from the length.
constexpr std::array<ListedKeyframe, 3> kLogo{{{1, 17, M}, {18, 27, M}, {28, 28, M}}};
constexpr std::array<ListedLayer, 1> kLogoLayers{{{"zumbrelLogo", kLogo, false}}};

constexpr std::array<ListedKeyframe, 3> kMalariaLeg{{{1, 9, M}, {10, 19, M}, {20, 20, N}}};
constexpr std::array<ListedLayer, 1> kMalariaLayers{{{"legLeftMalaria", kMalariaLeg, false}}};
// The empty layer has no sequence and no keyframes, but it takes place 0 and moves the leg to
// layer 1. Dropping the row would check the leg against the wrong layer.
constexpr std::array<ListedLayer, 2> kMalaria2Layers{
    {{"", {}, false}, {"legLeftMalaria", kMalariaLeg, false}}};

constexpr std::array<ListedKeyframe, 1> kWhole20{{{1, 20, N}}};
constexpr std::array<ListedKeyframe, 3> kSucker{{{1, 6, N}, {7, 11, N}, {12, 20, N}}};
// Three layers are listed in the module's order, with both legs still throughout. Only the sucker
// changes, in stretches of 6, 5 and 9 frames that make up the 20.
constexpr std::array<ListedLayer, 3> kMalariaBitingLayers{{{"legLeftMalaria", kWhole20, false},
                                                           {"legBackMalaria", kWhole20, false},
                                                           {"suckerMalaria", kSucker, false}}};

// The starts 1, 4, 6, 9, 11, 13 and 15 are the keyframe numbers the pinned y values use: 0, 0.8,
// 0.2, -0.5, 0.2, 0.8, 0. The movement reads the same backwards and ends where it began.
constexpr std::array<ListedKeyframe, 7> kMoustache{
    {{1, 3, N}, {4, 5, N}, {6, 8, N}, {9, 10, N}, {11, 12, N}, {13, 14, N}, {15, 15, N}}};
// The timeline timeline_moustache, 15 frames long, uses this layer to move the still
// moustache_forward. It is not the title sheet's sequence of the same name, which is a flipbook of
// 21 frames.
constexpr std::array<ListedLayer, 1> kMoustacheLayers{{{"moustache_forward", kMoustache, false}}};

constexpr std::array<ListedKeyframe, 3> kToughLeg{{{1, 8, M}, {9, 17, M}, {18, 18, N}}};
constexpr std::array<ListedLayer, 1> kToughLayers{{{"legLeftTough", kToughLeg, false}}};

// The split before frame 19 does not turn the leg: its rotation is pinned to 43.68 for both
// keyframes.
constexpr std::array<ListedKeyframe, 2> kToughBitingLeg{{{1, 18, N}, {19, 19, N}}};
constexpr std::array<ListedLayer, 2> kToughBitingLayers{
    {{"legLeftTough", kToughBitingLeg, false}, {"backLegTough", kToughBitingLeg, false}}};

constexpr Names kAnimations = "spritesAnimations";
constexpr Names kTitle = "spritesTitle";

// Columns are name, sheet, group, position, shirt variant, frame count, layers, and whether those
// are all the layers. A shirt variant has the same group and position as its plain twin, as with
// the two rows at place 1 of "title", so a position is unique only among plain rows. Inside a
// group the positions run on without gaps. std::to_array counts the rows itself, so a row can be
// added without changing a size.
constexpr auto kTimelines = std::to_array<TimelineFacts>({
    {"timeline_guySitting", kTitle, "title", 1, false, 100, kSittingLayers, false},
    {"timeline_guySittingShirt", kTitle, "title", 1, true, 100, kSittingLayers, false},
    {"timeline_guySittingTalking", kTitle, "title", 2, false, 100, kSittingLayers, false},
    {"timeline_guySittingTalkingShirt", kTitle, "title", 2, true, 100, kSittingLayers, false},
    {"timeline_logo", kTitle, "title", 3, false, 28, kLogoLayers, false},
    {"timeline_toughMosquito", kAnimations, "bugs", 1, false, 18, kToughLayers, false},
    {"timeline_toughMosquito2", kAnimations, "bugs", 2, false, 18, kToughLayers, false},
    {"timeline_toughMosquito3", kAnimations, "bugs", 3, false, 18, kToughLayers, false},
    {"timeline_toughMosquitoBiting", kAnimations, "bugs", 4, false, 19, kToughBitingLayers, false},
    {"timeline_toughMosquito2Biting", kAnimations, "bugs", 5, false, 19, kToughBitingLayers, false},
    {"timeline_toughMosquito3Biting", kAnimations, "bugs", 6, false, 19, kToughBitingLayers, false},
    {"timeline_malaria", kAnimations, "bugs", 7, false, 20, kMalariaLayers, false},
    {"timeline_malariaBiting", kAnimations, "bugs", 8, false, 20, kMalariaBitingLayers, false},
    {"timeline_malaria2", kAnimations, "bugs", 9, false, 20, kMalaria2Layers, false},
    {"timeline_malaria2Biting", kAnimations, "bugs", 10, false, 20, kMalariaBitingLayers, false},
    {"timeline_gasCloud", kAnimations, "bugs", 11, false, 50, kGasCloudLayers, false},
    {"timeline_guyWalking", kAnimations, "dude", 1, false, 23, kWalkingLayers, false},
    {"timeline_guyWalkingShirt", kAnimations, "dude", 1, true, 23, kWalkingLayers, false},
    {"timeline_guyFalling", kAnimations, "dude", 2, false, 37, kFallingLayers, false},
    {"timeline_guyFallingShirt", kAnimations, "dude", 2, true, 37, kFallingLayers, false},
    {"timeline_guyDown", kAnimations, "dude", 3, false, 30, kDownLayers, false},
    {"timeline_guyDownShirt", kAnimations, "dude", 3, true, 30, kDownLayers, false},
    {"timeline_guyDownRightArmRarUdu", kAnimations, "arms", 1, false, 30, kDownRightArmRarUduLayers,
     true},
    {"timeline_guyDownRightArm", kAnimations, "arms", 2, false, 30, kDownRightArmLayers, true},
    {"timeline_guyFallingRightArm", kAnimations, "arms", 3, false, 37, kFallingRightArmLayers,
     false},
    {"timeline_guyFallingRightArmRarUdu", kAnimations, "arms", 4, false, 37, kFallingRightArmLayers,
     false},
    {"timeline_guyFallingLeftArm", kAnimations, "arms", 5, false, 37, kFallingLeftArmLayers, false},
    {"timeline_guyFallingLeftArmBoost", kAnimations, "arms", 6, false, 37,
     kFallingLeftArmBoostLayers, false},
    {"timeline_guyDownLeftArm", kAnimations, "arms", 7, false, 30, kDownLeftArmLayers, true},
    {"timeline_guyDownLeftArmBoost", kAnimations, "arms", 8, false, 30, kDownLeftArmBoostLayers,
     true},
    {"timeline_guyWalkingRightArm", kAnimations, "arms", 9, false, 23, kWalkingRightArmLayers,
     false},
    {"timeline_guyWalkingRightArmRarUdu", kAnimations, "arms", 10, false, 23,
     kWalkingRightArmLayers, false},
    {"timeline_guyWalkingLeftArm", kAnimations, "arms", 11, false, 23, kWalkingLeftArmLayers, true},
    {"timeline_guyWalkingLeftArmBoost", kAnimations, "arms", 12, false, 23,
     kWalkingLeftArmBoostLayers, true},
    {"timeline_moustache", kTitle, "", 0, false, 15, kMoustacheLayers, true},
});

using F = Field;
// Columns are timeline, layer from 0, the keyframe's first frame, field and value. The diff fields
// hold the change up to the next keyframe. In timeline_toughMosquito the leg turns by -4.93 from
// frame 1, stands at 355.07 at frame 9, which is 360 - 4.93, and turns back by 4.93 to 0 at frame
// 18. Such values have to be changed as a set, or the leg jumps at a keyframe.
constexpr auto kPinnedValues = std::to_array<PinnedValue>({
    {"timeline_gasCloud", 0, 1, F::alpha, 0},
    {"timeline_gasCloud", 0, 1, F::xScale, 0.127},
    {"timeline_gasCloud", 0, 1, F::yScale, 0.127},
    {"timeline_gasCloud", 0, 12, F::alpha, 0.73},
    {"timeline_gasCloud", 0, 12, F::xScale, 1.364},
    {"timeline_gasCloud", 0, 12, F::yScale, 1.364},
    {"timeline_gasCloud", 0, 12, F::diffTransformX, -8.55},
    {"timeline_gasCloud", 0, 12, F::diffTransformY, 2.7},
    {"timeline_gasCloud", 0, 31, F::alpha, 0.98},
    {"timeline_gasCloud", 0, 31, F::xScale, 3.126},
    {"timeline_gasCloud", 0, 31, F::yScale, 3.126},
    {"timeline_gasCloud", 0, 50, F::alpha, 0},
    {"timeline_gasCloud", 0, 50, F::xScale, 4.682},
    {"timeline_gasCloud", 0, 50, F::yScale, 4.682},
    {"timeline_guyDown", 0, 1, F::x, -82.95},
    {"timeline_guyDown", 0, 1, F::y, -3},
    {"timeline_guyDown", 0, 1, F::xScale, 1.641},
    {"timeline_guyDown", 0, 1, F::yScale, 1.168},
    {"timeline_guyDownLeftArm", 0, 1, F::diffTransformX, 0.95},
    {"timeline_guyDownLeftArm", 0, 1, F::diffTransformY, 2.8},
    {"timeline_guyDownLeftArm", 0, 14, F::diffTransformX, -0.95},
    {"timeline_guyDownLeftArm", 0, 14, F::diffTransformY, -2.8},
    {"timeline_guyDownLeftArm", 0, 1, F::xScale, 0.877},
    {"timeline_guyDownLeftArm", 0, 1, F::yScale, 0.876},
    {"timeline_guyDownRightArm", 0, 0, F::rotation, 311.81},
    {"timeline_guyDownRightArm", 1, 1, F::rotation, 350.28},
    {"timeline_guyDownRightArm", 1, 6, F::rotation, 348.04},
    {"timeline_guyDownRightArm", 1, 1, F::diffTransformX, -0.2},
    {"timeline_guyDownRightArm", 1, 1, F::diffTransformY, 0.15},
    {"timeline_guyDownRightArmRarUdu", 1, 1, F::diffTransformX, -0.2},
    {"timeline_guyDownRightArmRarUdu", 1, 1, F::diffTransformY, 0.2},
    {"timeline_guyFalling", 0, 1, F::diffTransformX, 0},
    {"timeline_guyFalling", 0, 29, F::diffTransformX, -30},
    {"timeline_guyFalling", 0, 32, F::diffTransformX, -52.95},
    {"timeline_guyFalling", 0, 37, F::xScale, 1.641},
    {"timeline_guyFallingLeftArm", 0, 1, F::diffRotation, 4.34},
    {"timeline_guyFallingLeftArm", 0, 10, F::diffRotation, -4.34},
    {"timeline_guyFallingLeftArm", 0, 29, F::diffTransformX, -28.8},
    {"timeline_guyFallingRightArm", 0, 1, F::rotation, 22.85},
    {"timeline_guyFallingRightArm", 0, 10, F::rotation, 24.11},
    {"timeline_guyFallingRightArm", 0, 20, F::rotation, 21.3},
    {"timeline_guySitting", 0, 0, F::x, 8.1},
    {"timeline_guySitting", 0, 0, F::y, -14.1},
    {"timeline_guyWalking", 0, 1, F::x, 0},
    {"timeline_guyWalking", 0, 1, F::y, -3},
    {"timeline_guyWalking", 0, 1, F::xScale, 1.168},
    {"timeline_guyWalking", 0, 1, F::yScale, 1.168},
    {"timeline_guyWalking", 0, 7, F::xScale, 1.141},
    {"timeline_guyWalking", 0, 7, F::yScale, 1.141},
    {"timeline_guyWalking", 0, 13, F::xScale, 1.168},
    {"timeline_guyWalking", 0, 13, F::yScale, 1.168},
    {"timeline_guyWalking", 0, 19, F::xScale, 1.141},
    {"timeline_guyWalking", 0, 19, F::yScale, 1.141},
    {"timeline_guyWalking", 0, 23, F::xScale, 1.168},
    {"timeline_guyWalking", 0, 23, F::yScale, 1.168},
    {"timeline_guyWalkingRightArm", 0, 1, F::rotation, 22.85},
    {"timeline_guyWalkingRightArm", 0, 3, F::rotation, 17.8},
    {"timeline_guyWalkingRightArm", 0, 7, F::rotation, 7.84},
    {"timeline_logo", 0, 0, F::x, 0},
    {"timeline_logo", 0, 0, F::y, 78.95},
    {"timeline_malaria", 0, 1, F::diffRotation, 3.81},
    {"timeline_malaria", 0, 1, F::diffTransformX, 0},
    {"timeline_malaria", 0, 1, F::diffTransformY, 3.55},
    {"timeline_malaria", 0, 10, F::diffRotation, -3.81},
    {"timeline_malaria", 0, 10, F::diffTransformY, -3.55},
    {"timeline_moustache", 0, 1, F::y, 0},
    {"timeline_moustache", 0, 4, F::y, 0.8},
    {"timeline_moustache", 0, 6, F::y, 0.2},
    {"timeline_moustache", 0, 9, F::y, -0.5},
    {"timeline_moustache", 0, 11, F::y, 0.2},
    {"timeline_moustache", 0, 13, F::y, 0.8},
    {"timeline_moustache", 0, 15, F::y, 0},
    {"timeline_toughMosquito", 0, 1, F::diffRotation, -4.93},
    {"timeline_toughMosquito", 0, 9, F::rotation, 355.07},
    {"timeline_toughMosquito", 0, 9, F::diffRotation, 4.93},
    {"timeline_toughMosquito", 0, 18, F::rotation, 0},
    {"timeline_toughMosquitoBiting", 0, 0, F::rotation, 43.68},
});

// The four easing curves. Each starts at (0, 0) and ends at (1, 1), so an eased move begins on its
// own keyframe's value and arrives at the next one's. The two points between only shape the way
// there.
constexpr std::array<Point, 4> kSwingIn{{{0, 0}, {0.75, 0}, {0.6667, 0.6667}, {1, 1}}};
constexpr std::array<Point, 4> kSwingOut{{{0, 0}, {0.6002, 0.1819}, {0.5907, 0.7098}, {1, 1}}};
constexpr std::array<Point, 4> kLegOut{{{0, 0}, {0.3333, 0.3333}, {0.5833, 0.85}, {1, 1}}};
// Differs from kSwingIn only in its second point, 0.45 instead of 0.75.
constexpr std::array<Point, 4> kLegBack{{{0, 0}, {0.45, 0}, {0.6667, 0.6667}, {1, 1}}};

// The keyframes named here, 1 and 3 of the arm and 1 and 9 of the leg, are listed as motion in
// kWalkingArm and kToughLeg. A curve on a still or blank keyframe would have nothing to ease.
constexpr std::array<PinnedCurve, 4> kPinnedCurves{{{"timeline_guyWalkingLeftArm", 0, 1, kSwingIn},
                                                    {"timeline_guyWalkingLeftArm", 0, 3, kSwingOut},
                                                    {"timeline_toughMosquito", 0, 1, kLegOut},
                                                    {"timeline_toughMosquito", 0, 9, kLegBack}}};

using L = Likeness;
// Columns are timeline, reference, likeness, layer count, and the item swapped from and to. The
// count matters only for listedKeyframes, so the other kinds give 0, and two empty names mean no
// swap. Only listed keyframes are compared: for the falling right arm that is 1 to 19, so the
// value pinned at keyframe 20 does not carry over to its variant. Links can chain:
// timeline_toughMosquito3Biting copies the second one, which in turn repeats the first.
constexpr auto kSameData = std::to_array<SameData>({
    {"timeline_guyDownLeftArmBoost", "timeline_guyDownLeftArm", L::wholeModule, 0, "paleBeerHand",
     "paleBoostHand"},
    {"timeline_guyDownRightArmRarUdu", "timeline_guyDownRightArm", L::listedKeyframes, 1, "", ""},
    {"timeline_guyFallingShirt", "timeline_guyFalling", L::listedKeyframes, 1, "", ""},
    {"timeline_guyFallingLeftArmBoost", "timeline_guyFallingLeftArm", L::listedKeyframes, 1,
     "guy_arm_left_beer", "guy_arm_left_boost"},
    {"timeline_guyFallingRightArmRarUdu", "timeline_guyFallingRightArm", L::listedKeyframes, 1, "",
     ""},
    {"timeline_guySittingShirt", "timeline_guySitting", L::listedKeyframes, 1, "", ""},
    {"timeline_guySittingTalking", "timeline_guySitting", L::listedKeyframes, 1, "", ""},
    {"timeline_guySittingTalkingShirt", "timeline_guySitting", L::listedKeyframes, 1, "", ""},
    {"timeline_guyWalkingShirt", "timeline_guyWalking", L::listedKeyframes, 1, "", ""},
    {"timeline_toughMosquito3", "timeline_toughMosquito2", L::listedKeyframes, 1, "", ""},
    {"timeline_toughMosquito2Biting", "timeline_toughMosquitoBiting", L::listedKeyframes, 2, "",
     ""},
    {"timeline_toughMosquito3Biting", "timeline_toughMosquito2Biting", L::bytes, 0, "", ""},
});

// Being constexpr, this also makes the compiler check that the spans point at objects with static
// lifetime; a table moved into a function as an ordinary local would not compile.
constexpr Catalogue kGame{.sequenceSheets = kSequenceSheets,
                          .frameLists = kFrameLists,
                          .timelines = kTimelines,
                          .pinnedValues = kPinnedValues,
                          .pinnedCurves = kPinnedCurves,
                          .sameData = kSameData};

}  // namespace

// Returns the same constant object on every call, so callers may keep the reference and the spans
// inside it for as long as the program runs.
const Catalogue& gameCatalogue() {
  return kGame;
}

}  // namespace artcheck
