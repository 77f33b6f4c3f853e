// sittingDude: the seated man of the title, in his chair, talking while a
// voice line plays.
//
// init() builds his group once: a sitting and a talking view of the "title"
// animation group, both looping and playing from the start, the talking one
// hidden and drawn above; later calls return the same group. The bus event
// "talk" switches them: "start" (while "sfx" is on) shows and plays the
// talking view and pauses the sitting one, "stop" does the reverse, each view
// going on from the frame it held. clean() pauses both, removes the group and
// stops listening. The views belong to the "title" factory current at init()
// and keep playing after it is forgotten.
//
// listen() registers his ledger "inventory" listener, after the view
// factory's: a shirt bought while he sits takes him out of his seat, and
// half a second later he sits in the same group again, in the new look. The
// library, the ledger, the factory and the bus must outlive the module.
#pragma once

#include <memory>

#include "Foundation.h"
#include "QuarnelLib/QuarnelLib.h"
#include "engine/AnimationView.h"
#include "engine/Subscription.h"
#include "events/Manager.h"
#include "timeline.h"
#include "util/GameLedger.h"

namespace game {

class SittingDude {
 public:
  SittingDude(const Foundation& foundation, Timeline& timeline);
  SittingDude(const SittingDude&) = delete;
  SittingDude& operator=(const SittingDude&) = delete;

  /// Milliseconds between a T-shirt purchase and his return in the new look.
  static constexpr double shirtReturnDelay = 500;

  /// Registers the purchase listener; after the view factory's listen().
  void listen();
  std::shared_ptr<engine::Group> init();
  void clean();

  /// Null before init() and after clean().
  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }
  [[nodiscard]] const std::shared_ptr<engine::AnimationView>& sitting() const { return view1_; }
  [[nodiscard]] const std::shared_ptr<engine::AnimationView>& talking() const { return view2_; }

 private:
  std::shared_ptr<engine::AnimationView> makeView(std::string_view name, bool shown);
  void onTalk(const Event& event);
  void changeShirt();

  QuarnelLib& lib_;
  GameLedger& ledger_;
  Timeline& timeline_;
  Manager& bus_;
  std::shared_ptr<engine::Group> group_;
  std::shared_ptr<engine::AnimationView> view1_;
  std::shared_ptr<engine::AnimationView> view2_;
  engine::Subscription talkListener_;
  engine::Subscription purchases_;
  engine::Subscription shirtReturn_;
};

}  // namespace game
