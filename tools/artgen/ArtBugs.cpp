/*
 * Builds the pictures of the bugs, as loose parts and as whole flipbook frames, and one gas cloud.
 * Each public function returns a Picture holding a size, a point and a drawing function, and
 * nothing is drawn until that function is given a Kit. The draw helpers work around a local origin
 * such as the thorax, neck, hip or wing root, and their callers move the Kit there first. Later
 * shapes cover earlier ones, so the order of calls decides what lies in front. Parts and frames
 * share the helpers, so a change to one shows in both.
 */
#include "ArtBugs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

// The three names are keys looked up in the Kit's colours at drawing time. They point at string
// literals, so a copied style stays valid.
struct BugStyle {
  const char* body;
  const char* detail;
  const char* rim;  ///< the light edge inside the outline, so each bug of a pile reads as one
  // Multiplies a half height of 8.5: tough gives 8.5 * 1.4 = 11.9, mosquito 8.5 * 0.7 = 5.95.
  double slim;      ///< abdomen height factor
  double length;    ///< abdomen half length
  double thorax;    ///< thorax radius
};

// The tough mosquito is the bulky one: a long, deep, armoured abdomen on a big thorax. The
// malaria bug is slim and spotted.
BugStyle styleOf(BugKind kind) {
  switch (kind) {
    case BugKind::tough:
      return {"tough", "toughPlate", "toughRim", 1.4, 19, 11.5};
    case BugKind::malaria:
      return {"malaria", "malariaSpot", "malariaRim", 0.8, 15, 8.5};
    case BugKind::mosquito:
      return {"mosquito", "mosquitoBelly", "mosquitoRim", 0.7, 16, 9.5};
    case BugKind::bee:
      return {"bee", "beeStripe", "beeRim", 1.15, 16, 9.5};
  }
  // A kind the cases do not list gets the mosquito's colours on an abdomen of plain height.
  return {"mosquito", "mosquitoBelly", "mosquitoRim", 1, 16, 9.5};
}

// A sticking plaster across (x, y), turned by `angle` degrees: big enough to read at game size.
void plaster(Kit& kit, double x, double y, double angle) {
  // Ends the move and turn with the plaster, so drawBody can go on in its own coordinates.
  KitScope scope(kit);
  kit.translate(x, y);
  kit.rotate(angle);
  kit.setOutline(1.4);
  kit.roundedRect(-7, -2.8, 14, 5.6, 2);
  kit.paint(kit["paper"], 0.8);
  kit.roundedRect(-2.2, -1.8, 4.4, 3.6, 1);
  kit.flat(kit["pink"]);
}

// The width of a bug's rim, in content units.
constexpr double kRim = 1.3;

