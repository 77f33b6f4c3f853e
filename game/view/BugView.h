// BugView: draws one bug, a group on the stage holding the bug's animation
// and its splat image, switched between by a state name.
//
// States: "" flying, "biting", "2" and "3" flying after one or two hits,
// "2Biting" and "3Biting" biting after them, "splat" dead. A mosquito plays
// the flipbooks "timeline_mosquito" and "timeline_mosquitoBiting", a bee the
// flipbook "timeline_bee" in every state; every other kind plays a looping
// animation view of the "bugs" group named "timeline_" + the kind's name +
// the state with its first letter in upper case. Only a change to another
// state prepares the animation again. The splat image ("png_[nook_]splatN.png",
// N drawn once per view) is the group's first child, the animation above it.
//
// One view serves a pooled bug for its whole life; clean() only pauses it.
// BugViews, the module, makes the flipbooks' sprite factory when it is made,
// so it must come after the animation view factory, which sets the sprite
// factories' options first; both must outlive every view.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "QuarnelLib/Display.h"
#include "engine/AnimationPlayer.h"
#include "engine/Flipbook.h"
#include "engine/Group.h"
#include "engine/Image.h"
#include "model/BugKind.h"
#include "timeline.h"
#include "util/RandomInt.h"

namespace game {

class BugViews;

class BugView {
 public:
  BugView(BugViews& views, BugKind kind);
  ~BugView();
  BugView(const BugView&) = delete;
  BugView& operator=(const BugView&) = delete;

  /// Shows the state's animation and plays it, or the splat image for "splat".
  void change(std::string_view state = "");
  void pause();
  void play();
  /// Pauses the animation; the group, the animation and the splat image stay.
  void clean() { pause(); }

  [[nodiscard]] const std::shared_ptr<engine::Group>& group() const { return group_; }
  [[nodiscard]] BugKind kind() const { return kind_; }
  /// The flipbook of a mosquito or a bee; null for the other kinds.
  [[nodiscard]] const std::shared_ptr<engine::Flipbook>& flipbook() const { return flipbook_; }
  /// The animation view of a malaria bug or a tough mosquito; null for the other kinds.
  [[nodiscard]] const std::shared_ptr<engine::AnimationView>& animationView() const {
    return view_;
  }
  [[nodiscard]] const std::shared_ptr<engine::Image>& splat() const { return splat_; }

 private:
  [[nodiscard]] engine::DisplayObject* animation() const;
  void prepareAnimation(std::string_view state);

  BugViews& views_;
  BugKind kind_;
  std::shared_ptr<engine::Group> group_;
  std::shared_ptr<engine::Image> splat_;
  std::shared_ptr<engine::Flipbook> flipbook_;
  std::shared_ptr<engine::AnimationView> view_;
  std::string state_;
  bool firstChange_ = true;
};

class BugViews {
 public:
  struct Options {
    Display& display;
    engine::AnimationPlayer& animation;
    Timeline& timeline;
    RandomInt random;
    bool nook = false;  ///< the build's splat images carry "nook_"
  };

  explicit BugViews(Options options);

  /// A new view of the kind, showing it flying.
  [[nodiscard]] std::unique_ptr<BugView> make(BugKind kind) {
    return std::make_unique<BugView>(*this, kind);
  }

 private:
  friend class BugView;

  Options options_;
  std::shared_ptr<engine::SpriteFactory> flipbooks_;
};

/// "png_" + "nook_" (only for the Nook build) + "splat" + the variant (1 to 3) + ".png".
[[nodiscard]] std::string splatImageFile(int variant, bool nook);

}  // namespace game
