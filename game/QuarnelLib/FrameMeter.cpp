/*
 * Builds a band with two texts just above the visible area, slides it in, and refreshes the texts
 * on each tick with a positive delta. Sliding out only moves the band, so measuring continues
 * while it is hidden.
 */
#include "QuarnelLib/FrameMeter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "QuarnelLib/DisplayColors.h"
#include "engine/Value.h"

namespace game {

FrameMeter::FrameMeter(const Parts& parts)
    : tweens_(parts.tweens),
      textures_(parts.textures),
      screen_(parts.screen),
      band_(parts.display.newGroup()),
      onDisplay_(engine::removedWhenDropped(band_)) {
  auto backing =
      parts.display.newRect({.parent = band_, .width = screen_.screenWidth, .height = height});
  setFillColor(*backing, Rgba{});
  backing->alpha = 0.5;
  reading_ = parts.display.newText(
      {.parent = band_, .text = "FPS: ", .x = 10, .y = height / 3, .size = 12, .key = "cl"});
  memory_ = parts.display.newText(
      {.parent = band_, .text = "Mem: ", .x = 10, .y = height * 2 / 3, .size = 12, .key = "cl"});
  band_->x = screen_.screenX;
  band_->y = screen_.screenY - height;
  // Added after both texts exist, because measure() writes to them.
  tick_ = parts.ticks.add([this](const engine::FrameEvent& e) { measure(e); });
  slide(true);
}

void FrameMeter::toggle() {
  slide(!shown_);
}

void FrameMeter::slide(bool in) {
  // Records the target rather than the position, so a toggle in mid-slide turns the band round.
  shown_ = in;
  tweens_.to(band_, {.y = in ? screen_.screenY : screen_.screenY - height, .time = slideTime});
}

void FrameMeter::measure(const engine::FrameEvent& event) {
  if (event.delta <= 0) return;
  const int fps = static_cast<int>(std::floor(1000 / event.delta));
  recent_.push_back(fps);
  if (recent_.size() > 30) recent_.pop_front();
  const int lowest = *std::min_element(recent_.begin(), recent_.end());
  reading_->setText("FPS: " + std::to_string(fps) + " (min: " + std::to_string(lowest) + ")");
  // Rounds up in units of 10,000 bytes: 1,234,567 gives 123.4567, then 124, then 1.24.
  const double megabytes = std::ceil(static_cast<double>(textures_.bytes()) * 0.0001) * 0.01;
  memory_->setText("Mem: " + engine::formatNumber(megabytes) + " mb");
}

}  // namespace game