// Thorax centred on the origin, abdomen trailing to the left.
void drawBody(Kit& kit, BugKind kind, int damage, double swell) {
  // Swell stretches the height far more than the length: at swell 1 a mosquito's ry goes from 5.95
  // to about 9.2, but its rx only from 16 to 17.9.
  const BugStyle style = styleOf(kind);
  const double ry = 8.5 * style.slim * (1 + swell * 0.55);
  const double rx = style.length * (1 + swell * 0.12);
  const Color rim = kit[style.rim];
  Color belly = kit[style.body];
  // Feeding reddens the belly: at swell 1 red moves 70 % of the way to 0.75 while green and blue
  // halve. A bee still grows with swell but keeps its colour.
  if (swell > 0 && kind != BugKind::bee) {
    belly = {belly.r + (0.75 - belly.r) * swell * 0.7, belly.g * (1 - swell * 0.5),
             belly.b * (1 - swell * 0.5), 1};
  }
  {
    // The shift and tilt hold for the abdomen with its marks and plasters; the thorax below is
    // drawn upright around the origin again.
    KitScope scope(kit);
    kit.translate(-style.length - 1, 4);
    kit.rotate(-12);
    kit.ellipse(0, 0, rx, ry);
    kit.paintRimmed(belly, rim, kRim, 3);
    if (kind == BugKind::bee) {
      kit.blob({{-17, 0}, {-24, 1}, {-17, 3}});
      kit.paint(kit["outline"], 0);
      for (double x : {-9.0, -1.0, 7.0}) {
        kit.roundedRect(x - 2.2, -ry, 4.4, ry * 2, 2);
        kit.flat(kit["beeStripe"]);
      }
      // The stripes run the full height and cover the edge, so the ellipse is laid again and
      // stroked to bring the outline back on top.
      kit.ellipse(0, 0, rx, ry);
      kit.stroke(kit.outline());
    } else if (kind == BugKind::tough) {
      for (double x : {-11.0, -3.5, 4.0, 11.0}) {
        // Half the ellipse's height at x, so the plate lines end just inside the edge: unswollen,
        // x = 11 gives 11.9 * sqrt(1 - 121 / 361), about 9.7. The max keeps the root from going
        // negative if x lies beyond rx.
        const double h = ry * std::sqrt(std::max(0.0, 1 - x * x / (rx * rx)));
        kit.curve({x, -h + 1}, {x + 3, -3}, {x + 3, 3}, {x, h - 1});
        kit.stroke(1.8);
      }
      for (double x : {-8.0, 0.0, 8.0}) {
        const double h = ry * std::sqrt(std::max(0.0, 1 - x * x / (rx * rx)));
        kit.polygon({{x - 3, -h + 1.5}, {x, -h - 4.5}, {x + 3, -h + 1.5}});
        kit.paint(kit[style.detail], 0);
      }
    } else if (kind == BugKind::malaria) {
      kit.circle(-6, -2, 2.4);
      kit.circle(3, 1.5, 1.8);
      kit.circle(-11, 2, 1.5);
      kit.flat(kit[style.detail]);
    } else {
      for (double x : {-7.0, 0.0, 7.0}) {
        kit.polyline({{x, -ry + 1.5}, {x, ry - 1.5}});
        kit.stroke(1.1, kit[style.detail]);
      }
    }
    // Damage adds up: 1 leaves no mark, 2 adds a crack and a plaster, 3 adds a second pair.
    // Heights are shares of ry, so the marks follow a swollen belly.
    if (damage >= 2) {
      kit.polyline({{-6, -ry + 1}, {-2, -ry * 0.3}, {-7, ry * 0.1}, {-3, ry * 0.6}});
      kit.stroke(2.2);
      plaster(kit, 6, -ry * 0.35, 28);
    }
    if (damage >= 3) {
      kit.polyline({{-rx * 0.75, -ry * 0.5}, {-rx * 0.55, 0}, {-rx * 0.8, ry * 0.45}});
      kit.stroke(2.2);
      plaster(kit, -rx * 0.35, ry * 0.45, -22);
    }
  }
  kit.ellipse(0, 0, style.thorax + 0.5, style.thorax);
  kit.paintRimmed(kit[style.body], rim, kRim, 3);
  if (kind == BugKind::tough) {
    kit.roundedRect(-8, -10, 16, 9, 4);
    kit.paint(kit[style.detail], 1.5);
    if (damage >= 3) plaster(kit, 1, 3, -35);
  }
  if (kind == BugKind::malaria && damage >= 2) plaster(kit, 0, 1, -30);
}

// Neck on the origin, facing right.
void drawHead(Kit& kit, BugKind kind, bool biting, bool withSucker) {
  const BugStyle style = styleOf(kind);
  // Drawn before the head so that the head's circle covers its root. Biting points it almost
  // straight down; otherwise it slants forward.
  if (withSucker && kind != BugKind::bee) {
    if (biting)
      kit.polyline({{10, 4}, {12, 20}});
    else
      kit.polyline({{12, 3}, {24, 13}});
    kit.stroke(2.4);
  }
  kit.circle(8, 0, 8);
  kit.paintRimmed(kit[style.body], kit[style.rim], kRim, 2.5);
  kit.ellipse(10, -1.5, 5, 5.5);
  kit.paint(kit[kind == BugKind::malaria ? "yellow" : "bugEye"], 1.5);
  if (kind == BugKind::bee) {
    kit.curve({6, -7}, {6, -13}, {10, -15}, {13, -14});
    kit.stroke(1.4);
  }
  if (kind == BugKind::malaria) {
    kit.curve({5, 4}, {7, 6}, {10, 6}, {12, 4});
    kit.stroke(1.2);
  }
}

