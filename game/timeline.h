// timeline: the animation view factory. It hands out animation views of the
// four animation groups by timeline name or list position, swaps the man's
// and the seated man's looks after purchases, and forgets the man's factory
// at the end of every run.
//
// Making it sets the animation player's sprite factory options (sequence
// sheets in 1.5x and 2x variants), so it must be made before any sprite or
// group factory loads a sheet; then it builds the four timeline lists and
// the "title" factory at once. listen() registers its ledger "inventory" and
// bus "clean" listeners. The other factories are built by their first
// getView(), which loads every timeline of the group at once.
//
// A forgotten factory lives on with the views it made, and they keep playing
// until their owners remove them. Views advance on the engine's tick, not on
// the frame loop, so their owners pause them themselves.
//
// A purchase changes the looks here first: the glove refills its uses, the
// shirt rebuilds the lists and forgets the man's and the title's factories.
// The man and the seated man, who listen after it, then dress in the new
// look themselves. The library, the ledger and the bus must outlive the
// module.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation.h"
#include "QuarnelLib/QuarnelLib.h"
#include "engine/AnimationView.h"
#include "engine/GroupFactory.h"
#include "engine/Subscription.h"
#include "events/Manager.h"
#include "util/GameLedger.h"

namespace game {

enum class AnimationGroup { title, bugs, dude, arms };

/// Whether the T-shirt is owned: the registry variable "shirt" is set.
[[nodiscard]] bool ownsShirt(const Registry& registry);

/// The group's timeline module names in list order, in the look the registry gives the man.
[[nodiscard]] std::vector<std::string> timelineNames(AnimationGroup group,
                                                     const Registry& registry);

class Timeline {
 public:
  static constexpr engine::PlayType LOOP = engine::PlayType::loop;
  static constexpr engine::PlayType PLAY_ONCE = engine::PlayType::playOnce;
  static constexpr engine::PlayType SINGLE_FRAME = engine::PlayType::singleFrame;

  explicit Timeline(const Foundation& foundation);
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  /// The group's timeline names in list order, as they stand now.
  [[nodiscard]] const std::vector<std::string>& list(AnimationGroup group) const;

  /// A new paused view on the stage, at frame 1, PLAY_ONCE, time scale 1, of the named
  /// timeline; of the group's first one when the name is not in its list.
  std::shared_ptr<engine::AnimationView> getView(AnimationGroup group, std::string_view name);
  /// Positions count from 1; one past the end (or below 1) gives the first timeline.
  std::shared_ptr<engine::AnimationView> getView(AnimationGroup group, int position);

  /// Forgets the group's factory; its views stay valid and keep playing.
  void clean(AnimationGroup group);
  /// Disposes all four factories (removing every view they made) and drops the lists; a
  /// later getView() builds the lists again.
  void clean();

  /// Registers the ledger "inventory" and bus "clean" listeners.
  void listen();

 private:
  void buildLists();
  engine::GroupFactory& factory(AnimationGroup group);
  void onInventory(const Event& event);
  void onClean(const Event& event);
  void putOnShirt();

  QuarnelLib& lib_;
  GameLedger& ledger_;
  Manager& bus_;
  std::array<std::vector<std::string>, 4> lists_;
  std::array<std::shared_ptr<engine::GroupFactory>, 4> factories_;
  engine::Subscription inventoryListener_;
  engine::Subscription cleanListener_;
};

}  // namespace game
