/*
 * Draws the man seated and facing the viewer, together with his chair, as separate Pictures to be
 * stacked by whoever places them. Parts that replace or cover one another, such as the open and
 * closed eye or the belly and its tank top, agree in frame width and registration point, so they
 * can take the same position. Within one lambda, later shapes cover earlier ones. The T-shirt is a
 * variant of the belly and chest, while the tank top is a pair of pictures laid over the bare
 * ones.
 */
#include "ArtSeated.h"

namespace artgen {
namespace {

// Strokes the line twice, because the path must be laid again for each stroke: first wider by the
// outline on both sides, then at the limb's own width in the fill colour. The radius is constant,
// so these limbs do not taper.
void limb(Kit& kit, Point from, Point to, double radius, Color fill) {
  cairo_t* cr = kit.cairo();
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    if (pass == 0)
      kit.stroke(radius * 2 + kit.outline() * 2);
    else
      kit.stroke(radius * 2, fill);
  }
}

}  // namespace

Picture chair() {
  return {136, 132, {68, 76}, [](Kit& kit) {
            const Color frame = kit["chairFrame"];
            kit.roundedRect(14, 6, 108, 92, 12);
            kit.paint(kit["chair"], 5);
            for (double y : {24.0, 44.0, 64.0, 84.0}) {
              kit.polyline({{18, y}, {118, y}});
              kit.stroke(3, kit["white"].withAlpha(0.8));
            }
            kit.roundedRect(8, 64, 120, 30, 8);
            kit.paint(kit["chair"], 4);
            // The posts are painted over the back and the seat, and the armrests over the posts.
            // All of them mirror about x 68, the registration point's x, so a change on one side
            // needs its match on the other.
            for (double x : {10.0, 118.0}) {
              kit.roundedRect(x, 40, 8, 90, 4);
              kit.paint(frame, 2);
            }
            kit.roundedRect(2, 56, 30, 9, 4);
            kit.paint(frame, 2);
            kit.roundedRect(104, 56, 30, 9, 4);
            kit.paint(frame, 2);
          }};
}

Picture seatedLeg() {
  return {34, 70, {17, 6}, [](Kit& kit) {
            // The sock covers the end of the bare leg and the shoe covers the sock's lower edge,
            // so keep this order.
            limb(kit, {17, 6}, {17, 50}, 9, kit["skin"]);
            kit.roundedRect(8, 44, 18, 10, 3);
            kit.paint(kit["sock"], 1.5);
            kit.ellipse(17, 60, 14, 8);
            kit.paint(kit["shoe"], 2);
          }};
}

Picture seatedShorts(bool left) {
  return {48, 40, {24, 8}, [left](Kit& kit) {
            // The two outlines are exact mirrors about x 24: (6, 34) on one side is (42, 34) on
            // the other. Edit them together.
            if (left)
              kit.blob({{4, 4}, {44, 4}, {44, 30}, {26, 36}, {6, 34}});
            else
              kit.blob({{4, 4}, {44, 4}, {42, 34}, {22, 36}, {4, 30}});
            kit.paint(kit["shorts"], 3);
          }};
}

Picture seatedBelly(bool shirt) {
  return {104, 76, {52, 38}, [shirt](Kit& kit) {
            kit.ellipse(52, 38, 48, 34);
            kit.paint(kit[shirt ? "shirtTee" : "skin"], 6);
            // The dot's top is at y 44. The tank top from seatedTankBelly, laid on the same
            // registration point, has its lowest point at 40, so the dot shows below the hem.
            if (!shirt) {
              kit.circle(52, 46, 2);
              kit.flat(kit["outline"]);
            }
          }};
}

Picture seatedChest(bool shirt) {
  return {100, 56, {50, 40}, [shirt](Kit& kit) {
            kit.blob({{8, 22}, {30, 6}, {70, 6}, {92, 22}, {90, 50}, {10, 50}});
            kit.paint(kit[shirt ? "shirtTee" : "skin"], 4);
            if (shirt) {
              kit.curve({36, 7}, {42, 18}, {58, 18}, {64, 7});
              kit.stroke(1.8);
            }
          }};
}

Picture seatedTankBelly() {
  return {104, 60, {52, 38}, [](Kit& kit) {
            kit.blob({{8, 6}, {96, 6}, {94, 30}, {52, 40}, {10, 30}});
            kit.paint(kit["shirtTank"], 5);
          }};
}

Picture seatedTankChest() {
  return {84, 54, {42, 38}, [](Kit& kit) {
            // Measured from the registration points, the straps start at the same height as the
            // top of seatedChest, 34 units up. The cloth is 4 units narrower on each side and
            // reaches 2 lower, so skin shows beside it but not under it.
            kit.blob({{10, 4}, {24, 4}, {34, 16}, {50, 16}, {60, 4}, {74, 4}, {78, 50}, {6, 50}});
            kit.paint(kit["shirtTank"], 4);
          }};
}