void drawPupil(Kit& kit) {
  kit.circle(0, 0, 2);
  kit.flat(kit["pupil"]);
}

// Hip on the origin, hanging down.
void drawLeg(Kit& kit, double bend, double length) {
  // A larger bend pushes knee and foot apart: bend 0 puts them at x = -3 and 2, bend 1 at -5 and
  // 7. The foot stays `length` below the hip.
  const double knee = length * 0.45;
  kit.polyline({{0, 0}, {-3 - bend * 2, knee}, {2 + bend * 5, length}});
  kit.stroke(2.6 + kit.outline() * 0.2);
}

// Root on the origin, the wing swept back and up, turned by `angle` degrees.
void drawWing(Kit& kit, BugKind kind, bool near, double length, double angle) {
  KitScope scope(kit);
  kit.rotate(angle);
  const double width = kind == BugKind::bee ? length * 0.42 : length * 0.32;
  kit.blob({{0, 0},
            {-length * 0.5, -width * 0.9},
            {-length, -width * 0.5},
            {-length * 0.55, width * 0.05}});
  const Color wing = kit["wing"];
  // The far wing is darker, but gets the wing's own alpha back so both wings are equally
  // see-through.
  kit.paint(near ? wing : wing.darker(0.92).withAlpha(wing.a), 0);
  kit.polyline({{-2, -1}, {-length * 0.75, -width * 0.45}});
  kit.stroke(0.9);
}

void drawLegs(Kit& kit, double spread) {
  for (int i = 0; i < 3; ++i) {
    KitScope scope(kit);
    kit.translate(-4 + i * 4, 7);
    // Fans the legs out: with a spread of 8 they turn by 28, 12 and -4 degrees, with -10 by 10, -6
    // and -22.
    kit.rotate(20 - i * 16 + spread);
    drawLeg(kit, i == 0 ? 1 : 0, 22);
  }
}

}  // namespace

Picture bugBody(BugKind kind, int damage) {
  // The translate must match the point given before it, as the thorax is drawn around that point.
  // The lambda copies its arguments because it may run after this function has returned.
  return {74, 48, {46, 24}, [=](Kit& kit) {
            kit.translate(46, 24);
            drawBody(kit, kind, damage, 0);
          }};
}

Picture bugBodyLanded(BugKind kind, double swell) {
  // Larger than bugBody's picture to leave room for the swollen abdomen. Damage is fixed at 1, so
  // no cracks or plasters show.
  return {80, 58, {48, 29}, [=](Kit& kit) {
            kit.translate(48, 29);
            drawBody(kit, kind, 1, swell);
          }};
}

Picture bugHead(BugKind kind, bool biting, bool withSucker) {
  return {36, 36, {6, 14}, [=](Kit& kit) {
            kit.translate(6, 14);
            drawHead(kit, kind, biting, withSucker);
          }};
}

Picture bugSucker(BugKind) {
  return {8, 22, {4, 2}, [](Kit& kit) {
            kit.polyline({{4, 2}, {4, 20}});
            kit.stroke(2.4);
          }};
}

Picture bugPupil(BugKind) {
  return {8, 8, {4, 4}, [](Kit& kit) {
            kit.translate(4, 4);
            drawPupil(kit);
          }};
}

Picture bugLeg(BugKind, double bend, double length) {
  // Leaves 3 units above the hip and below the foot. The width suits a bend up to about 1, where
  // the foot reaches x = 16 of 18.
  return {18, length + 6, {9, 3}, [=](Kit& kit) {
            kit.translate(9, 3);
            drawLeg(kit, bend, length);
          }};
}

Picture bugWing(BugKind kind, bool near, double length) {
  // The wing sweeps left and up, so its root sits near the bottom right: length 30 gives a 36 by
  // 21 picture with the root at (32, 16).
  return {length + 6, length * 0.5 + 6, {length + 2, length * 0.5 + 1}, [=](Kit& kit) {
            kit.translate(length + 2, length * 0.5 + 1);
            drawWing(kit, kind, near, length, 0);
          }};
}

