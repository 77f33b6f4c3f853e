/*
 * Checks the scrolling camera: how objects are sorted into depth layers, how layers follow a
 * tracked actor, how tile strips recycle their pieces, and how pans, kill and init behave. A
 * layer's goal is the tracking point less the actor's position, scaled by the layer's depth and
 * approached through the motion ease. Tracking starts 100 ms after the request, so tests run the
 * clock past that delay before they read positions. Many set the ease to 1, which puts layers
 * exactly on their goal in one step.
 */
#include "VistraCamera/Camera.h"

#include <gmock/gmock.h>

#include <memory>
#include <utility>
#include <vector>

#include "BackgroundSheetFixture.h"
#include "LibraryFixture.h"
#include "engine/Shapes.h"

namespace game {
namespace {

using engine::DisplayObject;

std::shared_ptr<engine::Rect> marker() {
  return std::make_shared<engine::Rect>(engine::Rect::Options{.width = 4, .height = 4});
}

class CameraTest : public LibraryFixture {
 protected:
  // The sheet files must be written before the picker grabs one, and the camera needs init before
  // anything can be added to it.
  CameraTest() {
    writeBackgroundSheets(resources_.path());
    sheet_ = picker_.grabSheet("spritesBg");
    camera_.init();
  }

  /// A marker tracked by the camera, once the 100 ms have passed.
  std::shared_ptr<engine::Rect> trackedActor(double x = 0, double y = 240) {
    auto actor = marker();
    actor->x = x;
    actor->y = y;
    camera_.add(actor);
    camera_.track(actor);
    runFor(110);
    return actor;
  }

  std::shared_ptr<TileStrip> strip(const char* prefix, double width, double gap,
                                   std::optional<double> extraScale = std::nullopt) {
    // The strip goes to the layer of depth 0.75, so tests scroll it by moving getStage(0.75).
    return camera_.tile(
        {.source = SpritePieces{.sheet = sheet_, .prefix = prefix, .extraScale = extraScale},
         .width = width,
         .height = 10,
         .depth = 0.75,
         .axisLock = AxisLock::y,
         .gap = gap});
  }

  /// The on-screen left edges of a strip's pieces, in the order along the strip.
  static std::vector<double> leftEdges(const TileStrip& tiles) {
    std::vector<double> edges;
    for (const auto& piece : tiles.pieces()) edges.push_back(piece->contentBounds().xMin);
    return edges;
  }

  [[nodiscard]] double mainX() const { return camera_.getStage(1)->x; }

