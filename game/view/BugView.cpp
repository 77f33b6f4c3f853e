/*
 * Shows one bug as a looping animation or as a splat picture, both held in one display group. Bees
 * and mosquitoes use a flipbook from the factory shared through BugViews, and the other kinds use
 * a view from the timeline module, so just one of flipbook_ and view_ is set. change() switches
 * between states and leaves the animation playing, or paused behind the splat.
 */
#include "view/BugView.h"

#include "QuarnelLib/TextExtensions.h"

namespace game {

namespace {

constexpr double kSplatWidth = 41;
constexpr double kSplatHeight = 39;
constexpr double kSplatScale = 1.5;

}  // namespace

// Variant 2 gives "png_splat2.png", or "png_nook_splat2.png" with nook set.
std::string splatImageFile(int variant, bool nook) {
  return std::string("png_") + (nook ? "nook_" : "") + "splat" + std::to_string(variant) + ".png";
}

BugViews::BugViews(Options options)
    : options_(std::move(options)),
      flipbooks_(options_.animation.spriteFactory("spritesAnimations")) {}

BugView::BugView(BugViews& views, BugKind kind) : views_(views), kind_(kind) {
  Display& display = views_.options_.display;
  group_ = display.newGroup();
  splat_ = display.newImageRect(
      {.parent = group_,
       .file = splatImageFile(views_.options_.random(1, 3), views_.options_.nook),
       .width = kSplatWidth,
       .height = kSplatHeight,
       .key = "c"});
  if (splat_) {
    splat_->x = -2;
    splat_->y = 1;
    splat_->xScale = kSplatScale;
    splat_->yScale = kSplatScale;
    splat_->isVisible = false;
  }
  change();
}

BugView::~BugView() {
  group_->removeSelf();
}

engine::DisplayObject* BugView::animation() const {
  if (flipbook_) return flipbook_.get();
  return view_.get();
}

// A splat leaves state_ untouched, so returning to the state shown before it resumes that
// animation without preparing it again.
void BugView::change(std::string_view state) {
  if (state == "splat") {
    if (engine::DisplayObject* shown = animation()) shown->isVisible = false;
    if (splat_) splat_->isVisible = true;
    pause();
    return;
  }
  if (splat_) splat_->isVisible = false;
  prepareAnimation(state);

  engine::DisplayObject* shown = animation();
  shown->setReferencePoint(engine::ReferencePoint::center);
  shown->x = 0;
  shown->y = 0;
  shown->isVisible = true;
  play();
  // Only the first change inserts the animation, which moves a timeline view off the stage and
  // into the bug's group; later changes reuse the same object.
  if (firstChange_)
    group_->insert(flipbook_ ? std::shared_ptr<engine::DisplayObject>(flipbook_)
                             : std::shared_ptr<engine::DisplayObject>(view_));
  firstChange_ = false;
}

// Must run while firstChange_ is still true on the first call, since that is when the animation
// object is made. A bee has one timeline and ignores the state.
void BugView::prepareAnimation(std::string_view state) {
  const bool changed = firstChange_ || state != state_;
  if (kind_ == BugKind::bee) {
    if (firstChange_) {
      flipbook_ = views_.flipbooks_->newFlipbook();
      flipbook_->prepare("timeline_bee");
    }
    return;
  }
  if (kind_ == BugKind::mosquito) {
    if (firstChange_) flipbook_ = views_.flipbooks_->newFlipbook();
    if (changed) flipbook_->prepare("timeline_mosquito" + capitalised(state));
  } else {
    const std::string name = "timeline_" + std::string(bugKindName(kind_)) + capitalised(state);
    if (firstChange_) view_ = views_.options_.timeline.getView(AnimationGroup::bugs, name);
    if (changed) {
      view_->prepare(name);
      // Views arrive set to play once, so without this the bug would stop after one pass.
      view_->playType(engine::PlayType::loop);
    }
  }
  if (changed) state_ = std::string(state);
}

void BugView::pause() {
  if (flipbook_) flipbook_->pause();
  if (view_) view_->pause();
}

void BugView::play() {
  if (flipbook_) flipbook_->play();
  if (view_) view_->play();
}

}  // namespace game
