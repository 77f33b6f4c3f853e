#include "ArtSplash.h"

#include "ArtLettering.h"

namespace artgen {
namespace {

void blurred(Kit& kit, double width, double height, const std::function<void(Kit&)>& draw) {
  cairo_t* cr = kit.cairo();
  for (int i = 0; i < 6; ++i) {
    KitScope scope(kit);
    const double spread = 1 + i * 0.025;
    kit.translate(width / 2, height / 2);
    kit.scale(spread, spread);
    kit.translate(-width / 2, -height / 2);
    // The copy goes into a group first and is faded as one image, so its overlapping fills and
    // strokes do not show through each other.
    cairo_push_group(cr);
    draw(kit);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.22);
  }
}

void backdrop(Kit& kit, double width, double height) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgb(sky, 0, 151 / 255.0, 204 / 255.0, 214 / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 1, 183 / 255.0, 233 / 255.0, 242 / 255.0);
  cairo_rectangle(kit.cairo(), 0, 0, width, height);
  cairo_set_source(kit.cairo(), sky);
  cairo_fill(kit.cairo());
  cairo_pattern_destroy(sky);
  // The grass hides the lower 38 percent, so the gradient's last stop at the full height is never
  // seen.
  cairo_rectangle(kit.cairo(), 0, height * 0.62, width, height * 0.38);
  kit.flat(kit["grass"]);
}

}  // namespace

Picture makerButton() {
  return centred(67, 66, [](Kit& kit) {
    kit.circle(33.5, 33, 30);
    kit.paint(kit["red"], 6);
    kit.circle(33.5, 33, 18);
    kit.paint(kit["white"], 3);
  });
}

Picture makerType(double height, bool isBlurred) {
  return centred(156, height, [=](Kit& kit) {
    auto type = [height, isBlurred](Kit& k) {
      drawLettering(k, "TAVORIN", 156, height, isBlurred ? 12 : 3,
                    {.fill = "white", .outline = 2, .shade = 2});
    };
    if (isBlurred)
      blurred(kit, 156, height, type);
    else
      type(kit);
  });
}

Picture makerLogoBlur() {
  return centred(234, 76, [](Kit& kit) {
    blurred(kit, 234, 76, [](Kit& k) {
      k.circle(40, 38, 30);
      k.paint(k["red"], 6);
      KitScope scope(k);
      k.translate(76, 12);
      drawLettering(k, "TAVORIN", 150, 52, 2, {.fill = "white", .outline = 2, .shade = 2});
    });
  });
}

// The card is cut to the screen's width when it is shown (scaled to cover a portrait screen, so
// only its middle 430 of 1024 units show on a tall one): the word and the creature stay inside
// that middle. The blink patch, a black box of 90 by 40 at (482, 274), covers the creature's
// eyes, so showing it closes them.
Picture coMakerCard() {
  return centred(1024, 768, [](Kit& kit) {
    cairo_t* cr = kit.cairo();
    cairo_pattern_t* glow = cairo_pattern_create_radial(512, 330, 40, 512, 384, 620);
    cairo_pattern_add_color_stop_rgb(glow, 0, 0.16, 0.36, 0.42);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.03, 0.06, 0.10);
    cairo_rectangle(cr, 0, 0, 1024, 768);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);

    // The head and each ear are filled on their own: one path of opposite windings would cut
    // the overlap of an ear and the head out of the silhouette.
    const Color black = kit["black"];
    kit.circle(482, 296, 104);
    kit.flat(black);
    for (const double side : {-1.0, 1.0}) {
      kit.polygon({{482 + side * 30, 214}, {482 + side * 78, 146}, {482 + side * 92, 250}});
      kit.flat(black);
    }
    for (const double x : {462.0, 502.0}) {
      kit.ellipse(x, 274, 14, 16);
      kit.flat(kit["yellow"]);
      kit.ellipse(x + 3, 277, 6, 8);
      kit.flat(black);
    }
    KitScope scope(kit);
    kit.translate(322, 420);
    drawLettering(kit, "QUARNEL", 380, 110, 6, {.fill = "orange", .outline = 8, .shade = 8});
  });
}

Picture publisherBackground(double width, double height) {
  return centred(width, height, [=](Kit& kit) { backdrop(kit, width, height); });
}

Picture publisherLogo() {
  return lettering("NESTWICK", 188, 43, {.fill = "green", .outline = 2.5, .shade = 3});
}

Picture tumbleKid() {
  return centred(127, 140, [](Kit& kit) {
    // The legs come first so that the shirt, which reaches down to 100, covers their tops at 92.
    kit.roundedRect(40, 92, 16, 40, 7);
    kit.roundedRect(70, 92, 16, 40, 7);
    kit.paint(kit["shorts"], 3);
    kit.blob({{34, 60}, {63, 50}, {92, 60}, {96, 100}, {30, 100}});
    kit.paint(kit["yellow"], 5);
    kit.circle(63, 34, 28);
    kit.paint(kit["skin"], 5);
    kit.blob({{36, 28}, {50, 6}, {80, 6}, {92, 26}, {64, 18}});
    kit.paint(kit["hair"], 2);
    for (double x : {53.0, 73.0}) {
      kit.circle(x, 34, 4);
      kit.flat(kit["outline"]);
    }
    kit.curve({52, 46}, {58, 54}, {68, 54}, {74, 46});
    kit.stroke(2.4);
  });
}

// The maker's mark is shown over the middle of this image, so the game's name keeps to the top
// fifth, clear of it.
Picture launchImage(double width, double height) {
  return centred(width, height, [=](Kit& kit) {
    backdrop(kit, width, height);
    KitScope scope(kit);
    // Starting at 8 percent and taking 84 percent of the width leaves equal side margins.
    kit.translate(width * 0.08, height * 0.1);
    drawLettering(kit, "ZUMBREL", width * 0.84, height * 0.2, 2,
                  {.fill = "yellow", .outline = width / 80, .shade = width / 64});
  });
}

}  // namespace artgen