Picture bugWingsBlur(BugKind kind) {
  return {48, 34, {42, 30}, [kind](Kit& kit) {
            kit.translate(42, 30);
            // Three faint wings fanned around the root suggest the beat, and their overlaps look
            // denser; one clear wing goes on top.
            for (double angle : {-30.0, -5.0, 20.0}) {
              KitScope scope(kit);
              kit.rotate(angle);
              kit.blob({{0, 0}, {-20, -11}, {-38, -6}, {-20, 2}});
              kit.flat(kit["wing"].withAlpha(0.35));
            }
            drawWing(kit, kind, true, 36, 0);
          }};
}

Picture bugFlipbookFrame(BugKind kind, double wing, double bob, double swell, bool biting) {
  return {72, 64, {36, 34}, [=](Kit& kit) {
            // `wing` is the phase of one beat, so 0 and 1 give the same pose and a flipbook can
            // loop. The near wing swings from -50 to 30 degrees, the far one from -60 to 10.
            const double beat = std::sin(wing * 2 * std::numbers::pi);
            kit.translate(38, 34 - bob);
            drawWing(kit, kind, false, 30, -25 + beat * 35);
            drawLegs(kit, biting ? -10 : 8);
            drawBody(kit, kind, 1, swell);
            {
              // Undoes the shifts to the neck and pupil, so the near wing below is placed from the
              // thorax.
              KitScope head(kit);
              kit.translate(8, -3);
              drawHead(kit, kind, biting, true);
              kit.translate(11, -2);
              drawPupil(kit);
            }
            kit.translate(2, -6);
            drawWing(kit, kind, true, 32, -10 + beat * 40);
          }};
}

// Puffs of gas without an outline, each fading out to its rim, so the cloud keeps a soft edge
// when the timeline blows it up to several times its size.
Picture gasCloud() {
  constexpr double kWidth = 100, kHeight = 80;
  return {kWidth, kHeight, {kWidth / 2, kHeight / 2}, [](Kit& kit) {
            struct Puff {
              double x, y, r;
            };
            constexpr Puff kPuffs[] = {{30, 48, 22}, {50, 36, 26}, {72, 46, 22}, {38, 28, 18},
                                       {64, 26, 18}, {50, 56, 20}, {20, 38, 14}, {82, 34, 14}};
            cairo_t* cr = kit.cairo();
            const auto puff = [&](const Puff& p, Color color, double shift) {
              // The gradient starts in a small circle moved up and left by `shift`, which puts the
              // brightest spot off centre. The rim keeps the same colour at alpha 0, so no edge
              // shows.
              cairo_pattern_t* soft =
                  cairo_pattern_create_radial(p.x - shift, p.y - shift, p.r * 0.1, p.x, p.y, p.r);
              cairo_pattern_add_color_stop_rgba(soft, 0, color.r, color.g, color.b, color.a);
              cairo_pattern_add_color_stop_rgba(soft, 0.55, color.r, color.g, color.b,
                                                color.a * 0.8);
              cairo_pattern_add_color_stop_rgba(soft, 1, color.r, color.g, color.b, 0);
              cairo_set_source(cr, soft);
              cairo_arc(cr, p.x, p.y, p.r, 0, 2 * std::numbers::pi);
              cairo_fill(cr);
              // The context holds its own reference to the source; this drops ours, which would
              // otherwise leak for each puff.
              cairo_pattern_destroy(soft);
            };
            // All shade goes down before any light puff, so no puff's shade dulls a neighbour's
            // light. The puff (30, 48, 22) gets a light one at (26.7, 43.6) with radius 16.5.
            for (const Puff& p : kPuffs) puff(p, kit["cloudShade"].withAlpha(0.75), 0);
            for (const Puff& p : kPuffs)
              puff({p.x - p.r * 0.15, p.y - p.r * 0.2, p.r * 0.75}, kit["cloud"].withAlpha(0.8),
                   p.r * 0.2);
          }};
}

}  // namespace artgen
