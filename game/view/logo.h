// logo: the animated title logo that greets the player as the title scene
// comes up.
//
// Made once by the title scene from a view of "timeline_logo" of the "title"
// animation group: the view loops from the start and grows in from half size
// and opacity 0 to its own scale and full opacity over 400 ms after 700 ms
// (quadratic ease-in), centred at (centerX + 20, centerY). It plays until its
// owner calls clean(), which pauses it and takes it off the display.
#pragma once

#include <memory>

#include "QuarnelLib/QuarnelLib.h"
#include "engine/AnimationView.h"

namespace game {

class TitleLogo {
 public:
  static constexpr double growDelay = 700;  ///< milliseconds
  static constexpr double growTime = 400;   ///< milliseconds

  /// Starts the view; the library must outlive the logo.
  TitleLogo(std::shared_ptr<engine::AnimationView> view, QuarnelLib& lib);

  [[nodiscard]] const std::shared_ptr<engine::AnimationView>& view() const { return view_; }
  /// Pauses the view and removes it; a second call does nothing.
  void clean();

 private:
  std::shared_ptr<engine::AnimationView> view_;
};

}  // namespace game
