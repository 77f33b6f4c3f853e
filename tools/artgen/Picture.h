// A picture of the art: a drawing in content units inside a frame of a fixed content size,
// with the registration point that timelines and sprites place.
#pragma once

#include <functional>

#include "Kit.h"

namespace artgen {

struct Picture {
  double width = 0, height = 0;  ///< frame size in content units
  Point registration;            ///< from the frame's top left, in content units
  std::function<void(Kit&)> draw;
};

}  // namespace artgen

namespace artgen {

/// The same picture drawn `factor` times larger, registration point included.
inline Picture scaled(const Picture& picture, double factor) {
  return {picture.width * factor,
          picture.height * factor,
          {picture.registration.x * factor, picture.registration.y * factor},
          [draw = picture.draw, factor](Kit& kit) {
            kit.scale(factor, factor);
            draw(kit);
          }};
}

}  // namespace artgen

namespace artgen {

/// A picture registered on its centre.
inline Picture centred(double width, double height, std::function<void(Kit&)> draw) {
  return {width, height, {width / 2, height / 2}, std::move(draw)};
}

}  // namespace artgen

namespace artgen {

/// The same drawing in a frame grown by `pad` units on every side, registration point kept on
/// the same spot of the drawing: for a picture whose ink would reach its frame's edge.
inline Picture padded(const Picture& picture, double pad) {
  return {picture.width + 2 * pad,
          picture.height + 2 * pad,
          {picture.registration.x + pad, picture.registration.y + pad},
          [draw = picture.draw, pad](Kit& kit) {
            kit.translate(pad, pad);
            draw(kit);
          }};
}

}  // namespace artgen

namespace artgen {

/// The drawing in the frame of `frame`, its registration point on `frame`'s: for pictures that
/// stand in for each other and must take the same room.
inline Picture inFrameOf(const Picture& picture, const Picture& frame) {
  const Point by{frame.registration.x - picture.registration.x,
                 frame.registration.y - picture.registration.y};
  return {frame.width, frame.height, frame.registration, [draw = picture.draw, by](Kit& kit) {
            kit.translate(by.x, by.y);
            draw(kit);
          }};
}

}  // namespace artgen
