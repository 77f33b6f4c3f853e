// screen_splash: the splash sequence and the hardware-key handling of the
// builds that have hardware keys.
//
// Made once, from the application's start, after the ledger is seeded and the
// coin multiplier listens. Making it installs the key listener (not on iOS),
// which lives as long as the splash object: a key goes to onKey when it is
// set; otherwise a key whose name holds "volume" or "back" is passed on to the
// system and every other key is swallowed. In the simulator a shake is sent
// on as a "back" key, and the visuals are skipped: the hand-over runs at once.
//
// On a device, from the moment it is made (milliseconds):
//   0-2000     the maker's mark over the launch image; the chime sounds as the
//              type arrives (400 ms blurred, 550 ms plain, sound effects on);
//   2000-2200  the mark fades out and uncovers the co-maker's splash, which
//              zooms in from 1.1 times its cover scale and alpha 0.2 and
//              blinks at 3000-3100 and 3600-3750 ("quarnel"), or the
//              publisher's card with its logo and character ("nestwick");
//   4000       the title scene is loaded while the whole splash fades out
//              over 500 ms; at the end of the fade the chime is disposed and
//              the splash group is removed.
// The blurred branch runs when the screen's scale is not exactly 1 and the
// build is not a Nook build; the plain branch otherwise.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QuarnelLib/QuarnelLib.h"
#include "engine/Accelerometer.h"
#include "engine/Group.h"
#include "engine/Keys.h"
#include "engine/Shapes.h"
#include "engine/Subscription.h"

namespace game {

class SplashScreen {
 public:
  static constexpr double handOverTime = 4000;  ///< milliseconds from the start
  static constexpr double fadeTime = 500;       ///< milliseconds of the final fade

  struct Options {
    QuarnelLib& lib;
    /// Builds the title scene; called once, at the hand-over.
    std::function<void()> loadTitleScene;
    std::string variant = "quarnel";  ///< the co-maker's splash: "quarnel" or "nestwick"
    bool nook = false;
  };

  /// The library and the engine must outlive the splash.
  explicit SplashScreen(Options options);
  SplashScreen(const SplashScreen&) = delete;
  SplashScreen& operator=(const SplashScreen&) = delete;

  /// Answers a key before the rule above when set: true swallows it, false passes it on.
  std::function<bool(const engine::KeyEvent&)> onKey{};

  /// The splash group while it shows; null once it has faded out.
  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }
  /// The co-maker's blink patch while the splash shows.
  [[nodiscard]] const std::shared_ptr<engine::Rect>& blinkPatch() const { return blinkPatch_; }

 private:
  bool answerKey(const engine::KeyEvent& event) const;
  void buildMark(const std::shared_ptr<engine::Group>& mark);
  void buildCoMaker();
  void buildPublisher();
  void handOver();
  void playChime();
  void after(double delay, std::function<void()> function);
  void tweenTo(const std::shared_ptr<engine::DisplayObject>& target, engine::TweenOptions options);
  void tweenFrom(const std::shared_ptr<engine::DisplayObject>& target,
                 engine::TweenOptions options);
  void keep(engine::Tweens::Handle tween);

  QuarnelLib& lib_;
  std::function<void()> loadTitleScene_;
  std::string variant_;
  bool nook_;
  std::shared_ptr<engine::Group> group_;
  std::shared_ptr<engine::Rect> blinkPatch_;
  engine::SoundHandle chime_;
  engine::Subscription keyListener_;
  engine::Subscription shakeListener_;
  /// The timers and tweens of the sequence, cancelled when the splash goes.
  engine::Subscriptions running_;
};

}  // namespace game
