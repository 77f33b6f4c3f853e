/*
 * Checks the debug overlay from the touch that opens it to the tools it shows. Holding a touch for
 * debugTime opens a wheel, and a tap in one of its sectors then toggles the frame meter, the
 * slider panel or the print window, or closes the wheel. The fixture enables the debug service and
 * feeds touches through the engine, one frame per touch event, so the tests use the same path as
 * real input.
 */
#include "QuarnelLib/DebugOverlay.h"

#include <gmock/gmock.h>

#include "BackgroundSheetFixture.h"
#include "LibraryFixture.h"

namespace game {
namespace {

using ::testing::MatchesRegex;

// The centre includes an offset of exactly 40 on both axes; 41 leaves it. Outside it the vertical
// offset is tested first, so (-100, 60) is bottom although it lies further to the left.
TEST(WheelSector, TheVerticalTestWinsAndTheCentreReachesForty) {
  struct Case {
    double dx, dy;
    WheelSector sector;
  };
  for (const Case& c : {Case{0, 0, WheelSector::centre}, Case{40, -40, WheelSector::centre},
                        Case{0, -41, WheelSector::top}, Case{41, 0, WheelSector::right},
                        Case{0, 41, WheelSector::bottom}, Case{-41, 0, WheelSector::left},
                        Case{-100, 60, WheelSector::bottom}, Case{100, -60, WheelSector::top}}) {
    EXPECT_EQ(wheelSector(c.dx, c.dy), c.sector) << c.dx << "," << c.dy;
  }
}

class DebugOverlayTest : public LibraryFixture {
 protected:
  DebugOverlayTest() {
    lib_->services.Enable("debug");
    overlay = lib_->debugOverlay();
  }
  void touch(engine::TouchPhase phase, double x, double y) {
    engine_->touch().enqueue({.phase = phase, .x = x, .y = y});
    engine_->stepFrame();
  }
  void tap(double x, double y) {
    touch(engine::TouchPhase::began, x, y);
    touch(engine::TouchPhase::ended, x, y);
  }
  // Holds for the 1000 ms of debugTime, then waits 600 ms for the wheel to finish fading in.
  void openWheel() {
    touch(engine::TouchPhase::began, 10, 10);
    runFor(1000);
    touch(engine::TouchPhase::ended, 10, 10);
    runFor(600);
  }
  DebugOverlay* overlay = nullptr;
  const double cx = 160;
  const double cy = 240;
};

TEST_F(DebugOverlayTest, HoldingATouchForTheDebugTimeOpensTheWheel) {
  ASSERT_TRUE(overlay);
  EXPECT_EQ(lib_->registry.getVar("debugTime"), engine::Value(1000));
  // Enabling the service again must keep the existing overlay, or the pointer held by the fixture
  // would go stale.
  lib_->services.Enable("debug");
  EXPECT_EQ(lib_->debugOverlay(), overlay);

  touch(engine::TouchPhase::began, 10, 10);
  // Released halfway through the 1000 ms, the hold is dropped, so the further second opens
  // nothing.
  runFor(500);
  touch(engine::TouchPhase::ended, 10, 10);
  runFor(1000);
  EXPECT_FALSE(overlay->wheel());

  touch(engine::TouchPhase::began, 10, 10);
  // Moving the finger doesn't end the hold.
  touch(engine::TouchPhase::moved, 50, 50);
  runFor(1000);
  ASSERT_TRUE(overlay->wheel());
  runFor(600);
  EXPECT_EQ(overlay->wheel()->alpha, 1);
}

TEST_F(DebugOverlayTest, TheSectorsToggleTheMeterThePanelAndThePrintWindow) {
  openWheel();
  // An offset of 80 lies well past the 40 of the centre, so this tap lands in the top sector.
  tap(cx, cy - 80);
  ASSERT_TRUE(overlay->frameMeter());
  runFor(300);
  // 1000 / 33.33 ms, taken down to a whole number: 29 or 30 as the frame times round.
  EXPECT_THAT(overlay->frameMeter()->reading()->text(),
              MatchesRegex("FPS: (29|30) \\(min: (29|30)\\)"));

  tap(cx + 80, cy);
  EXPECT_FALSE(overlay->sliderPanel());
  EXPECT_FALSE(overlay->printWindow());

  tap(cx, cy + 80);
  ASSERT_TRUE(overlay->sliderPanel());
  ASSERT_EQ(overlay->sliderPanel()->sliders().size(), 1u);
  // The slider works in units of 90, so the default of 1000 stands at about 11.1.
  EXPECT_NEAR(overlay->sliderPanel()->sliders()[0]->value(), 1000.0 / 90, 1e-9);
  runFor(300);

  // Dragging the slider to its right end sets the variable to 100 units of 90.
  auto& slider = *overlay->sliderPanel()->sliders()[0];
  const engine::Bounds track = slider.group()->contentBounds();
  touch(engine::TouchPhase::began, track.xMin + 10, (track.yMin + track.yMax) / 2);
  touch(engine::TouchPhase::moved, track.xMax + 50, (track.yMin + track.yMax) / 2);
  touch(engine::TouchPhase::ended, track.xMax + 50, (track.yMin + track.yMax) / 2);
  EXPECT_EQ(lib_->registry.getVar("debugTime"), engine::Value(9000));

  // A touch on the backdrop fades the panel away.
  tap(lib_->screen.screenX + 5, lib_->screen.screenBottom - 5);
  runFor(300);
  EXPECT_EQ(overlay->sliderPanel()->group()->alpha, 0);
}

TEST_F(DebugOverlayTest, TheCentreClosesTheWheelOnTheSecondRelease) {
  openWheel();
  // The wheel is still fully shown after this first tap; the second one fades it out.
  tap(cx, cy);
  runFor(600);
  EXPECT_EQ(overlay->wheel()->alpha, 1);
  tap(cx, cy);
  runFor(600);
  EXPECT_EQ(overlay->wheel()->alpha, 0);
}

TEST_F(DebugOverlayTest, ThePrintWindowShowsPrintsOnADevice) {
  lib_->printer.print("before");
  openWheel();
  tap(cx - 80, cy);
  ASSERT_TRUE(overlay->printWindow());
  lib_->printer.print({"one", 2});
  const auto& window = overlay->printWindow()->group();
  // Three children are the heading, "one" and "2". The line printed before the window existed
  // isn't among them, and each argument of a print gets its own text.
  ASSERT_EQ(window->numChildren(), 3u);
  auto* last = dynamic_cast<engine::Text*>(window->child(2).get());
  ASSERT_TRUE(last);
  EXPECT_EQ(last->text(), "2");
  EXPECT_EQ(dynamic_cast<engine::Text*>(window->child(0).get())->text(), ":: PRINT ::");
  // The window has moved up by one line spacing for each of its three texts.
  EXPECT_EQ(window->y, lib_->screen.screenY + 20 - 3 * PrintWindow::lineSpacing);
  EXPECT_EQ(out_, "");

  tap(cx - 80, cy);
  EXPECT_FALSE(window->isVisible);
}

TEST_F(DebugOverlayTest, TheFrameMeterShowsTheTextureMemoryRoundedUpToTheHundredth) {
  // 501 * 500 pixels at 4 bytes are 1,002,000 bytes. Divided by a million that is 1.002, which
  // rounds up to 1.01.
  writeSolidPng(resources_.path() / "big.png", 501, 500);
  ASSERT_TRUE(engine_->textures().load("big.png"));
  ASSERT_EQ(engine_->textures().bytes(), 501u * 500 * 4);
  openWheel();
  tap(cx, cy - 80);
  ASSERT_TRUE(overlay->frameMeter());
  engine_->stepFrame();
  EXPECT_EQ(overlay->frameMeter()->memory()->text(), "Mem: 1.01 mb");
}

}  // namespace
}  // namespace game