Picture seatedUpperArm() {
  return {32, 64, {16, 8}, [](Kit& kit) { limb(kit, {16, 8}, {14, 52}, 9, kit["skin"]); }};
}

Picture seatedRestingHand() {
  return {48, 34, {8, 14}, [](Kit& kit) {
            limb(kit, {8, 14}, {30, 16}, 8, kit["skin"]);
            kit.blob({{28, 6}, {42, 8}, {45, 18}, {38, 26}, {28, 24}});
            kit.paint(kit["skin"], 2);
          }};
}

Picture seatedRaisedArm() {
  // The shoulder is at (16, 8), as in seatedUpperArm, so the two arms can take the same placement.
  // The can is painted after the forearm and before the fingers, which close over it.
  return {50, 86, {16, 8}, [](Kit& kit) {
            limb(kit, {16, 8}, {20, 48}, 9, kit["skin"]);
            limb(kit, {20, 48}, {34, 22}, 8, kit["skin"]);
            kit.roundedRect(27, 2, 16, 26, 5);
            kit.paint(kit["beer"], 2);
            kit.roundedRect(28, 9, 14, 10, 2);
            kit.flat(kit["beerLabel"]);
            kit.blob({{26, 18}, {40, 16}, {44, 28}, {30, 32}});
            kit.paint(kit["skin"], 2);
          }};
}

Picture seatedHead(int mouth) {
  return {84, 88, {42, 84}, [mouth](Kit& kit) {
            const Color skin = kit["skin"];
            // The ears go in before the head, which covers their inner edges.
            kit.ellipse(6, 48, 6, 9);
            kit.ellipse(78, 48, 6, 9);
            kit.paint(skin, 2);
            kit.blob({{12, 30},
                      {24, 12},
                      {42, 8},
                      {60, 12},
                      {72, 30},
                      {74, 52},
                      {64, 74},
                      {42, 82},
                      {20, 74},
                      {10, 52}});
            kit.paint(skin, 6);
            kit.blob({{14, 26}, {30, 12}, {54, 12}, {70, 26}, {42, 22}});
            kit.paint(kit["hair"], 2);
            kit.ellipse(42, 52, 6, 5);
            kit.paint(skin.darker(0.93), 1.5);
            kit.circle(24, 58, 5);
            kit.circle(60, 58, 5);
            kit.flat(kit["cheek"].withAlpha(0.5));
            if (mouth == 0) {
              kit.curve({32, 68}, {38, 72}, {46, 72}, {52, 68});
              kit.stroke(2);
            } else {
              // The mouth opens mostly downwards. For 1 it is 5 high from its centre and spans y
              // 63.5 to 73.5; for 2 it spans 61.75 to 76.75. A value of 3 would reach 80, close to
              // the chin at 82.
              const double open = 2.5 + mouth * 2.5;
              kit.ellipse(42, 67 + open * 0.3, 8 + mouth, open);
              kit.paint(kit["mouth"], 1);
              // The tongue's lower edge meets the mouth's at any opening, since 0.9 + 0.4 equals
              // 0.3 + 1, so it rests on the bottom of the mouth.
              kit.ellipse(42, 67 + open * 0.9, 4 + mouth * 0.6, open * 0.4);
              kit.flat(kit["tongue"]);
            }
          }};
}

Picture seatedEye() {
  return {20, 22, {10, 11}, [](Kit& kit) {
            kit.ellipse(10, 11, 7.5, 9);
            kit.paint(kit["eyeWhite"], 1.5);
          }};
}

Picture seatedEyeClosed() {
  return {20, 22, {10, 11}, [](Kit& kit) {
            kit.ellipse(10, 11, 7.5, 9);
            // The same ellipse as the open eye, filled with skin as a lid.
            kit.paint(kit["skin"], 1.5);
            kit.curve({3, 12}, {7, 15}, {13, 15}, {17, 12});
            kit.stroke(1.8);
          }};
}

Picture seatedMoustache(int mouth) {
  return {46, 24, {23, 12}, [mouth](Kit& kit) {
            // Uses the same scale as the mouth in seatedHead: at 2 the tips rise by 3.2, from y 16
            // to 12.8, and the lower edge by half of that.
            const double lift = mouth * 1.6;
            kit.blob({{3, 16 - lift},
                      {12, 6},
                      {23, 9 - lift * 0.3},
                      {34, 6},
                      {43, 16 - lift},
                      {34, 17 - lift * 0.5},
                      {23, 15 - lift * 0.5},
                      {12, 17 - lift * 0.5}});
            kit.paint(kit["moustache"], 2);
          }};
}

Picture seatedVisor() {
  return {96, 40, {48, 18}, [](Kit& kit) {
            // The brim goes first so that the band hides its upper edge.
            kit.blob({{8, 22}, {48, 16}, {88, 22}, {80, 36}, {48, 32}, {16, 36}});
            kit.paint(kit["visorBrim"], 2.5);
            kit.roundedRect(14, 4, 68, 18, 9);
            kit.paint(kit["visor"], 3);
          }};
}

}  // namespace artgen
