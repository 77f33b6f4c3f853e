// help: the help panel, one of the title menu's upper panels, which shows the
// bug to squish and the bee to leave alone.
//
// Built on first use and kept for the application's life, parked at
// y = screenTop - screenHeight; the title menu moves it. The two pictures are
// flipbooks of the "spritesAnimations" sheet that start playing when the
// panel is built and never stop, so they move whenever the panel shows.
#pragma once

#include <memory>

#include "QuarnelLib/QuarnelLib.h"
#include "engine/Flipbook.h"
#include "engine/Group.h"

namespace game {

class HelpPanel {
 public:
  /// The library must outlive the panel. Throws when the sheet cannot be read.
  explicit HelpPanel(QuarnelLib& lib);

  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }
  [[nodiscard]] const std::shared_ptr<engine::Flipbook>& mosquito() const { return mosquito_; }
  [[nodiscard]] const std::shared_ptr<engine::Flipbook>& bee() const { return bee_; }

 private:
  std::shared_ptr<engine::Group> group_;
  std::shared_ptr<engine::Flipbook> mosquito_;
  std::shared_ptr<engine::Flipbook> bee_;
};

}  // namespace game
