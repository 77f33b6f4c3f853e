/*
 * Draws the scenery round the lawn: trees, fence, grass, houses, a car and scattered junk, plus
 * the dirt and grass bands of the store. Each function returns a picture made of a size and a
 * drawing callback, so the shapes are laid down when the picture is drawn, not when the function
 * is called. Inside a callback a shape call adds to the current path and the paint, flat or stroke
 * after it uses that path up. Later shapes cover earlier ones, so the order of statements is the
 * depth order. Pieces that repeat side by side depend on their spacing dividing the width exactly.
 */
#include "ArtYard.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

Picture tree() {
  return centred(120, 112, [](Kit& kit) {
    kit.roundedRect(52, 60, 16, 50, 5);
    kit.paint(kit["bark"], 4);
    // The crown comes after the trunk so that it hides the trunk's upper end, which starts at y 60
    // while the crown reaches down to about 80.
    kit.blob({{8, 62},
              {14, 30},
              {38, 10},
              {64, 4},
              {92, 14},
              {112, 38},
              {110, 68},
              {86, 82},
              {60, 78},
              {32, 84}});
    kit.paint(kit["leaf"], 8);
    kit.blob({{30, 34}, {46, 22}, {60, 30}, {46, 42}});
    kit.flat(kit["leafLight"]);
  });
}

// A tree far off: paler than the near trees and out of focus, drawn as copies spread round a
// ring and laid over each other faintly.
Picture blurryTree() {
  return centred(46, 55, [](Kit& kit) {
    cairo_t* cr = kit.cairo();
    const auto tree = [&kit] {
      kit.roundedRect(20, 34, 6, 17, 2);
      kit.flat(kit["bark"].withAlpha(0.7));
      kit.blob({{5, 30}, {10, 11}, {24, 4}, {37, 11}, {42, 30}, {30, 39}, {14, 39}});
      kit.flat(kit["leafLight"]);
      kit.blob({{12, 22}, {18, 13}, {26, 12}, {22, 22}});
      kit.flat(kit["sky"].withAlpha(0.5));
    };
    // The outer group gathers the copies first, so the last fade to 0.75 applies once to the
    // blended tree and not to each copy.
    cairo_push_group(cr);
    constexpr int kCopies = 8;
    for (int i = 0; i <= kCopies; ++i) {
      KitScope scope(kit);
      // The last pass, i equal to kCopies, skips the shift and lays one copy in the middle of the
      // ring, nine in all.
      if (i < kCopies) {
        const double angle = i * 2 * std::numbers::pi / kCopies;
        kit.translate(1.6 * std::cos(angle), 1.6 * std::sin(angle));
      }
      // A group for each copy lets crown cover trunk at full strength before the copy is made
      // faint; fading shape by shape would show the trunk through the leaves.
      cairo_push_group(cr);
      tree();
      cairo_pop_group_to_source(cr);
      // Nine copies at 1.6 / 9, about 0.18 each, build up to 1 - 0.82^9, about 0.83, where opaque
      // parts of all of them overlap. The edges, reached by fewer copies, stay fainter, and that
      // makes the blur.
      cairo_paint_with_alpha(cr, 1.0 / (kCopies + 1) * 1.6);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.75);
  });
}

// The fence's rails run through both ends of the piece and its posts keep one spacing across
// the join, so the pieces tile without a seam.
Picture fence() {
  return centred(234, 69, [](Kit& kit) {
    for (double y : {18.0, 46.0}) {
      // The rails start 6 units before the piece and end 6 after it, which keeps their rounded,
      // outlined ends out of the picture.
      kit.roundedRect(-6, y, 246, 8, 2);
      kit.paint(kit["woodDark"], 2);
    }
    // Nine posts 26 apart make exactly the width of 234. The last post ends at 231 and the next
    // piece's first starts at 237, the same gap of 6 as between neighbours. Change count, spacing
    // and width together.
    for (int i = 0; i < 9; ++i) {
      const double x = 3 + i * 26.0;
      kit.polygon({{x, 12}, {x + 10, 3}, {x + 20, 12}, {x + 20, 67}, {x, 67}});
      kit.paint(kit["fence"], 3);
    }
  });
}

// The grass runs on past both ends and the bottom of its piece, so its outline is only along
// the blades and the pieces tile without a seam.
Picture grassStrip() {
  return centred(466, 40, [](Kit& kit) {
    // The number of steps must be even: points 0 and 58 are then both low ones at y 14, so the
    // zigzag carries on across the join.
    const double blade = 466.0 / 58;
    std::vector<Point> edge{{466 + blade, 48}, {-blade, 48}};
    // One extra point on either side, -1 and 59, puts the polygon's upright sides a blade outside
    // the piece. For i = -1 the remainder is -1, which still counts as odd.
    for (int i = -1; i <= 59; ++i) edge.push_back({i * blade, i % 2 ? 6.0 : 14.0});
    kit.polygon(edge);
    kit.paint(kit["grass"], 3);
  });
}

