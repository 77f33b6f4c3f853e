// dude: the man who walks through the back yard during a run.
//
// init() readies him for a run: speed 5, the boost step 15 for the whole run
// when a boost is owned, and (once per run) his view group of three animation
// views, left arm, body and right arm, the right arm drawn on top. Then his
// bus handlers are registered: "begin" adds his frame function to the frame
// loop, "health" sets the base speed to health / 33, "bite" shrinks the
// walking bonus, "dead" lets him fall and lie down, "reset" restores speed
// and bonus, and "clean" with target "game" tears him down. Each frame he
// steps right by the boost step, or by the speed plus the walking bonus, and
// his parts play at time scale 0.2 + step x 0.1.
//
// A part shows "timeline_guy" + pose word + part word + variant word, the
// variants read at every change: "Shirt" for the body when the shirt is
// owned, "Boost" for the left arm while a boost is in the inventory,
// "RarUdu" for the right arm while the glove has uses left.
//
// listen() registers his one standing listener, on the ledger "inventory":
// a glove bought swaps his right arm, a boost his left, and the shirt
// rebuilds his body and pauses him. It must come after the view factory's,
// which changes the looks first; without a man it does nothing.
//
// Before init() and after a clean every part operation does nothing. His
// registrations are subscriptions he holds, so nothing of him stays behind
// in the bus or the frame loop once he is cleaned or gone. The library,
// ledger, bus, frame loop, camera, view factory and voice player must
// outlive him.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation.h"
#include "QuarnelLib/QuarnelLib.h"
#include "VistraCamera/Camera.h"
#include "engine/AnimationView.h"
#include "engine/Subscription.h"
#include "events/Manager.h"
#include "sfx.h"
#include "timeline.h"
#include "util/GameLedger.h"
#include "util/Loop.h"

namespace game {

class Dude {
 public:
  static constexpr double startSpeed = 5;
  static constexpr double boostStep = 15;
  static constexpr double maxBonus = 6.5;

  Dude(const Foundation& foundation, Timeline& timeline, Sfx& voice);
  Dude(const Dude&) = delete;
  Dude& operator=(const Dude&) = delete;

  /// Returns the view group; callers place it, add it to the camera and track it.
  std::shared_ptr<engine::Group> init();

  /// A pose ("walking", "falling", "down") for all three parts, or one part ("leftArm",
  /// "rightArm", "body") in the current pose; with play all three play afterwards.
  void changeView(std::string_view name, bool play = false);
  void pauseView();
  void playView();
  /// The frame count of the body's timeline; 0 without a man.
  [[nodiscard]] int frameCount() const;
  /// All three parts on frame n.
  void setFrame(int n);
  /// "game" tears the man down; "body" rebuilds his body in the current look.
  void clean(std::string_view target);

  /// Registers the purchase listener; after the view factory's listen().
  void listen();
  void addEventListeners();
  void removeEventListeners();

  /// Adds his frame function to the frame loop, unless it is there; the revive offer calls
  /// it to walk him again.
  void walk();
  [[nodiscard]] bool walking() const { return walking_.active(); }
  [[nodiscard]] const std::shared_ptr<engine::Group>& view() const { return view_; }
  [[nodiscard]] double walkingBonus() const { return bonus_; }
  [[nodiscard]] std::optional<double> boost() const { return boost_; }
  [[nodiscard]] const std::string& poseWord() const { return poseWord_; }
  [[nodiscard]] const std::shared_ptr<engine::AnimationView>& leftArm() const { return parts_[0]; }
  [[nodiscard]] const std::shared_ptr<engine::AnimationView>& body() const { return parts_[1]; }
  [[nodiscard]] const std::shared_ptr<engine::AnimationView>& rightArm() const { return parts_[2]; }

  /// Base walking step in content units per frame.
  double speed = startSpeed;

 private:
  [[nodiscard]] bool exists() const { return view_ != nullptr; }
  [[nodiscard]] bool boostOwned() const;
  [[nodiscard]] std::string timelineName(std::size_t part, std::string_view poseWord) const;
  void changePose(std::string_view pose, bool play);
  void changePart(std::size_t part, bool play);
  void step();
  void fall();
  void teardown();
  void rebuildBody();
  void dress(const Event& purchase);

  QuarnelLib& lib_;
  GameLedger& ledger_;
  Manager& bus_;
  Loop& frameLoop_;
  Camera& camera_;
  Timeline& timeline_;
  Sfx& voice_;
  std::shared_ptr<engine::Group> view_;
  std::array<std::shared_ptr<engine::AnimationView>, 3> parts_;
  double bonus_ = 0;
  std::optional<double> boost_;
  std::string poseWord_;
  engine::Subscriptions handlers_;
  engine::Subscription walking_;
  engine::Subscription fallEnd_;
  engine::Subscription purchases_;
};

}  // namespace game
