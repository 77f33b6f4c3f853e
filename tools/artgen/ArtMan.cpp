/*
 * Builds the man's body parts, his cans and his shadow as Picture values: a frame size, a
 * registration point and a lambda that draws into a Kit when the picture is rendered. The lambdas
 * capture the look, can kind and sizes by value, so they stay valid after the function returns.
 * The pictures keep no common state and share only small drawing helpers and the Kit's named
 * colours. Inside a lambda the order of calls is the stacking order: a later shape covers an
 * earlier one, which is how joints and cloth edges are hidden.
 */
#include "ArtMan.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

Color skinOf(const Kit& kit, ManLook look) {
  return kit[look.pale ? "skinPale" : "skin"];
}

// Strokes the same line three times: a wide outline, the fill, then a darker band. The band is
// shifted only in x, so it falls on the right side of an upright capsule; on a level one it would
// merely slide along the line. With radius 8.5 the band ends about 5.5 from the axis, so it stays
// inside the fill.
void capsule(Kit& kit, Point from, Point to, double radius, Color fill) {
  KitScope scope(kit);
  cairo_t* cr = kit.cairo();
  // Round caps extend a stroke past both end points by half its width, so the capsule is longer
  // than its line by the radius at each end.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  const double outline = kit.outline();
  kit.stroke(radius * 2 + outline * 2);
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  kit.stroke(radius * 2, fill);
  cairo_move_to(cr, from.x + radius * 0.35, from.y);
  cairo_line_to(cr, to.x + radius * 0.35, to.y);
  kit.stroke(radius * 0.6, fill.darker());
}

// A limb from `from` to `to` that tapers from radius `r1` to `r2`: rounded at both ends, filled
// flat with its shade tone and outlined.
void limb(Kit& kit, Point from, Point to, double r1, double r2, Color fill) {
  // For a limb hanging straight down the angle is 90 degrees: the end arc runs from 0 to 180
  // through the bottom, the start arc from 180 to 360 over the top.
  const double angle = std::atan2(to.y - from.y, to.x - from.x);
  const double quarter = std::numbers::pi / 2;
  cairo_t* cr = kit.cairo();
  // Without a fresh subpath the first arc would be joined by a line to any current point. The line
  // cairo adds between the two arcs is wanted: it is one side of the limb, and closing the path
  // makes the other.
  cairo_new_sub_path(cr);
  cairo_arc(cr, to.x, to.y, r2, angle - quarter, angle + quarter);
  cairo_arc(cr, from.x, from.y, r1, angle + quarter, angle + 3 * quarter);
  cairo_close_path(cr);
  kit.paint(fill, 2.5);
}

// (x, y) is the top left corner of the can's body; the lid rises 1.5 above it, so callers must
// leave that room. The label and the bolt both run from 0.3 to 0.7 of the height, so the bolt
// stays on the label at any size.
void drawCan(Kit& kit, CanKind can, double x, double y, double w, double h) {
  const bool beer = can == CanKind::beer;
  kit.roundedRect(x, y, w, h, w * 0.22);
  kit.paint(kit[beer ? "beer" : "boost"], 2);
  kit.roundedRect(x + 1.5, y + h * 0.3, w - 3, h * 0.4, 1.5);
  kit.flat(kit[beer ? "beerLabel" : "boostLabel"]);
  if (!beer) {
    kit.polygon({{x + w * 0.55, y + h * 0.3},
                 {x + w * 0.3, y + h * 0.52},
                 {x + w * 0.5, y + h * 0.52},
                 {x + w * 0.4, y + h * 0.7},
                 {x + w * 0.72, y + h * 0.45},
                 {x + w * 0.52, y + h * 0.45}});
    kit.flat(kit["boost"].darker(0.6));
  }
  kit.roundedRect(x + 1, y - 1.5, w - 2, 3, 1.5);
  kit.paint(kit["metalDark"], 0);
}

}  // namespace

