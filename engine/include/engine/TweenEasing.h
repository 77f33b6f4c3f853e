// TweenEasing: how a tween's progress through its time maps onto its values.
//
// Every easing takes the share of the time run so far (0 to 1) and gives the
// share of the way covered; 0 gives 0 and 1 gives 1 for every one of them.
#pragma once

namespace engine {

enum class Easing { linear, inQuad, outQuad, inOutQuad, inOutExpo, outBounce };

/// Progress is clamped to 0..1 first.
[[nodiscard]] double ease(Easing easing, double progress);

}  // namespace engine