// The tuft stands on the ground at its bottom edge; the smallest take the thinnest outline.
Picture tuft(double width, double height, int blades) {
  return centred(width, height, [=](Kit& kit) {
    const double outline = std::min(1.6, height / 8);
    // Half the outline's width plus half a unit, so the outline of tips and sides stays within the
    // frame.
    const double in = outline / 2 + 0.5;
    kit.setOutline(outline);
    // The base lies 2 units below the frame, which keeps its outline from showing as a line on the
    // ground.
    std::vector<Point> shape{{width - in, height + 2}, {in, height + 2}};
    for (int i = 0; i < blades; ++i) {
      const double room = (width - 2 * in) / blades;
      const double x = in + room * (i + 0.5);
      shape.push_back({x - room * 0.45, height * 0.6});
      // Tips lean left and right in turn, by a tenth of the height but at most 0.3 of the blade's
      // room, so a tip stays in its own slot. At 20 by 16 with 3 blades, the room is 5.8 and the
      // lean is 1.6.
      shape.push_back({x + (i % 2 ? 1 : -1) * std::min(2 * height / 20, room * 0.3), in});
      shape.push_back({x + room * 0.45, height * 0.6});
    }
    kit.polygon(shape);
    kit.paint(kit["grassLight"], height / 10);
  });
}

Picture sodaCan() {
  return centred(23, 17, [](Kit& kit) {
    kit.setOutline(1.5);
    kit.roundedRect(2, 4, 19, 11, 3);
    kit.paint(kit["red"], 1.5);
    kit.ellipse(19, 9.5, 2.5, 5);
    kit.paint(kit["metal"], 0);
  });
}

Picture oldShoe() {
  return centred(41, 24, [](Kit& kit) {
    kit.blob({{3, 20}, {4, 8}, {14, 4}, {22, 10}, {36, 13}, {39, 20}});
    kit.paint(kit["shoe"], 2);
    kit.roundedRect(2, 18, 38, 5, 2);
    kit.paint(kit["white"], 0);
    kit.polyline({{14, 8}, {19, 12}});
    kit.stroke(1.2);
  });
}

Picture board() {
  return centred(54, 35, [](Kit& kit) {
    KitScope scope(kit);
    // Moves the origin near the middle of the picture before turning, so the board is drawn level
    // about (0, 0) and tilts in place.
    kit.translate(27, 18);
    kit.rotate(-14);
    kit.roundedRect(-24, -7, 48, 14, 2);
    kit.paint(kit["wood"], 3);
    kit.circle(-16, 0, 1.5);
    kit.circle(16, 0, 1.5);
    kit.flat(kit["outline"]);
  });
}

Picture wrench() {
  return centred(43, 29, [](Kit& kit) {
    KitScope scope(kit);
    kit.translate(21, 15);
    kit.rotate(-22);
    kit.roundedRect(-14, -3, 28, 6, 3);
    kit.paint(kit["metal"], 1.5);
    kit.blob({{12, -6}, {20, -7}, {17, -2}, {20, 4}, {12, 6}});
    kit.paint(kit["metal"], 1.5);
    kit.circle(-15, 0, 5);
    kit.paint(kit["metal"], 1.5);
  });
}

Picture hammer() {
  return centred(39, 29, [](Kit& kit) {
    KitScope scope(kit);
    kit.translate(19, 15);
    kit.rotate(-28);
    kit.roundedRect(-15, -2.5, 24, 5, 2);
    kit.paint(kit["wood"], 1.5);
    kit.roundedRect(8, -9, 8, 18, 2);
    kit.paint(kit["metalDark"], 2);
  });
}

Picture crumpledPaper() {
  return centred(53, 38, [](Kit& kit) {
    kit.polygon({{4, 30}, {10, 8}, {24, 4}, {34, 9}, {48, 6}, {50, 24}, {42, 34}, {20, 35}});
    kit.paint(kit["paper"], 3);
    kit.polyline({{14, 14}, {26, 22}, {38, 14}});
    kit.stroke(1.1);
    kit.polyline({{20, 28}, {32, 24}});
    kit.stroke(1.1);
  });
}