// He wears his socks up to the knee, under the shorts' hem, so no skin shows on a leg: the far
// leg is one image in the plain and the pale look and reads right in both.
Picture manLeg(ManLook look) {
  return {34, 96, {15, 8}, [look](Kit& kit) {
            // The capsule's round end reaches y 84.5, below the sock's edge at 80; the shoe,
            // painted last, covers it.
            capsule(kit, {15, 10}, {17, 76}, 8.5, skinOf(kit, look));
            kit.roundedRect(7.5, 40, 18, 40, 5);
            kit.paint(kit["sock"], 1.5);
            kit.polyline({{8.5, 46}, {24.5, 46}});
            kit.stroke(1.8, kit["red"]);
            kit.blob({{7, 80}, {22, 76}, {32, 84}, {31, 92}, {8, 92}});
            kit.paint(kit["shoe"], 2);
          }};
}

// The hem's points lie 30 to 34 units below the registration point, while the sock in manLeg
// starts 32 below its own, so shortening either risks showing skin between them.
Picture manShorts() {
  return {42, 44, {20, 6}, [](Kit& kit) {
            kit.blob({{4, 3}, {36, 2}, {39, 36}, {22, 40}, {5, 36}});
            kit.paint(kit["shorts"], 3);
            kit.polyline({{12, 30}, {16, 37}});
            kit.stroke(1.4);
          }};
}

Picture manBelly(ManLook look) {
  return {92, 68, {38, 60}, [look](Kit& kit) {
            kit.ellipse(50, 34, 40, 29);
            kit.paint(skinOf(kit, look), 5);
            // The belly's lower edge is at y 63. The T-shirt's points reach down to 62, but the
            // tank top's stop at 52 and leave a strip of skin below the hem.
            if (look.shirt) {
              kit.blob({{10, 8}, {84, 8}, {90, 36}, {78, 58}, {46, 62}, {14, 52}, {9, 30}});
              kit.paint(kit["shirtTee"], 5);
            } else {
              kit.blob({{12, 6}, {82, 8}, {87, 30}, {76, 48}, {50, 52}, {18, 44}, {10, 26}});
              kit.paint(kit["shirtTank"], 4);
              kit.circle(68, 56, 1.6);
              kit.flat(kit["outline"]);
            }
            kit.roundedRect(10, 54, 58, 10, 4);
            kit.paint(kit["shorts"], 2);
          }};
}

Picture manChest(ManLook look) {
  return {68, 52, {33, 46}, [look](Kit& kit) {
            kit.blob({{10, 10}, {34, 3}, {58, 10}, {62, 32}, {56, 48}, {12, 48}, {6, 30}});
            kit.paint(skinOf(kit, look), 4);
            // The T-shirt repeats the skin's shape a unit or two wider at the sides, so no skin
            // edge shows beside it. The tank top starts lower and narrower to leave the shoulders
            // bare.
            if (look.shirt) {
              kit.blob({{8, 10}, {34, 5}, {60, 10}, {63, 32}, {57, 49}, {11, 49}, {5, 30}});
              kit.paint(kit["shirtTee"], 4);
              kit.curve({24, 7}, {30, 14}, {40, 14}, {46, 7});
              kit.stroke(1.6);
            } else {
              kit.blob(
                  {{16, 14}, {26, 18}, {44, 18}, {54, 14}, {57, 34}, {54, 49}, {14, 49}, {11, 32}});
              kit.paint(kit["shirtTank"], 4);
            }
          }};
}

Picture manHead(ManLook look) {
  return {66, 68, {26, 62}, [look](Kit& kit) {
            const Color skin = skinOf(kit, look);
            kit.blob({{12, 18},
                      {34, 8},
                      {54, 16},
                      {60, 30},
                      {64, 40},
                      {58, 46},
                      {56, 56},
                      {40, 64},
                      {20, 62},
                      {10, 46}});
            kit.paint(skin, 5);
            kit.blob({{8, 20}, {22, 12}, {26, 22}, {18, 36}, {9, 40}});
            kit.paint(kit["hair"], 2);
            kit.ellipse(24, 38, 6, 8);
            kit.paint(skin.darker(0.92), 1.5);
            kit.blob({{56, 30}, {66, 38}, {62, 44}, {54, 42}});
            kit.paint(skin, 1.5);
            kit.circle(48, 44, 4);
            kit.flat(kit["cheek"].withAlpha(look.pale ? 0.15 : 0.55));
            kit.curve({36, 58}, {44, 60}, {50, 58}, {54, 54});
            kit.stroke(1.6);
          }};
}

