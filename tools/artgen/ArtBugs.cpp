#include "ArtBugs.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

struct BugStyle {
  const char* body;
  const char* detail;
  double slim;  ///< abdomen height factor
};

BugStyle styleOf(BugKind kind) {
  switch (kind) {
    case BugKind::tough:
      return {"tough", "toughPlate", 1.1};
    case BugKind::malaria:
      return {"malaria", "malariaSpot", 1.0};
    case BugKind::mosquito:
      return {"mosquito", "mosquitoBelly", 0.7};
    case BugKind::bee:
      return {"bee", "beeStripe", 1.15};
  }
  return {"mosquito", "mosquitoBelly", 1};
}

// Thorax centred on the origin, abdomen trailing to the left.
void drawBody(Kit& kit, BugKind kind, int damage, double swell) {
  const BugStyle style = styleOf(kind);
  const double ry = 8.5 * style.slim * (1 + swell * 0.55);
  Color belly = kit[style.body];
  if (swell > 0 && kind != BugKind::bee) {
    belly = {belly.r + (0.75 - belly.r) * swell * 0.7, belly.g * (1 - swell * 0.5),
             belly.b * (1 - swell * 0.5), 1};
  }
  {
    KitScope scope(kit);
    kit.translate(-16, 4);
    kit.rotate(-12);
    kit.ellipse(0, 0, 16, ry);
    kit.paint(belly, 3);
    if (kind == BugKind::bee) {
      kit.blob({{-17, 0}, {-24, 1}, {-17, 3}});
      kit.paint(kit["outline"], 0);
      for (double x : {-9.0, -1.0, 7.0}) {
        kit.roundedRect(x - 2.2, -ry, 4.4, ry * 2, 2);
        kit.flat(kit["beeStripe"]);
      }
      kit.ellipse(0, 0, 16, ry);
      kit.stroke(kit.outline());
    } else if (kind == BugKind::tough) {
      for (double x : {-8.0, -1.0, 6.0}) {
        kit.curve({x, -ry + 1}, {x + 3, -3}, {x + 3, 3}, {x, ry - 1});
        kit.stroke(1.6);
      }
      for (double x : {-6.0, 2.0}) {
        kit.polygon({{x - 2.5, -ry + 1}, {x, -ry - 4}, {x + 2.5, -ry + 1}});
        kit.paint(kit[style.detail], 0);
      }
    } else if (kind == BugKind::malaria) {
      kit.circle(-6, -2, 2.6);
      kit.circle(3, 2, 2);
      kit.circle(-10, 3, 1.6);
      kit.flat(kit[style.detail]);
    } else {
      for (double x : {-7.0, 0.0, 7.0}) {
        kit.polyline({{x, -ry + 1.5}, {x, ry - 1.5}});
        kit.stroke(1.1, kit[style.detail]);
      }
    }
    if (damage >= 2) {
      kit.polyline({{-4, -ry + 1}, {-1, -2}, {-5, 1}, {-2, 5}});
      kit.stroke(1.3);
    }
    if (damage >= 3) {
      kit.polyline({{6, -ry + 2}, {9, -1}, {6, 3}});
      kit.stroke(1.3);
      kit.roundedRect(-14, -3, 8, 5, 1.5);
      kit.paint(kit["paper"], 0);
    }
  }
  kit.ellipse(0, 0, 10, 9);
  kit.paint(kit[style.body], 3);
  if (kind == BugKind::tough) {
    kit.roundedRect(-7, -8, 14, 8, 4);
    kit.paint(kit[style.detail], 1.5);
  }
  if (kind == BugKind::malaria && damage >= 2) {
    kit.circle(2, 2, 3);
    kit.flat(kit["malariaSpot"].darker(0.7));
  }
}

// Neck on the origin, facing right.
void drawHead(Kit& kit, BugKind kind, bool biting, bool withSucker) {
  const BugStyle style = styleOf(kind);
  if (withSucker && kind != BugKind::bee) {
    if (biting)
      kit.polyline({{10, 4}, {12, 20}});
    else
      kit.polyline({{12, 3}, {24, 13}});
    kit.stroke(2.4);
  }
  kit.circle(8, 0, 8);
  kit.paint(kit[style.body], 2.5);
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
  kit.paint(near ? wing : wing.darker(0.92).withAlpha(wing.a), 0);
  kit.polyline({{-2, -1}, {-length * 0.75, -width * 0.45}});
  kit.stroke(0.9);
}

void drawLegs(Kit& kit, double spread) {
  for (int i = 0; i < 3; ++i) {
    KitScope scope(kit);
    kit.translate(-4 + i * 4, 7);
    kit.rotate(20 - i * 16 + spread);
    drawLeg(kit, i == 0 ? 1 : 0, 22);
  }
}

}  // namespace

Picture bugBody(BugKind kind, int damage) {
  return {60, 38, {38, 18}, [=](Kit& kit) {
            kit.translate(38, 18);
            drawBody(kit, kind, damage, 0);
          }};
}

Picture bugBodyLanded(BugKind kind, double swell) {
  return {62, 44, {38, 20}, [=](Kit& kit) {
            kit.translate(38, 20);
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
  return {18, length + 6, {9, 3}, [=](Kit& kit) {
            kit.translate(9, 3);
            drawLeg(kit, bend, length);
          }};
}

Picture bugWing(BugKind kind, bool near, double length) {
  return {length + 6, length * 0.5 + 6, {length + 2, length * 0.5 + 1}, [=](Kit& kit) {
            kit.translate(length + 2, length * 0.5 + 1);
            drawWing(kit, kind, near, length, 0);
          }};
}

Picture bugWingsBlur(BugKind kind) {
  return {48, 34, {42, 30}, [kind](Kit& kit) {
            kit.translate(42, 30);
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
            const double beat = std::sin(wing * 2 * std::numbers::pi);
            kit.translate(38, 34 - bob);
            drawWing(kit, kind, false, 30, -25 + beat * 35);
            drawLegs(kit, biting ? -10 : 8);
            drawBody(kit, kind, 1, swell);
            {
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

Picture gasCloud() {
  return {76, 60, {38, 30}, [](Kit& kit) {
            kit.blob({{6, 38},
                      {10, 20},
                      {24, 10},
                      {40, 6},
                      {58, 12},
                      {70, 26},
                      {68, 44},
                      {50, 54},
                      {28, 54},
                      {12, 50}});
            kit.paint(kit["cloud"].withAlpha(0.9), 6);
            kit.circle(26, 26, 7);
            kit.circle(46, 22, 5);
            kit.flat(kit["cloudShade"].withAlpha(0.6));
          }};
}

}  // namespace artgen