Picture mower() {
  return centred(114, 99, [](Kit& kit) {
    kit.polyline({{30, 56}, {8, 8}});
    kit.stroke(6);
    // Stroking used up the path, so the handle is laid again. The narrower metal stroke leaves
    // 1.25 units of the first one showing on either side as its outline.
    kit.polyline({{30, 56}, {8, 8}});
    kit.stroke(3.5, kit["metal"]);
    kit.roundedRect(2, 2, 18, 8, 4);
    kit.paint(kit["rubber"], 1);
    kit.blob({{24, 70}, {36, 52}, {80, 48}, {106, 60}, {108, 80}, {28, 82}});
    kit.paint(kit["red"], 5);
    kit.roundedRect(54, 40, 22, 12, 4);
    kit.paint(kit["metalDark"], 2);
    for (double x : {38.0, 92.0}) {
      kit.circle(x, 84, 12);
      kit.paint(kit["rubber"], 2);
      kit.circle(x, 84, 4);
      kit.paint(kit["metal"], 0);
    }
  });
}

Picture tires() {
  return centred(95, 51, [](Kit& kit) {
    for (double x : {26.0, 69.0}) {
      kit.ellipse(x, 32, 23, 17);
      kit.paint(kit["rubber"], 3);
      kit.ellipse(x, 31, 9, 6);
      // The opening is painted as shaded grass rather than left clear. It sits 1 unit above the
      // tyre's centre, so the near side looks thicker, 12 units against 10.
      kit.paint(kit["grass"].darker(0.6), 0);
    }
    kit.ellipse(47, 20, 23, 17);
    kit.paint(kit["rubber"], 3);
    kit.ellipse(47, 19, 9, 6);
    kit.paint(kit["grass"].darker(0.6), 0);
  });
}

Picture paddlingPool() {
  return centred(124, 67, [](Kit& kit) {
    kit.ellipse(62, 38, 58, 26);
    kit.paint(kit["blue"], 4);
    // The water lies 8 units higher than the pool's own ellipse, leaving 18 units of wall in front
    // and only 2 behind, which gives the view from above.
    kit.ellipse(62, 30, 50, 16);
    kit.paint(kit["water"], 0);
    kit.curve({30, 30}, {40, 26}, {50, 34}, {60, 30});
    kit.stroke(1.5, kit["white"]);
    kit.circle(90, 28, 7);
    kit.paint(kit["yellow"], 1.5);
  });
}

Picture cardboardBox() {
  return centred(92, 89, [](Kit& kit) {
    kit.polygon({{6, 28}, {70, 22}, {86, 34}, {86, 84}, {6, 86}});
    kit.paint(kit["wood"], 6);
    kit.polygon({{6, 28}, {20, 6}, {70, 4}, {70, 22}});
    kit.paint(kit["wood"].darker(1.1), 2);
    kit.polygon({{70, 22}, {88, 14}, {86, 34}});
    kit.paint(kit["woodDark"], 1);
    kit.roundedRect(30, 40, 26, 8, 2);
    kit.paint(kit["paper"], 0);
  });
}

Picture couch() {
  return centred(150, 82, [](Kit& kit) {
    const Color fabric = kit["couch"];
    kit.roundedRect(14, 6, 122, 46, 14);
    kit.paint(fabric, 5);
    kit.roundedRect(8, 44, 134, 28, 8);
    kit.paint(fabric, 4);
    // The arms follow the back and the seat to cover the seat's ends; painting each part by itself
    // gives each its own outline.
    kit.roundedRect(2, 30, 24, 42, 10);
    kit.paint(fabric, 4);
    kit.roundedRect(124, 30, 24, 42, 10);
    kit.paint(fabric, 4);
    for (double x : {16.0, 130.0}) {
      kit.roundedRect(x, 70, 6, 10, 2);
      kit.paint(kit["woodDark"], 0);
    }
    kit.polygon({{60, 18}, {78, 12}, {84, 24}, {66, 30}});
    kit.paint(kit["paper"], 0);
  });
}

Picture car() {
  return centred(196, 96, [](Kit& kit) {
    kit.blob({{6, 70},
              {8, 48},
              {40, 40},
              {62, 14},
              {128, 12},
              {156, 40},
              {188, 48},
              {190, 70},
              {100, 74}});
    kit.paint(kit["car"], 7);
    kit.polygon({{70, 20}, {100, 18}, {100, 40}, {56, 42}});
    kit.paint(kit["glass"], 2);
    kit.polygon({{108, 18}, {126, 18}, {146, 40}, {108, 40}});
    kit.paint(kit["glass"], 2);
    kit.roundedRect(180, 52, 10, 8, 3);
    kit.paint(kit["yellow"], 0);
    for (double x : {46.0, 150.0}) {
      kit.circle(x, 74, 18);
      kit.paint(kit["rubber"], 3);
      kit.circle(x, 74, 8);
      kit.paint(kit["metal"], 1);
    }
  });
}

