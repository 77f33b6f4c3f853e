// GroupFactory: the animation views of one animation group — its list of
// timelines, their data (all loaded when the factory is built), and one
// sprite factory for the group's sheet.
//
// Made by AnimationPlayer::groupFactory. Views hold their factory, so a
// factory that its owner forgets lives on with its last view and its views
// keep playing. The timeline data is shared by every view; each view keeps
// its own playing state.
//
// dispose() removes every view the factory made and disposes its sprite
// factory; afterwards newView() raises std::runtime_error.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TimelineEvaluator.h"

namespace engine {

class AnimationView;
class PlayerCore;
class SpriteFactory;

struct GroupFactoryOptions {
  std::string sheet;                   ///< the sequence sheet's base name
  std::vector<std::string> timelines;  ///< timeline module names, at least one
};

class GroupFactory : public std::enable_shared_from_this<GroupFactory> {
 public:
  /// Made by AnimationPlayer::groupFactory.
  GroupFactory(std::shared_ptr<PlayerCore> core, GroupFactoryOptions options);
  ~GroupFactory();
  GroupFactory(const GroupFactory&) = delete;
  GroupFactory& operator=(const GroupFactory&) = delete;

  /// A paused view at frame 1, play type PLAY_ONCE, time scale 1, of the named timeline; of
  /// the first listed one when no name is given or the name is not listed.
  std::shared_ptr<AnimationView> newView(std::optional<std::string_view> timeline = {});

  [[nodiscard]] const std::vector<std::string>& timelines() const { return names_; }
  /// The listed timeline's data, or null.
  [[nodiscard]] const TimelineData* timeline(std::string_view name) const;
  [[nodiscard]] const TimelineLibrary& library() const { return library_; }
  [[nodiscard]] SpriteFactory& sprites() { return *sprites_; }

  void dispose();
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  std::shared_ptr<PlayerCore> core_;
  std::vector<std::string> names_;
  std::shared_ptr<SpriteFactory> sprites_;
  TimelineLibrary library_;
  std::vector<std::weak_ptr<AnimationView>> views_;
  bool disposed_ = false;
};

}  // namespace engine