  // Members are initialised in the order of declaration, and both the picker and the camera take
  // screen_, so it has to stay above them.
  const ScreenMetrics& screen_ = lib_->screen;
  SheetPicker picker_{{.display = lib_->display,
                       .sheets = lib_->animation.sheets(),
                       .resources = engine::Resources(resources_.path()),
                       .screen = screen_}};
  std::shared_ptr<SheetHandle> sheet_;
  Camera camera_{{.engine = *engine_, .display = lib_->display, .screen = screen_}};
};

struct LayerKind {
  double depth;
  AxisLock lock;
  bool operator==(const LayerKind&) const = default;
};

std::vector<LayerKind> drawnLayers(const engine::Group& stage) {
  std::vector<LayerKind> kinds;
  for (const auto& child : stage.children()) {
    // The cast to a reference throws if a stage child is not a depth layer.
    const auto& layer = dynamic_cast<const DepthLayer&>(*child);
    kinds.push_back({layer.depth, layer.axisLock});
  }
  return kinds;
}

// Sorted by depth, 0.68 would lie between 0.6 and 0.72. Made first, it stays at the back, while
// 0.4, made after 0.6, still goes behind it. The layer of depth 1 exists from init and stays in
// front.
TEST_F(CameraTest, NewLayersTakeTheirDrawingPlaceFromTheOrderOfMakingNotFromDepth) {
  for (double depth : {0.68, 0.6, 0.4, 0.72}) camera_.add(marker(), depth);
  EXPECT_EQ(drawnLayers(*camera_.getStage()), (std::vector<LayerKind>{{0.68, AxisLock::none},
                                                                      {0.4, AxisLock::none},
                                                                      {0.6, AxisLock::none},
                                                                      {0.72, AxisLock::none},
                                                                      {1, AxisLock::none}}));
}

// The 24 adds share 11 layers, and the one from init makes twelve. Depth 0.8 appears twice,
// because its y-locked and unlocked objects cannot share a layer.
TEST_F(CameraTest, TheTitleScenesAddsGiveItsTwelveLayersInTheirDrawingOrder) {
  constexpr AxisLock x = AxisLock::x;
  constexpr AxisLock y = AxisLock::y;
  constexpr AxisLock none = AxisLock::none;
  std::vector<LayerKind> adds(5, {0.68, x});
  for (double depth : {0.6, 0.4, 0.72, 0.75, 0.84, 0.82, 0.8, 0.81, 0.81, 0.8, 0.82, 0.84, 0.81,
                       0.81, 0.81, 0.83, 0.8, 0.81})
    adds.push_back({depth, y});
  adds.push_back({0.8, none});
  for (const LayerKind& add : adds) camera_.add(marker(), add.depth, add.lock);

  EXPECT_EQ(drawnLayers(*camera_.getStage()), (std::vector<LayerKind>{{0.68, x},
                                                                      {0.4, y},
                                                                      {0.6, y},
                                                                      {0.72, y},
                                                                      {0.75, y},
                                                                      {0.84, y},
                                                                      {0.8, none},
                                                                      {0.83, y},
                                                                      {0.81, y},
                                                                      {0.8, y},
                                                                      {0.82, y},
                                                                      {1, none}}));
  EXPECT_EQ(camera_.getStage(0.81)->numChildren(), 6u);
}

TEST_F(CameraTest, AnObjectJoinsTheLastLayerOfItsDepthOnlyWhenTheLockMatches) {
  camera_.add(marker(), 0.8);
  camera_.add(marker(), 0.8);
  EXPECT_EQ(camera_.layers().size(), 2u);

  // The third add finds the unlocked layer as the last one of depth 0.5, so it opens another
  // y-locked layer instead of going back to the first: 2 + 3 = 5.
  camera_.add(marker(), 0.5, AxisLock::y);
  camera_.add(marker(), 0.5);
  camera_.add(marker(), 0.5, AxisLock::y);
  EXPECT_EQ(camera_.layers().size(), 5u);

  const auto moved = marker();
  moved->x = 10;
  // The layer lies at -30, so an object at 10 on screen needs the local x 10 + 30 = 40.
  camera_.getStage(0.8)->x = -30;
  camera_.add(moved, 0.8);
  EXPECT_EQ(moved->x, 40) << "keeps its place on screen";

  camera_.add(marker(), 0);
  EXPECT_EQ(camera_.layers().size(), 6u);
  EXPECT_EQ(camera_.getStage()->numChildren(), 5u) << "a layer of depth 0 is never drawn";
  EXPECT_EQ(camera_.getStage(1), camera_.layers().front());
  EXPECT_EQ(camera_.getStage(0.3), nullptr);
}

struct EaseCase {
  double ease;
  double actorSpeed;    // units per step
  double expectedMove;  // of a depth-1 layer lying 32 units from its target
};

// The step is the remaining 32 units over a divisor. Ease 5 gives 32 / 5 = 6.4 at rest, a divisor
// of 3.2 at speed 5 and the lower bound of 1 at speed 12, where the layer lands on its target.
TEST_F(CameraTest, TheMotionEaseDivisorShrinksAsTheActorSpeedsUpButNeverBelowOne) {
  const auto actor = trackedActor();
  for (const EaseCase& c :
       std::vector<EaseCase>{{5, 0, 6.4}, {5, 5, 10}, {5, 12, 32}, {1, 3, 32}, {1000, 0, 0.032}}) {
    // One step at ease 1 with the actor at 0 clears the previous case's movement, so the next step
    // sees exactly actorSpeed as the change in position.
    camera_.setMotionEase(1);
    actor->x = 0;
    engine_->stepFrame();
    camera_.setMotionEase(c.ease);
    actor->x = c.actorSpeed;
    const double target = 160 - c.actorSpeed;
    camera_.getStage(1)->x = target - 32;
    engine_->stepFrame();
    EXPECT_NEAR(mainX() - (target - 32), c.expectedMove, 1e-9)
        << "ease " << c.ease << " speed " << c.actorSpeed;
  }
}

// The goal of the main layer is 160 - 100 = 60 and 240 - 40 = 200; depth 0.5 halves both to 30 and
// 100. The lock names the axis that stays at 0.
TEST_F(CameraTest, LayersFollowByTheirDepthAndKeepTheirLockedAxis) {
  camera_.add(marker(), 0.5, AxisLock::x);
  camera_.add(marker(), 0.5, AxisLock::y);
  camera_.setMotionEase(1);
  const auto actor = trackedActor(100, 40);
  EXPECT_EQ(mainX(), 60);
  EXPECT_EQ(camera_.getStage(1)->y, 200);
  EXPECT_EQ(camera_.layers()[1]->x, 0);
  EXPECT_EQ(camera_.layers()[1]->y, 100);
  EXPECT_EQ(camera_.layers()[2]->x, 30);
  EXPECT_EQ(camera_.layers()[2]->y, 0);
}

// Untrack clears the current actor but does not cancel a pending track. The request still fires at
// 100 ms, puts the parentless man into the main layer and moves it to 160 - 40 = 120.
TEST_F(CameraTest, TrackTakesEffectAfter100MsEvenAcrossAnUntrack) {
  camera_.setMotionEase(1);
  const auto man = marker();
  man->x = 40;
  camera_.track(man);
  runFor(50);
  camera_.untrack();
  EXPECT_EQ(camera_.getActor(), nullptr);
  EXPECT_EQ(mainX(), 0);
  runFor(60);
  EXPECT_EQ(camera_.getActor(), man);
  EXPECT_EQ(man->parent(), camera_.getStage(1).get());
  EXPECT_EQ(mainX(), 120);
}

// Covers an object removed from its parent but still held, and one whose last outside reference is
// gone before the delay ends.
TEST_F(CameraTest, ADelayedTrackOfAnObjectThatIsGoneDoesNothing) {
  auto removed = marker();
  camera_.add(removed);
  camera_.track(removed);
  removed->removeSelf();
  auto dropped = marker();
  camera_.track(dropped);
  dropped.reset();
  runFor(150);
  EXPECT_EQ(camera_.getActor(), nullptr);

  const auto actor = trackedActor();
  actor->removeSelf();
  const double before = mainX();
  actor->x = 500;
  runFor(100);
  EXPECT_EQ(mainX(), before) << "a removed actor is no longer followed";
}

// Pieces repeat at width plus gap, and totalWidth is that pitch times one less than the piece
// count: 3 pieces at 466 give 932, 4 at 120 + 100 give 660. The extra scale widens a blurry tree
// from 32 to 64 but leaves the pitch at 32 + 141 = 173.
TEST_F(CameraTest, AStripHasTwoMorePiecesThanItTakesToSpanTheScreenMirroredInTurn) {
  const auto grass = strip("grass", 466, 0);
  EXPECT_EQ(leftEdges(*grass), (std::vector<double>{0, 466, 932}));
  EXPECT_EQ(grass->totalWidth, 932);
  EXPECT_GT(grass->pieces()[0]->xScale, 0);
  EXPECT_LT(grass->pieces()[1]->xScale, 0);
  EXPECT_EQ(grass->contentBounds().yMax, screen_.screenBottom);

  const auto trees = strip("tree", 120, 100);
  EXPECT_EQ(leftEdges(*trees), (std::vector<double>{0, 220, 440, 660}));
  EXPECT_EQ(trees->totalWidth, 660);

  const auto blurry = strip("blurryTree", 32, 141, 2);
  EXPECT_EQ(blurry->pieces()[1]->contentBounds().xMin, 173);
  EXPECT_DOUBLE_EQ(blurry->pieces()[1]->contentWidth(), 64);
}

TEST_F(CameraTest, AZoomedLayersStripRecyclesByThePiecesZoomedWidth) {
  struct Case {
    double zoom;
    double rightEdge;  ///< of the first piece, from the screen's left edge
    bool recycled;
  };
  // Zoomed in, the first piece is 932 wide and still shows; zoomed out, it is 233 wide and gone.
  for (const Case& c : {Case{2, 1, false}, Case{0.5, -1, true}}) {
    SCOPED_TRACE(c.zoom);
    const auto grass = strip("grass", 466, 0);
    const auto layer = camera_.getStage(0.75);
    engine_->stepFrame();  // measured at the layer's own scale
    const auto first = grass->pieces().front();
    layer->xScale = layer->yScale = c.zoom;
    // Shifts the layer so that the first piece's right edge lies one unit inside or outside the
    // screen's left edge. The recycling jump below is in layer units, so the zoom does not change
    // it.
    layer->x += screen_.screenLeft + c.rightEdge - first->contentBounds().xMax;
    const double x = first->x;
    engine_->stepFrame();
    EXPECT_EQ(first->x, c.recycled ? x + grass->totalWidth : x);
    grass->removeSelf();
    layer->xScale = layer->yScale = 1;
    layer->x = 0;
  }
}

TEST_F(CameraTest, StripsRecycleOnePiecePerStepPastEitherEdgeWithoutAnActor) {
  const auto grass = strip("grass", 466, 0);
  // A copy of the starting order, which stays the same while the strip reorders its own list.
  const auto pieces = grass->pieces();
  const auto layer = camera_.getStage(0.75);

  layer->x = -500;
  engine_->stepFrame();
  EXPECT_EQ(grass->pieces(), (std::vector{pieces[1], pieces[2], pieces[0]}));
  EXPECT_EQ(pieces[0]->contentBounds().xMin, 932 - 500);

  // The last piece has its left edge at 932 - 160 = 772 here and at 932 - 100 = 832 after the next
  // move; the limit, one piece width past the right edge, lies between them.
  layer->x = -160;
  engine_->stepFrame();
  EXPECT_EQ(grass->pieces().front(), pieces[1]) << "the last piece is not yet one width past";
  layer->x = -100;
  engine_->stepFrame();
  EXPECT_EQ(grass->pieces(), pieces);
  EXPECT_EQ(pieces[0]->contentBounds().xMin, -100);

  layer->x = -2000;
  engine_->stepFrame();
  EXPECT_EQ(grass->pieces().front(), pieces[1]) << "one piece per step only";
  engine_->stepFrame();
  EXPECT_EQ(grass->pieces().front(), pieces[2]);
}

TEST_F(CameraTest, ANewTotalWidthAndResetTilesActOnTheScrolledStrip) {
  const auto grass = strip("grass", 466, 0);
  const auto pieces = grass->pieces();
  // The recycling jump reads totalWidth at the time of the step, so the first piece goes from 0 to
  // 10203.
  grass->totalWidth = 10203;
  camera_.getStage(0.75)->x = -500;
  engine_->stepFrame();
  EXPECT_EQ(pieces[0]->x, 10203);

  grass->totalWidth = 932;
  pieces[0]->x = 932;
  // The reset brings the current front piece to 0 and keeps the spacing: 466, 932 and 932 become
  // 0, 466 and 466.
  camera_.resetTiles();
  EXPECT_EQ(pieces[1]->x, 0);
  EXPECT_EQ(pieces[2]->x, 466);
  EXPECT_EQ(pieces[0]->x, 466);
  EXPECT_EQ(camera_.getStage(0.75)->x, -500) << "the layer stays where it is";
}

// The pan ends before its own track request fires, so the layers are still at 0 after 40 ms. At
// 110 ms the pan's target becomes the actor and stays it.
TEST_F(CameraTest, ATenMsPanHomeTakesHoldOnlyWhenItsDelayedTrackFires) {
  camera_.setMotionEase(1);
  bool completed = false;
  camera_.pan({.x = 200, .time = 10, .delta = false, .onComplete = [&] { completed = true; }});
  EXPECT_TRUE(camera_.panning);
  runFor(40);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(camera_.panning);
  EXPECT_EQ(mainX(), 0);
  runFor(70);
  EXPECT_EQ(camera_.getActor()->x, 200);
  EXPECT_EQ(mainX(), 160 - 200);
}

// While panning, the ease of 5 is ignored and the layers sit exactly on their goal. The x of 320
// is relative here: the target goes from 160 to 480, so the main layer ends near 160 - 480 = -320.
TEST_F(CameraTest, ATwoSecondPanMovesTheLayersStraightAndLeavesThemThere) {
  camera_.setMotionEase(5);
  bool completed = false;
  camera_.pan({.x = 320, .time = 2000, .onComplete = [&] { completed = true; }});
  runFor(60);
  EXPECT_EQ(mainX(), 0);
  runFor(500);
  const auto dummy = camera_.getActor();
  EXPECT_DOUBLE_EQ(mainX(), 160 - dummy->x) << "straight onto the target while panning";
  EXPECT_LT(mainX(), 0);
  runFor(1500);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(camera_.panning);
  const double left = mainX();
  EXPECT_NEAR(left, -320, 1);
  dummy->x += 100;
  runFor(100);
  EXPECT_EQ(mainX(), left) << "nothing is tracked after the pan";
}

TEST_F(CameraTest, KillAndInitGiveAFreshStageWithTheSettingsKept) {
  camera_.init();
  const auto stage = camera_.getStage();
  camera_.setMotionEase(7);
  // An empty x keeps the current 160, and only y changes.
  camera_.setTrackingPoint(std::nullopt, 100);
  camera_.add(marker(), 0.5);
  camera_.kill();
  EXPECT_FALSE(camera_.running());
  EXPECT_TRUE(stage->isRemoved());
  EXPECT_THROW(camera_.add(marker()), std::runtime_error);

  camera_.init();
  EXPECT_NE(camera_.getStage(), stage);
  EXPECT_EQ(camera_.layers().size(), 1u);
  EXPECT_EQ(camera_.motionEase(), 7);
  EXPECT_EQ(camera_.trackingPoint().x, 160);
  EXPECT_EQ(camera_.trackingPoint().y, 100);
}

// If kill left the panning state set, the next start would snap the layers onto their goal. With
// ease 5, moving the actor by 2 sets a goal of -2, which the layer must not have reached after 34
// ms.
TEST_F(CameraTest, AKillDuringAPanEndsItSoTheNextStartFollowsWithItsEase) {
  bool completed = false;
  camera_.pan({.x = 320, .time = 2000, .onComplete = [&] { completed = true; }});
  runFor(500);
  camera_.kill();
  EXPECT_FALSE(camera_.panning);
  runFor(2000);
  EXPECT_FALSE(completed) << "a killed pan is cancelled, not completed";

  camera_.init();
  camera_.setMotionEase(5);
  auto actor = trackedActor(160, 240);
  ASSERT_EQ(mainX(), 0);
  actor->x += 2;
  runFor(34);
  EXPECT_GT(mainX(), -2) << "eased toward the actor, not snapped onto it";
  EXPECT_LT(mainX(), 0);
}

}  // namespace
}  // namespace game