Picture manVisor() {
  return {78, 28, {30, 16}, [](Kit& kit) {
            // The brim starts at x 40 and the band, painted over it, ends at 52; the overlap hides
            // the joint.
            kit.blob({{40, 16}, {64, 12}, {76, 18}, {68, 24}, {42, 23}});
            kit.paint(kit["visorBrim"], 2);
            kit.roundedRect(4, 6, 48, 14, 7);
            kit.paint(kit["visor"], 3);
          }};
}

Picture manEyeSide() {
  return {16, 18, {8, 9}, [](Kit& kit) {
            kit.ellipse(8, 9, 5.5, 7);
            kit.paint(kit["eyeWhite"], 1.5);
          }};
}

Picture manEyeForward() {
  return {18, 18, {9, 9}, [](Kit& kit) {
            kit.ellipse(9, 9, 7, 7);
            kit.paint(kit["eyeWhite"], 1.5);
            kit.curve({3, 8}, {6, 4}, {12, 4}, {15, 8});
            kit.stroke(1.6);
          }};
}

// The frame leaves one unit round the pupil. The highlight scales with the radius and stays inside
// the disc: at radius 3 it sits about 1 up and 1 left of the centre, with a radius of 0.9.
Picture manPupil(double radius) {
  const double size = radius * 2 + 2;
  return {size, size, {size / 2, size / 2}, [radius, size](Kit& kit) {
            kit.circle(size / 2, size / 2, radius);
            kit.flat(kit["pupil"]);
            kit.circle(size / 2 - radius * 0.35, size / 2 - radius * 0.35, radius * 0.3);
            kit.flat(kit["white"]);
          }};
}

// A larger `lift` raises the tips by the full amount and lowers the points next to the middle by
// 0.3 of it. At 0 the tips hang at y 12 against 5; at 5 they are at 7 against 6.5, nearly level.
Picture manMoustache(ManLook look, double lift) {
  return {34, 18, {17, 9}, [look, lift](Kit& kit) {
            const double tip = 12 - lift;
            kit.blob({{3, tip},
                      {10, 5 + lift * 0.3},
                      {17, 7},
                      {24, 5 + lift * 0.3},
                      {31, tip},
                      {24, 13},
                      {17, 11},
                      {10, 13}});
            kit.paint(look.pale ? kit["moustache"].darker(1.15) : kit["moustache"], 2);
          }};
}

Picture manMouthOpen(ManLook look) {
  return {18, 16, {9, 8}, [look](Kit& kit) {
            kit.ellipse(9, 8, 6.5, 5.5);
            kit.paint(kit["mouth"], 1);
            kit.ellipse(9, 10.5, 3.5, 2);
            kit.flat(kit[look.pale ? "skinPale" : "tongue"]);
          }};
}

// Upper arm and forearm, the elbow a little behind the line from the shoulder to the wrist, as
// an arm hangs; the wrist is where the hand goes.
// The pale arm is the lying man's: its forearm is bent so that it lies on the ground.
Picture manArm(ManLook look) {
  return {40, 80, {14, 10}, [look](Kit& kit) {
            const Color skin = skinOf(kit, look);
            // The pale wrist lands at (30.67, 60.87). From the elbow at (12, 40) that is a slope
            // of 48.19 degrees, which a turn of 311.81 completes to 360, so moving the elbow or
            // the wrist alone tilts the forearm. The 14 and 10 repeat the registration point and
            // must change with it.
            const Point wrist =
                look.pale ? Point{14 + kPaleArmWrist.x, 10 + kPaleArmWrist.y} : Point{14.5, 68};
            // The forearm goes first so that the upper arm covers its rounded end at the elbow.
            // Both limbs must name the same elbow point, and their radii there, 6.2 and 6.4,
            // nearly match.
            limb(kit, {12, 40}, wrist, 6.2, 5, skin);
            limb(kit, {14, 10}, {12, 40}, 8.6, 6.4, skin);
            kit.curve({15, 38}, {17, 40}, {17, 42}, {16, 44});
            kit.stroke(1.3);
            if (look.shirt) {
              kit.roundedRect(3, 0, 22, 24, 8);
              kit.paint(kit["shirtTee"], 3);
            }
          }};
}

