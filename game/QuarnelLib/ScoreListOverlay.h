// ScoreListOverlay: the desktop leaderboard dashboard, a list of lines over a
// dark full-screen backdrop, drawn on top of the stage.
//
// While shown it swallows every touch; a tap (a touch that ends on it)
// closes it. Showing it again replaces the list and brings it to the front.
// The display must outlive the overlay, which removes its group when it goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QuarnelLib/Display.h"
#include "QuarnelLib/ScreenMetrics.h"

namespace game {

class ScoreListOverlay {
 public:
  ScoreListOverlay(Display& display, const ScreenMetrics& screen)
      : display_(display), screen_(screen) {}
  ScoreListOverlay(const ScoreListOverlay&) = delete;
  ScoreListOverlay& operator=(const ScoreListOverlay&) = delete;

  void show(const std::vector<std::string>& lines);
  void close();

  /// Null while closed.
  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }

 private:
  static constexpr double lineSpacing = 18;

  Display& display_;
  const ScreenMetrics& screen_;
  std::shared_ptr<engine::Group> group_;
  engine::Subscription shown_;
  engine::Subscription backdropTouch_;
};

}  // namespace game
