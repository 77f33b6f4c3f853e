/*
 * Makes views that play a fixed list of timelines with sprites from one sheet. The constructor
 * loads the sheet and every listed timeline, so a bad module fails there and not when a view is
 * made. Views share ownership of the factory while it keeps only weak pointers to them, which
 * avoids an ownership cycle.
 */
#include "engine/GroupFactory.h"

#include <algorithm>
#include <stdexcept>

#include "PlayerCore.h"
#include "engine/AnimationView.h"
#include "engine/SpriteFactory.h"

namespace engine {

GroupFactory::GroupFactory(std::shared_ptr<PlayerCore> core, GroupFactoryOptions options)
    : core_(std::move(core)), names_(std::move(options.timelines)) {
  if (names_.empty()) throw std::runtime_error("a group factory needs at least one timeline");
  sprites_ = std::make_shared<SpriteFactory>(core_, core_->sheet(options.sheet));
  for (const auto& [name, record] : sprites_->sequences())
    library_.addSequence(name, {.frameCount = record.frameCount, .frameRate = record.frameRate});
  for (const auto& name : names_) library_.addTimeline(name, core_->readTimelineModule(name));
}

GroupFactory::~GroupFactory() = default;

const TimelineData* GroupFactory::timeline(std::string_view name) const {
  if (std::ranges::find(names_, name) == names_.end()) return nullptr;
  return library_.timeline(name);
}

std::shared_ptr<AnimationView> GroupFactory::newView(std::optional<std::string_view> name) {
  if (disposed_) throw std::runtime_error("the group factory is disposed");
  // A missing or unlisted name falls back to the first listed timeline; the constructor guarantees
  // there is one.
  const std::string_view shown = name && timeline(*name) ? *name : names_.front();
  // shared_from_this needs the factory itself to be held by a shared pointer.
  auto view = std::make_shared<AnimationView>(shared_from_this(), core_->clock(), shown);
  std::erase_if(views_, [](const std::weak_ptr<AnimationView>& v) { return v.expired(); });
  views_.push_back(view);
  core_->track(std::weak_ptr<AnimationView>(view));
  return view;
}

void GroupFactory::dispose() {
  if (disposed_) return;
  // Set before the views are removed, so a nested call returns at once and newView refuses to add
  // more.
  disposed_ = true;
  auto made = std::move(views_);
  views_.clear();
  for (const auto& weak : made)
    if (auto view = weak.lock()) view->removeSelf();
  sprites_->dispose();
}

}  // namespace engine