Picture manFist(ManLook look) {
  return {28, 28, {13, 6}, [look](Kit& kit) {
            kit.blob({{5, 6}, {20, 4}, {25, 14}, {21, 24}, {8, 24}, {3, 14}});
            kit.paint(skinOf(kit, look), 3);
            kit.polyline({{9, 15}, {20, 15}});
            kit.stroke(1.3);
          }};
}

Picture manMitt(ManLook look) {
  return {46, 48, {22, 8}, [look](Kit& kit) {
            kit.roundedRect(11, 2, 22, 12, 4);
            kit.paint(kit["mittCuff"], 2);
            kit.blob({{8, 14}, {36, 12}, {43, 28}, {36, 44}, {12, 45}, {4, 30}});
            kit.paint(look.pale ? kit["mitt"].darker(0.85) : kit["mitt"], 4);
            kit.blob({{34, 18}, {44, 14}, {45, 24}, {38, 28}});
            kit.paint(kit["mitt"], 1.5);
            kit.polyline({{14, 28}, {30, 28}});
            kit.stroke(1.3);
          }};
}

// A fist round a can, the hand's centre at (x, y).
void canInHand(Kit& kit, ManLook look, CanKind can, double x, double y) {
  // The can is drawn before the fingers so that they wrap over it. It spans y - 20 to y + 6 and
  // the fist starts at y - 8, which leaves the upper 12 units of the can in view.
  drawCan(kit, can, x - 6, y - 20, 15, 26);
  kit.blob({{x - 4, y - 8}, {x + 8, y - 8}, {x + 10, y + 4}, {x - 2, y + 8}, {x - 7, y + 1}});
  kit.paint(skinOf(kit, look), 2);
  kit.polyline({{x - 3, y - 1}, {x + 5, y - 1}});
  kit.stroke(1.2);
}

Picture manCanArm(ManLook look, CanKind can) {
  return {80, 80, {14, 10}, [look, can](Kit& kit) {
            const Color skin = skinOf(kit, look);
            limb(kit, {14, 10}, {20, 46}, 8.2, 6.4, skin);
            // The forearm ends short of the hand's centre at (60, 40); the fist, painted next,
            // covers its end.
            limb(kit, {20, 46}, {54, 40}, 6.6, 5.4, skin);
            canInHand(kit, look, can, 60, 40);
            if (look.shirt) {
              kit.roundedRect(3, 0, 22, 24, 8);
              kit.paint(kit["shirtTee"], 3);
            }
          }};
}

Picture manCanHand(ManLook look, CanKind can) {
  return {30, 42, {14, 28}, [look, can](Kit& kit) { canInHand(kit, look, can, 14, 28); }};
}

Picture manShadow() {
  return {100, 18, {50, 9}, [](Kit& kit) {
            kit.ellipse(50, 9, 48, 8);
            kit.flat(kit["shadow"].withAlpha(0.28));
          }};
}

Picture rarUduGlove(double size) {
  return {size, size, {size / 2, size / 2}, [size](Kit& kit) {
            const Picture mitt = padded(manMitt({}), 3);
            // The scale comes from the padded picture's own size, each axis separately, so the
            // mitt fills the square both ways even though its frame is not square.
            kit.scale(size / mitt.width, size / mitt.height);
            mitt.draw(kit);
          }};
}

Picture drinkCan(CanKind can, double height) {
  // The width follows from the height. A height of 100 gives a body 62 wide in a 68 by 106 frame,
  // from y 4 to 103, with the lid starting at 2.5.
  const double width = height * 0.62;
  return {width + 6, height + 6, {width / 2 + 3, height / 2 + 3}, [=](Kit& kit) {
            drawCan(kit, can, 3, 4, width, height - 1);
          }};
}

}  // namespace artgen
