/*
 * Supplies animation views from four lazily built group factories, each made from a sprite sheet
 * and a list of timeline names. The names depend on the registry's "shirt" variable, so the lists
 * are computed from it and held in lists_, while factories_ holds what was built from them. A
 * request for a view goes through factory(), which fills whatever is absent, and the new view then
 * goes onto the stage. Inventory and clean events drop chosen factories so that the next request
 * builds from the current lists.
 */
#include "timeline.h"

#include <algorithm>
#include <cstddef>

#include "events/EventNames.h"

namespace game {

namespace {

// The enum order title, bugs, dude, arms is also the order of sheets, lists_ and factories_. A
// fifth group would index past their ends unless all three grow with it.
constexpr std::size_t index(AnimationGroup group) {
  return static_cast<std::size_t>(group);
}

constexpr std::array<std::string_view, 4> sheets{"spritesTitle", "spritesAnimations",
                                                 "spritesAnimations", "spritesAnimations"};

// Joins the variant to the end of each name: "timeline_guyWalking" with "Shirt" gives
// "timeline_guyWalkingShirt", and an empty variant leaves the names as they are.
std::vector<std::string> withVariant(std::initializer_list<std::string_view> names,
                                     std::string_view variant) {
  std::vector<std::string> list;
  for (std::string_view name : names) list.push_back(std::string(name).append(variant));
  return list;
}

}  // namespace

bool ownsShirt(const Registry& registry) {
  return registry.getVar("shirt").isSet();
}

std::vector<std::string> timelineNames(AnimationGroup group, const Registry& registry) {
  const std::string_view w = ownsShirt(registry) ? "Shirt" : "";
  switch (group) {
    case AnimationGroup::title: {
      auto names = withVariant({"timeline_guySitting", "timeline_guySittingTalking"}, w);
      // Added after the variant was applied, so the logo keeps one name in both looks and stays
      // third in the list.
      names.emplace_back("timeline_logo");
      return names;
    }
    case AnimationGroup::bugs:
      return withVariant(
          {"timeline_toughMosquito", "timeline_toughMosquito2", "timeline_toughMosquito3",
           "timeline_toughMosquitoBiting", "timeline_toughMosquito2Biting",
           "timeline_toughMosquito3Biting", "timeline_malaria", "timeline_malariaBiting",
           "timeline_malaria2", "timeline_malaria2Biting", "timeline_gasCloud"},
          "");
    case AnimationGroup::dude:
      return withVariant({"timeline_guyWalking", "timeline_guyFalling", "timeline_guyDown"}, w);
    case AnimationGroup::arms:
      return withVariant({"timeline_guyDownRightArmRarUdu", "timeline_guyDownRightArm",
                          "timeline_guyFallingRightArm", "timeline_guyFallingRightArmRarUdu",
                          "timeline_guyFallingLeftArm", "timeline_guyFallingLeftArmBoost",
                          "timeline_guyDownLeftArm", "timeline_guyDownLeftArmBoost",
                          "timeline_guyWalkingRightArm", "timeline_guyWalkingRightArmRarUdu",
                          "timeline_guyWalkingLeftArm", "timeline_guyWalkingLeftArmBoost"},
                         "");
  }
  return {};
}

Timeline::Timeline(const Foundation& foundation)
    : lib_(foundation.lib), ledger_(foundation.ledger), bus_(foundation.bus) {
  lib_.animation.setOptions({.resolutionVariants = true});
  buildLists();
  factory(AnimationGroup::title);
}

void Timeline::listen() {
  inventoryListener_ =
      ledger_.addEventListener(ledger::inventory, [this](const Event& e) { onInventory(e); });
  cleanListener_ = bus_.addEventListener(bus::clean, [this](const Event& e) { onClean(e); });
}

void Timeline::buildLists() {
  for (AnimationGroup group :
       {AnimationGroup::title, AnimationGroup::bugs, AnimationGroup::dude, AnimationGroup::arms})
    lists_[index(group)] = timelineNames(group, lib_.registry);
}

const std::vector<std::string>& Timeline::list(AnimationGroup group) const {
  return lists_[index(group)];
}

// An empty list means that the full clean() dropped it, so all four are rebuilt first. A factory
// already in its slot is returned as it is, even if its list has changed since; whoever changes
// the look must therefore reset the slot too.
engine::GroupFactory& Timeline::factory(AnimationGroup group) {
  if (lists_[index(group)].empty()) buildLists();
  auto& slot = factories_[index(group)];
  if (!slot)
    slot = lib_.animation.groupFactory(
        {.sheet = std::string(sheets[index(group)]), .timelines = lists_[index(group)]});
  return *slot;
}

// Turns the name into a position for the other overload: "timeline_logo" is found at offset 2 in
// the title list and becomes position 3.
std::shared_ptr<engine::AnimationView> Timeline::getView(AnimationGroup group,
                                                         std::string_view name) {
  const auto& names = list(group);
  const auto found = std::ranges::find(names, name);
  // A name not in the list has no position, which falls back to the first timeline.
  return getView(group, found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1);
}

std::shared_ptr<engine::AnimationView> Timeline::getView(AnimationGroup group, int position) {
  // Has to come before the list is measured, because this call may be what refills it.
  engine::GroupFactory& made = factory(group);
  const auto& names = list(group);
  // With the three title names, position 3 reads offset 2, while 0 and 4 both take the unnamed
  // newView().
  const bool listed = position >= 1 && position <= static_cast<int>(names.size());
  auto view = listed ? made.newView(names[static_cast<std::size_t>(position - 1)]) : made.newView();
  // Like every display group the game makes, a new view starts on the stage.
  lib_.engine.stage().insert(view);
  return view;
}

void Timeline::clean(AnimationGroup group) {
  factories_[index(group)].reset();
}

void Timeline::clean() {
  // Disposing comes before the reset, since letting go of the pointer alone would leave the views
  // playing. Slots whose factory was never built are null and are skipped.
  for (auto& slot : factories_) {
    if (slot) slot->dispose();
    slot.reset();
  }
  for (auto& names : lists_) names.clear();
}

void Timeline::onInventory(const Event& event) {
  const engine::Value& target = event.get("target");
  if (target == engine::Value("rarudu") && event.get("value") == engine::Value("added"))
    lib_.registry.setVar({.key = "rarudu", .value = 3, .replace = true});
  else if (target == engine::Value("shirt"))
    putOnShirt();
}

// The variable must be set first, as buildLists() reads it through ownsShirt(). The bugs and arms
// factories are kept because their names are the same in both looks.
void Timeline::putOnShirt() {
  lib_.registry.setVar({.key = "shirt", .value = true, .replace = true});
  buildLists();
  clean(AnimationGroup::dude);
  clean(AnimationGroup::title);
}

void Timeline::onClean(const Event& event) {
  if (event.get("target") != engine::Value("game")) return;
  clean(AnimationGroup::dude);
  buildLists();
}

}  // namespace game