Picture hole() {
  return centred(120, 42, [](Kit& kit) {
    kit.blob({{4, 30}, {20, 12}, {60, 6}, {100, 12}, {116, 28}, {96, 38}, {30, 38}});
    kit.paint(kit["dirtLight"], 0);
    kit.ellipse(60, 24, 40, 11);
    kit.paint(kit["hole"].darker(0.6), 0);
    kit.blob({{96, 10}, {110, 2}, {118, 12}, {108, 18}});
    kit.paint(kit["dirt"], 2);
  });
}

// The callback keeps only the pointer `wall`, not the text, so the name must outlive the picture,
// as a string literal does.
Picture house(const char* wall, double width, double height, int storeys) {
  return centred(width, height, [=](Kit& kit) {
    const double roofHeight = height * 0.34;
    const double body = height - roofHeight;
    // The wall starts 4 units above the roof line and the roof ends 2 below it, so the roof hides
    // the wall's top edge.
    kit.roundedRect(8, roofHeight - 4, width - 16, body + 2, 2);
    kit.paint(kit[wall], 8);
    kit.polygon(
        {{2, roofHeight + 2}, {width * 0.22, 4}, {width * 0.78, 4}, {width - 2, roofHeight + 2}});
    kit.paint(kit["houseRoof"], 6);
    // One column for each full 70 units of width, and at least two: 220 wide gives 3. Below 96
    // units wide, two columns of 28-unit windows would overlap.
    const int columns = std::max(2, static_cast<int>(width / 70));
    const double floor = body / storeys;
    for (int s = 0; s < storeys; ++s) {
      for (int c = 0; c < columns; ++c) {
        // Centres a 28-unit opening in its column. With width 220 and 3 columns, the middle one
        // starts at 20 + 180 * 0.5 - 14 = 96 and ends at 124, evenly about 110.
        const double x = 20 + (width - 40) * (c + 0.5) / columns - 14;
        const double y = roofHeight + floor * s + floor * 0.2;
        // Storeys count from the top, so the last is the ground floor. Its middle column holds the
        // door in place of a window; with an even number of columns that is the one right of the
        // middle.
        if (s == storeys - 1 && c == columns / 2) {
          kit.roundedRect(x, height - floor * 0.72, 28, floor * 0.72, 3);
          kit.paint(kit["door"], 3);
          continue;
        }
        kit.roundedRect(x, y, 28, floor * 0.45, 2);
        kit.paint(kit["window"], 3);
        kit.polyline({{x + 14, y}, {x + 14, y + floor * 0.45}});
        kit.stroke(1.5);
      }
    }
  });
}

Picture lightDirt() {
  return centred(534, 121, [](Kit& kit) {
    cairo_rectangle(kit.cairo(), 0, 0, 534, 121);
    kit.flat(kit["storeBand"]);
    for (int i = 0; i < 40; ++i) {
      // Wrapped multiples scatter the specks without a random source, so every run draws the same
      // picture. For i = 6, x is 583.8 - 530 = 53.8. The y range of 8 to 113 keeps specks off the
      // top and bottom edges.
      const double x = std::fmod(i * 97.3, 530), y = 8 + std::fmod(i * 53.7, 105);
      kit.ellipse(x, y, 4 + i % 3, 2 + i % 2);
      kit.flat(kit["dirt"].darker(0.8).withAlpha(0.6));
    }
  });
}

// Two pieces stand end to end across the store's top, so only the blades are outlined: the
// zigzag runs on past both ends and the pieces meet without a seam.
Picture grassDirt() {
  return centred(256, 40, [](Kit& kit) {
    // The dirt begins at 14, below the lowest notches of the grass at 10, so its straight top edge
    // stays hidden behind the blades.
    cairo_rectangle(kit.cairo(), 0, 14, 256, 26);
    kit.flat(kit["dirt"]);
    std::vector<Point> blades;
    // 32 steps of 8 fill the 256 units, and the even count gives both ends the same height, as the
    // join needs.
    for (int i = -1; i <= 33; ++i) blades.push_back({i * 8.0, i % 2 ? 2.0 : 10.0});
    // The two bottom corners run right to left and the blades then left to right, so the polygon
    // closes without crossing itself.
    std::vector<Point> grass{{264, 22}, {-8, 22}};
    grass.insert(grass.end(), blades.begin(), blades.end());
    kit.polygon(grass);
    kit.shadeFill(kit["grass"], 3);
    kit.polyline(blades);
    kit.stroke(kit.outline());
  });
}

}  // namespace artgen
