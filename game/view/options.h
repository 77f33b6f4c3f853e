// options: the options panel, one of the title menu's upper panels, which
// switches the music and the sound effects on and off.
//
// Built on first use and kept for the application's life, parked at
// y = screenTop - screenHeight - 40; the title menu moves it. Each toggle
// starts at the registry's "music" or "sfx" and keeps its own state after.
// Every flip writes the variable and saves the data file at once.
//   music on:  "music" true; "volume" 1 unless play is paused; a music
//              channel still fading out from an earlier off is brought back
//              to that volume, so the same track goes on; then the music
//              cross-fade (which restarts the track if it has stopped);
//   music off: "music" false, the current music channel fades out;
//   sound:     "sfx" takes the toggle's state; off also stops channels 3 to
//              32 at once (effects, voice lines and the bugs' buzzes).
#pragma once

#include <memory>

#include "QuarnelLib/QuarnelLib.h"
#include "ToggleClass/toggle.h"
#include "engine/Group.h"
#include "util/Loop.h"

namespace game {

class OptionsPanel {
 public:
  /// Milliseconds of the music's fade when it is switched off.
  static constexpr double musicFadeTime = 500;

  struct Options {
    QuarnelLib& lib;
    const Loop& loop;
  };

  /// Both must outlive the panel.
  explicit OptionsPanel(const Options& options);

  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }
  [[nodiscard]] const std::shared_ptr<Toggle>& musicToggle() const { return music_; }
  [[nodiscard]] const std::shared_ptr<Toggle>& soundToggle() const { return sound_; }

 private:
  void switchMusic(bool on);
  void switchSound(bool on);

  QuarnelLib& lib_;
  const Loop& loop_;
  std::shared_ptr<engine::Group> group_;
  std::shared_ptr<Toggle> music_;
  std::shared_ptr<Toggle> sound_;
};

}  // namespace game
