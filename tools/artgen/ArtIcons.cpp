#include "ArtIcons.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "ArtLettering.h"
#include "ArtMan.h"

namespace artgen {
namespace {

// All measures scale with r, the radius of the ball. The spark at the end of the fuse reaches
// about 2.03 r above (cx, cy), so a centre needs far more room above it than below.
void bomb(Kit& kit, double cx, double cy, double r) {
  kit.roundedRect(cx - r * 0.3, cy - r * 1.25, r * 0.6, r * 0.4, 2);
  kit.paint(kit["metalDark"], 1);
  kit.curve({cx, cy - r * 1.25}, {cx + r * 0.2, cy - r * 1.7}, {cx + r * 0.6, cy - r * 1.5},
            {cx + r * 0.7, cy - r * 1.8});
  kit.stroke(kit.outline() * 0.8);
  kit.circle(cx + r * 0.72, cy - r * 1.85, r * 0.18);
  kit.paint(kit["orange"], 0);
  // The ball comes after the cap and fuse so that it covers the bottom of the cap.
  kit.circle(cx, cy, r);
  kit.paint(kit["bomb"], r * 0.2);
  kit.circle(cx - r * 0.35, cy - r * 0.35, r * 0.18);
  kit.flat(kit["white"].withAlpha(0.7));
  // a little bug with a cross for eyes: what the bomb is for
  kit.ellipse(cx + r * 0.05, cy + r * 0.2, r * 0.35, r * 0.22);
  kit.paint(kit["yellow"], 0);
}

void medkit(Kit& kit, double x, double y, double w, double h) {
  // The handle is 0.2 h tall but the box starts at 0.14 h, so the box hides the handle's lower
  // edge and the two look joined.
  kit.roundedRect(x + w * 0.35, y, w * 0.3, h * 0.2, 3);
  kit.stroke(kit.outline() * 1.4);
  kit.roundedRect(x, y + h * 0.14, w, h * 0.86, w * 0.14);
  kit.paint(kit["medkit"], h * 0.08);
  // arm and thick are half measures taken from the height alone, so the cross keeps its shape on a
  // wide box. With h = 50 it is 26 across with bars 12 thick.
  const double cx = x + w / 2, cy = y + h * 0.57, arm = h * 0.26, thick = h * 0.12;
  kit.polygon({{cx - thick, cy - arm},
               {cx + thick, cy - arm},
               {cx + thick, cy - thick},
               {cx + arm, cy - thick},
               {cx + arm, cy + thick},
               {cx + thick, cy + thick},
               {cx + thick, cy + arm},
               {cx - thick, cy + arm},
               {cx - thick, cy + thick},
               {cx - arm, cy + thick},
               {cx - arm, cy - thick},
               {cx - thick, cy - thick}});
  kit.paint(kit["medkitCross"], 0);
}

// A red pill with white lettering centred at (x, y), big enough to read at 1x.
void labelBadge(Kit& kit, double x, double y, const std::string& label, double width,
                double height) {
  kit.roundedRect(x - width / 2, y - height / 2, width, height, height / 2);
  kit.paint(kit["red"], 2);
  KitScope scope(kit);
  // The lettering box is inset by 3 at the sides and 1 above and below: a badge of 34 by 24 leaves
  // 28 by 22 for the text.
  kit.translate(x - width / 2 + 3, y - height / 2 + 1);
  drawLettering(kit, label, width - 6, height - 2, 0,
                {.fill = "white", .outline = 1.4, .shade = 0});
}

void countBadge(Kit& kit, double x, double y, int count) {
  labelBadge(kit, x, y, "x" + std::to_string(count), 34, 24);
}

}  // namespace

Picture hintArrow() {
  return centred(58, 97, [](Kit& kit) {
    kit.setOutline(3);
    kit.polygon({{18, 4}, {40, 4}, {40, 56}, {54, 56}, {29, 93}, {4, 56}, {18, 56}});
    kit.paint(kit["yellow"], 5);
  });
}

Picture bugBombIcon(double width, double height, int count, double clearLeft) {
  return centred(width, height, [=](Kit& kit) {
    // clearLeft reserves a strip at the left, and a single bomb is centred in what remains. At 100
    // by 80 with clearLeft 20, r is 27.2 and the centre (60, 48), below the middle because the
    // fuse rises above the ball.
    const double drawn = width - clearLeft;
    const double r = std::min(drawn, height) * (count > 1 ? 0.3 : 0.34);
    // The smaller second bomb is drawn first so that it stands behind. With more than one, the
    // positions are fractions of the full width, and clearLeft affects only the radius.
    if (count > 1) bomb(kit, width * 0.34, height * 0.66, r * 0.8);
    bomb(kit, count > 1 ? width * 0.6 : clearLeft + drawn / 2, height * (count > 1 ? 0.64 : 0.6),
         r);
    // The badge sits at the lower right, clear of the fuses.
    if (count > 1) countBadge(kit, width - 19, height - 14, count);
  });
}

Picture medkitIcon(double width, double height, int count) {
  return centred(width, height, [=](Kit& kit) {
    // The rear kit goes first, against the left side; the front one then overlaps it.
    if (count > 1) medkit(kit, 3, height * 0.3, width * 0.55, height * 0.55);
    // The front kit ends 3 units from the right edge in both cases. At a width of 100, a single
    // kit runs from 3 to 97, and the front one of several from 35 to 97.
    const double w = count > 1 ? width * 0.62 : width - 6;
    medkit(kit, width - w - 3, height * (count > 1 ? 0.22 : 0.08), w,
           height * (count > 1 ? 0.72 : 0.86));
    if (count > 1) countBadge(kit, 18, 13, count);
  });
}

Picture boostIcon(double width, double height) {
  // The can's Picture is a temporary whose callback runs at once on this kit, so nothing of it
  // needs to be kept.
  return centred(width, height, [=](Kit& kit) { drinkCan(CanKind::boost, height - 8).draw(kit); });
}

Picture buyButton() {
  return centred(72, 34, [](Kit& kit) {
    kit.roundedRect(2, 2, 68, 29, 12);
    kit.paint(kit["green"], 4);
    KitScope scope(kit);
    kit.translate(6, 3);
    drawLettering(kit, "BUY", 60, 26, 1, {.fill = "white", .outline = 1.5, .shade = 1.5});
  });
}

Picture coin(double size) {
  return centred(size, size, [size](Kit& kit) {
    const double r = size / 2 - 1.5;
    // The outline grows with the coin but stops at 1.4 on small ones, which would otherwise get
    // too faint a line; size / 14 takes over above 19.6. A coin of 40 gets about 2.9.
    kit.setOutline(std::max(1.4, size / 14));
    kit.circle(size / 2, size / 2, r);
    kit.paint(kit["coin"], size / 10);
    kit.circle(size / 2, size / 2, r * 0.62);
    kit.stroke(kit.outline() * 0.6, kit["coin"].darker(0.75));
    kit.roundedRect(size / 2 - r * 0.12, size / 2 - r * 0.4, r * 0.24, r * 0.8, 1);
    kit.flat(kit["coin"].darker(0.7));
  });
}

// A monitor with its two paddles on top. The revive offer shows its countdown on the dark
// screen: the screen's middle lies 48 units below the picture's top, and it is tall enough
// for a digit of 62 points.
Picture defibrillator() {
  return centred(70, 76, [](Kit& kit) {
    for (double x : {16.0, 54.0}) {
      // The cables and paddles come before the case, whose top edge at y = 20 then covers the
      // lower ends of the cables.
      kit.curve({x, 20}, {x, 9}, {35, 7}, {35, 14});
      kit.stroke(2.5);
      kit.roundedRect(x - 8, 3, 16, 10, 3);
      kit.paint(kit["metal"], 1.5);
    }
    kit.roundedRect(3, 20, 64, 53, 8);
    kit.paint(kit["orange"], 4);
    // The screen starts at 26 and is 44 tall, which puts its middle at 26 + 22 = 48. Moving it
    // also moves where the countdown has to go.
    kit.roundedRect(13, 26, 44, 44, 5);
    kit.paint(kit["black"], 0);
    // The trace is mostly transparent so that a digit shown over it stays readable.
    kit.polyline({{15, 52}, {26, 52}, {30, 44}, {35, 60}, {39, 48}, {42, 52}, {55, 52}});
    kit.stroke(1.5, kit["green"].withAlpha(0.45));
  });
}

// Slim enough that the store's up arrow, 20 units in from the left, ends where its tabs begin.
Picture panelArrow(bool up) {
  return centred(34, 44, [up](Kit& kit) {
    KitScope scope(kit);
    if (!up) {
      // Moving to the far corner and turning by 180 degrees maps (x, y) to (34 - x, 44 - y), so
      // the arrow turns about its centre and stays in the box: the tip goes from (17, 3) to (17,
      // 41).
      kit.translate(34, 44);
      kit.rotate(180);
    }
    kit.polygon({{17, 3}, {31, 21}, {23, 21}, {23, 41}, {11, 41}, {11, 21}, {3, 21}});
    kit.paint(kit["ui"], 4);
  });
}

Picture multiplierIcon(const std::string& label) {
  return centred(62, 62, [label](Kit& kit) {
    coin(40).draw(kit);
    // The second coin is drawn 20 units down and right, over the first. The opposite move
    // afterwards is needed because the badge is placed in the picture's own coordinates.
    kit.translate(20, 20);
    coin(40).draw(kit);
    kit.translate(-20, -20);
    labelBadge(kit, 20, 46, label, 36, 26);
  });
}

Picture leaderboardIcon(bool trophy) {
  // Drawn on a 52-unit grid and shrunk to 40: the title centres the icon 180 units from the
  // left edge, and the menu's longest word, MORE GAMES, ends about 158 units in.
  constexpr double size = 40, grid = 52;
  return centred(size, size, [trophy](Kit& kit) {
    // From here on coordinates are grid units, and line widths set in them shrink as well: the
    // disc of radius 24 comes out at about 18.5.
    kit.scale(size / grid, size / grid);
    kit.circle(26, 26, 24);
    kit.paint(kit[trophy ? "blue" : "green"], 5);
    if (trophy) {
      kit.blob({{16, 14}, {36, 14}, {34, 28}, {26, 32}, {18, 28}});
      kit.paint(kit["yellow"], 2);
      kit.roundedRect(20, 36, 12, 5, 1);
      kit.paint(kit["yellow"], 0);
      kit.polyline({{26, 32}, {26, 36}});
      kit.stroke(3);
    } else {
      for (int i = 0; i < 3; ++i) {
        // The bars are 10, 16 and 22 high. Subtracting h from 38 gives them a common base line and
        // lets them rise to the right.
        const double h = 10 + i * 6;
        kit.roundedRect(13 + i * 9, 38 - h, 7, h, 1.5);
        kit.paint(kit["white"], 0);
      }
    }
  });
}

namespace {

// The health meter's frame, in content units: the game scales the frame to 209 wide and draws the
// bar, masked to the window, beneath it.
struct MeterShape {
  double width = 209, height = 22, corner = 8;
  double border = 4, windowCorner = 5;
};
constexpr MeterShape kMeter{};
// Pure white: a mask covers by its light, and the palette's warm white would let the lawn show
// faintly through the bar.
constexpr Color kFullCover{.r = 1, .g = 1, .b = 1, .a = 1};

void meterWindow(Kit& kit) {
  kit.roundedRect(kMeter.border, kMeter.border, kMeter.width - 2 * kMeter.border,
                  kMeter.height - 2 * kMeter.border, kMeter.windowCorner);
}

}  // namespace

Picture healthBar() {
  return centred(kMeter.width, kMeter.height, [](Kit& kit) {
    cairo_t* cr = kit.cairo();
    kit.setOutline(1.4);
    {
      KitScope scope(kit);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      kit.roundedRect(1.4, 1.4, kMeter.width - 2.8, kMeter.height - 2.8, kMeter.corner);
      meterWindow(kit);
      kit.paint(kit["ui"], 1);
    }
    // A gloss over the top of the window, so the bar beneath reads as a glass tube.
    kit.roundedRect(kMeter.border + 4, kMeter.border + 1.6, kMeter.width - 2 * kMeter.border - 8, 3,
                    1.5);
    kit.flat(kit["white"].withAlpha(0.4));
  });
}

Picture healthBarMask() {
  // A plain white rectangle, so the engine masks by clipping with no layer. Its edges run under
  // the outline of the frame's window, a quarter unit in from the outline's middle, and its
  // corners lie well inside the frame's rounded border: wherever the rectangle shows more or less
  // of the bar than the window's own shape would, the frame is opaque over it. Mask pixels are
  // half a content unit: the game draws the mask at half scale.
  const double inset = kMeter.border + 0.25;
  const double width = kMeter.width - 2 * inset;
  const double height = kMeter.height - 2 * inset;
  return {width * 2, height * 2, {width, height}, [width, height](Kit& kit) {
            cairo_rectangle(kit.cairo(), 0, 0, width * 2, height * 2);
            kit.flat(kFullCover);
          }};
}

Picture helpIcon() {
  return centred(52, 52, [](Kit& kit) {
    kit.circle(26, 26, 23);
    kit.paint(kit["orange"], 4);
    KitScope scope(kit);
    kit.translate(12, 10);
    drawLettering(kit, "?", 28, 32, 0, {.fill = "white", .outline = 2, .shade = 2});
  });
}

Picture pauseButton() {
  return centred(38, 38, [](Kit& kit) {
    // The panel takes a slightly transparent fill, while the two bars are solid and so stay
    // distinct over a busy scene.
    kit.roundedRect(2, 2, 34, 34, 9);
    kit.paint(kit["ui"].withAlpha(0.9), 3);
    for (double x : {12.0, 22.0}) {
      kit.roundedRect(x, 10, 5, 18, 2);
      kit.paint(kit["outline"], 0);
    }
  });
}

Picture shirtIcon() {
  return centred(62, 56, [](Kit& kit) {
    kit.polygon({{18, 6},
                 {24, 4},
                 {31, 10},
                 {38, 4},
                 {44, 6},
                 {58, 16},
                 {52, 26},
                 {46, 22},
                 {46, 52},
                 {16, 52},
                 {16, 22},
                 {10, 26},
                 {4, 16}});
    kit.paint(kit["shirtTee"], 4);
  });
}

// Yellow, so the black count reads on it and it stands out where it overlaps the red health bar.
Picture numberBadge() {
  return centred(28, 22, [](Kit& kit) {
    kit.setOutline(1.6);
    kit.roundedRect(2, 2, 24, 18, 8);
    kit.paint(kit["yellow"], 2);
  });
}

Picture bestSign() {
  return centred(77, 93, [](Kit& kit) {
    // The post starts at y = 40 and the board reaches down to 50, so the board, drawn second,
    // hides the top of the post.
    kit.roundedRect(34, 40, 9, 52, 2);
    kit.paint(kit["woodDark"], 2);
    kit.roundedRect(4, 4, 69, 46, 6);
    kit.paint(kit["wood"], 4);
    KitScope scope(kit);
    kit.translate(10, 8);
    drawLettering(kit, "BEST", 57, 20, 0, {.fill = "yellow", .outline = 1.5, .shade = 1.5});
  });
}

// A wet splash in a bright juice red, lighter than any bug and far from the yard's greens and
// creams: a lobed body, drips running down from it and flung drops, all under one thin dark
// outline (every shape is stroked first and filled after, so the outline runs round their
// union), and a lighter wet sheen with glints on top. Each variant turns and spaces its lobes,
// drips and drops its own way.
Picture splat(int variant) {
  return centred(41, 39, [variant](Kit& kit) {
    const double cx = 20.5, cy = 17;
    const double turn = variant * 0.9;
    std::vector<Point> body;
    const int lobes = 8 + variant;
    for (int i = 0; i < lobes * 2; ++i) {
      const double angle = i * std::numbers::pi / lobes + turn;
      const double r = i % 2 ? 8.5 : 12.5 - (i * variant % 3);
      body.push_back({cx + r * std::cos(angle), cy + r * 0.9 * std::sin(angle)});
    }
    struct Drip {
      double x, length;
    };
    const Drip drips[] = {{cx - 6 + variant, 11 + variant * 2.0},
                          {cx + 5 - variant, 8.0 + variant}};
    std::vector<std::pair<Point, double>> drops;
    for (int i = 0; i < 5; ++i) {
      const double angle = turn * 1.7 + i * 1.23 + 0.4;
      const double r = 14.5 + (i + variant) % 3;
      drops.push_back({{cx + r * std::cos(angle), cy + r * 0.85 * std::sin(angle)},
                       1.2 + ((i + variant) % 3) * 0.45});
    }
    const auto shapes = [&](const std::function<void()>& finish) {
      kit.blob(body);
      finish();
      for (const Drip& drip : drips) {
        kit.roundedRect(drip.x - 1.6, cy, 3.2, drip.length, 1.6);
        finish();
        kit.circle(drip.x, cy + drip.length, 2.3);
        finish();
      }
      for (const auto& [at, r] : drops) {
        kit.circle(at.x, at.y, r);
        finish();
      }
    };
    shapes([&] { kit.stroke(2.2, kit["splatOutline"]); });
    shapes([&] { kit.flat(kit["splat"]); });
    kit.ellipse(cx - 3, cy - 3.5, 4.5, 3);
    kit.flat(kit["splatLight"]);
    kit.ellipse(cx - 4.5, cy - 4.5, 2.6, 1.6);
    kit.flat(kit["white"].withAlpha(0.9));
    kit.circle(cx + 3, cy - 5.5, 1);
    kit.flat(kit["white"].withAlpha(0.9));
    for (const Drip& drip : drips) {
      kit.circle(drip.x - 0.7, cy + drip.length - 0.8, 0.7);
      kit.flat(kit["white"].withAlpha(0.8));
    }
  });
}

Picture dirtArrow() {
  return centred(172, 91, [](Kit& kit) {
    kit.blob({{6, 50}, {18, 36}, {100, 32}, {104, 8}, {166, 46}, {104, 84}, {100, 62}, {18, 64}});
    kit.paint(kit["dirt"], 6);
    KitScope scope(kit);
    kit.translate(22, 34);
    drawLettering(kit, "PLAY", 86, 30, 0, {.fill = "yellow", .outline = 2, .shade = 2});
  });
}

Picture noCircle() {
  return centred(60, 60, [](Kit& kit) {
    // The ring and the bar are each stroked twice along the same path, 10 wide and then 6 wide in
    // red, which leaves a rim of 2 on either side. The wide stroke has to come first or it would
    // cover the red.
    kit.circle(30, 30, 24);
    kit.stroke(10);
    kit.circle(30, 30, 24);
    kit.stroke(6, kit["red"]);
    kit.polyline({{14, 14}, {46, 46}});
    kit.stroke(10);
    kit.polyline({{14, 14}, {46, 46}});
    kit.stroke(6, kit["red"]);
  });
}

Picture buttonBack() {
  return centred(61, 40, [](Kit& kit) {
    kit.roundedRect(2, 2, 57, 36, 12);
    kit.paint(kit["buttonTop"], 5);
  });
}

Picture labelButton(const std::string& label, double width, double height) {
  return centred(width, height, [=](Kit& kit) {
    kit.roundedRect(2, 2, width - 4, height - 4, height * 0.3);
    kit.paint(kit["buttonTop"], 4);
    KitScope scope(kit);
    kit.translate(6, 5);
    // The text box starts at (6, 5) and gives up 12 in width and 10 in height, so the margins are
    // equal on opposite sides. Both sizes must exceed those amounts to leave room for the label.
    drawLettering(kit, label, width - 12, height - 10, 0,
                  {.fill = "white", .outline = 1.5, .shade = 1.5});
  });
}

Picture star() {
  return centred(45, 46, [](Kit& kit) {
    std::vector<Point> shape;
    for (int i = 0; i < 10; ++i) {
      // Starting at minus a quarter turn puts the first tip straight up, at (22.5, 3.5). Steps of
      // 36 degrees then alternate between tips at 20.5 and notches at 9, which makes five points.
      const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
      const double r = i % 2 ? 9.0 : 20.5;
      shape.push_back({22.5 + r * std::cos(angle), 24 + r * std::sin(angle)});
    }
    kit.polygon(shape);
    kit.paint(kit["yellow"], 4);
  });
}

Picture maskImage(double width, double height, double corner) {
  return centred(width, height, [=](Kit& kit) {
    // The black covers the whole picture first, so the corners outside the rounded window are dark
    // too. The white part is inset by 4 on each side: a mask of 100 by 60 has a light area of 92
    // by 52.
    cairo_rectangle(kit.cairo(), 0, 0, width, height);
    kit.flat(kit["black"]);
    kit.roundedRect(4, 4, width - 8, height - 8, corner);
    kit.flat(kit["white"]);
  });
}

// A band 340 units wide, wider than a portrait screen, whose edges wave gently: its ends are
// joints, so only the waves are outlined.
void band(Kit& kit, double height, Color fill, double wave) {
  constexpr double width = 340;
  std::vector<Point> top, bottom;
  constexpr int steps = 68;
  for (int i = -1; i <= steps + 1; ++i) {
    const double x = i * width / steps, t = i * 17.0 / steps;
    top.push_back({x, 3 + wave * (1 + std::sin(t * 1.3))});
    bottom.push_back({width - x, height - 3 - wave * (1 + std::cos(t * 1.1))});
  }
  std::vector<Point> outline = top;
  outline.insert(outline.end(), bottom.begin(), bottom.end());
  kit.polygon(outline);
  kit.shadeFill(fill, 3);
  kit.polyline(top);
  kit.stroke(kit.outline());
  kit.polyline(bottom);
  kit.stroke(kit.outline());
}

Picture titleRibbon() {
  return centred(340, 64, [](Kit& kit) { band(kit, 64, kit["ribbon"], 1.5); });
}

Picture labelBand() {
  return centred(340, 58, [](Kit& kit) {
    kit.setOutline(1.8);
    band(kit, 58, kit["paper"], 1.5);
  });
}

// Layers of a faint dark green, each a little smaller than the last, make a flat shade in the
// middle that fades out over its last 18 units. It ends above the words and below the house
// that stands behind them.
Picture lawnShade() {
  return {170, 150, {0, 150}, [](Kit& kit) {
            constexpr int layers = 7;
            for (int i = 0; i < layers; ++i) {
              const double in = i * 3.0;
              kit.roundedRect(-60, in, 230 - in, 200, 70 - in);
              kit.flat(kit["lawnShade"].withAlpha(0.08));
            }
          }};
}

}  // namespace artgen
