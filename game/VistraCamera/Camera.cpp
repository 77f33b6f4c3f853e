/*
 * Scrolls a stack of depth layers on each frame so that a tracked object is drawn towards the
 * tracking point. init builds the stage and the main layer and starts the frame listener; kill
 * takes them down, and most calls throw in between. step measures the actor's speed, moves the
 * layers, then lets the tile strips recycle. Panning and dragging reuse this path: they move an
 * invisible dummy in the main layer and track it like any other object.
 */
#include "VistraCamera/Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Shapes.h"

namespace game {

namespace {

// The faster the actor, the smaller the divisor and the quicker the camera catches up. An ease of
// 10 gives 6.4 at speed 20 and 1 at speed 50. The floor of 1 means a layer can reach its target in
// one step but not overshoot it.
double easeDivisor(double ease, double speed) {
  return std::max(1.0, ease - (speed / ease) * 1.8);
}

// Timers and tweens are checked through different engine services, so the caller supplies the
// test.
template <typename Handle, typename IsLive>
void dropFinished(std::vector<Handle>& handles, IsLive isLive) {
  std::erase_if(handles, [&](const Handle& handle) { return !isLive(handle); });
}

}  // namespace

Camera::Camera(const Options& options)
    : engine_(options.engine),
      display_(options.display),
      screen_(options.screen),
      trackingPoint_{options.screen.centerX, options.screen.centerY},
      undo_(engine::Subscription::ending([this] {
        // kill throws when the camera is not running, hence the test. It leaves waiting track
        // timers alone, so they are cancelled separately.
        if (running_) kill();
        for (const auto& timer : pendingTracks_) engine_.timers().cancel(timer);
      })) {}

void Camera::requireRunning() const {
  if (!running_) throw std::runtime_error("The camera is not running; call init first");
}

void Camera::init() {
  // A second call while running changes nothing.
  if (running_) return;
  running_ = true;
  // The main layer is the first entry in layers_, and insertLayer relies on that.
  mainLayer_ = std::make_shared<DepthLayer>(1, AxisLock::none);
  stage_ = std::make_shared<engine::Group>();
  stage_->insert(mainLayer_);
  engine_.stage().insert(stage_);
  layers_ = {mainLayer_};
  stepListener_ = engine_.ticks().add([this](const engine::FrameEvent&) { step(); });
}

// Bounds and tracking point are not cleared, so they still hold after the next init.
void Camera::kill() {
  requireRunning();
  // A pan cannot outlive its layers: its completion would never run and leave
  // the camera panning when it starts again.
  for (const auto& tween : panTweens_) engine_.tweens().cancel(tween);
  panTweens_.clear();
  panning = false;
  actor_.reset();
  dummy_.reset();
  stepListener_.cancel();
  disableDrag();
  horizontalStrips_.clear();
  verticalStrips_.clear();
  for (const auto& layer : layers_) layer->removeSelf();
  stage_->removeSelf();
  stage_.reset();
  mainLayer_.reset();
  layers_.clear();
  running_ = false;
}

void Camera::add(const std::shared_ptr<engine::DisplayObject>& object, std::optional<double> depth,
                 AxisLock axisLock) {
  requireRunning();
  std::shared_ptr<DepthLayer> layer = mainLayer_;
  if (depth) {
    // Searches from the newest layer back and looks at one match. If that layer has another axis
    // lock a new layer is made, even when an older one would fit.
    const auto last = std::find_if(layers_.rbegin(), layers_.rend(), [&](const auto& candidate) {
      return candidate->depth == *depth;
    });
    layer = last != layers_.rend() && (*last)->axisLock == axisLock ? *last : nullptr;
  }
  if (!layer) {
    // The depth is known to be set here: without one, layer would be the main layer.
    layer = std::make_shared<DepthLayer>(*depth, axisLock);
    layer->insert(object);
    layers_.push_back(layer);
    // A layer whose depth is zero or less joins the list but is not put on the stage.
    if (*depth > 0) insertLayer(layer);
    return;
  }
  layer->insert(object);
  // Positions are given as seen on the stage, while the layer may have scrolled. With the layer at
  // -100, an object given x 50 gets 150 and still appears at 50.
  object->x -= layer->x;
  object->y -= layer->y;
}

// The drawing place comes from the layer list (the order of making), not from the stage.
void Camera::insertLayer(const std::shared_ptr<DepthLayer>& layer) {
  // Starts past the main layer and stops at the first depth that is not smaller. add has already
  // appended the new layer, so the search ends there at the latest and cannot run off the list.
  std::size_t index = 1;
  while (layers_[index]->depth < layer->depth) ++index;
  stage_->insert(index, layer);
  // Keeps the main layer in front of all others, including those with a greater depth.
  mainLayer_->toFront();
}

// Takes effect after 100 ms, and the current actor is followed until then. A null object leaves
// the current actor in place.
void Camera::track(const std::shared_ptr<engine::DisplayObject>& object) {
  requireRunning();
  if (!object) return;
  dropFinished(pendingTracks_,
               [&](const auto& timer) { return engine_.timers().isPending(timer); });
  std::weak_ptr<engine::DisplayObject> weak = object;
  pendingTracks_.push_back(
      engine_.timers().start({.delay = 100}, [this, weak](const engine::TimerEvent&) {
        const auto tracked = weak.lock();
        // The object may have been removed, or the camera stopped, during the delay.
        if (!tracked || tracked->isRemoved() || !running_) return;
        // The previous position starts at the present one, so the first step does not measure a
        // false jump.
        actor_ = Actor{.object = tracked, .xPrev = tracked->x, .yPrev = tracked->y};
        // The follow formulas need the actor's position in main layer coordinates.
        mainLayer_->insert(tracked);
      }));
}

void Camera::untrack() {
  requireRunning();
  actor_.reset();
}

// An actor whose object has gone counts as none, though actor_ itself stays set.
std::shared_ptr<engine::DisplayObject> Camera::liveActor() const {
  if (!actor_) return nullptr;
  auto object = actor_->object.lock();
  return object && !object->isRemoved() ? object : nullptr;
}

std::shared_ptr<engine::DisplayObject> Camera::liveDummy() const {
  auto dummy = dummy_.lock();
  return dummy && !dummy->isRemoved() ? dummy : nullptr;
}

// Falls back to the dummy, for instance while a pan's dummy still waits for its tracking to begin.
std::shared_ptr<engine::DisplayObject> Camera::getActor() const {
  requireRunning();
  if (auto actor = liveActor()) return actor;
  return liveDummy();
}

std::shared_ptr<engine::Group> Camera::getStage() const {
  requireRunning();
  return stage_;
}

// Gives the oldest layer of that exact depth, whereas add looks at the newest. A depth of 1 gives
// the main layer.
std::shared_ptr<DepthLayer> Camera::getStage(double depth) const {
  requireRunning();
  const auto found = std::find_if(layers_.begin(), layers_.end(),
                                  [depth](const auto& layer) { return layer->depth == depth; });
  return found != layers_.end() ? *found : nullptr;
}

void Camera::setAlpha(double alpha) {
  requireRunning();
  stage_->alpha = alpha;
}

// Works without a running camera; a coordinate left out keeps its value.
void Camera::setTrackingPoint(std::optional<double> x, std::optional<double> y) {
  trackingPoint_ = {x.value_or(trackingPoint_.x), y.value_or(trackingPoint_.y)};
}

void Camera::step() {
  if (const auto actor = liveActor()) {
    // Speed is the distance covered since the last step, so it must be taken before the previous
    // position is overwritten.
    actor_->xSpeed = std::abs(actor_->xPrev - actor->x);
    actor_->ySpeed = std::abs(actor_->yPrev - actor->y);
    actor_->xPrev = actor->x;
    actor_->yPrev = actor->y;
    if (bounds_) {
      followBounded(*actor);
    } else {
      followFree(*actor, *actor_);
    }
  }
  // Strips recycle after the layers have moved, so they work from this frame's positions, and they
  // do so without an actor too.
  for (const auto& strip : horizontalStrips_) strip->recycle();
  for (const auto& strip : verticalStrips_) strip->recycle();
}

void Camera::followFree(const engine::DisplayObject& actor, const Actor& motion) {
  const double dx = easeDivisor(motionEase_, motion.xSpeed);
  const double dy = easeDivisor(motionEase_, motion.ySpeed);
  for (const auto& layer : layers_) {
    // With the tracking point at 160, the actor at 500, depth 0.5 and scale 1, the target is -170.
    // A layer at -100 with a divisor of 7 then moves by -10 to -110.
    const double targetX = (trackingPoint_.x / layer->xScale - actor.x) * layer->depth;
    const double targetY = (trackingPoint_.y / layer->yScale - actor.y) * layer->depth;
    if (layer->axisLock != AxisLock::x)
      layer->x = panning ? targetX : layer->x + (targetX - layer->x) / dx;
    if (layer->axisLock != AxisLock::y)
      layer->y = panning ? targetY : layer->y + (targetY - layer->y) / dy;
  }
}

// A facility no module uses; it keeps its own rules: no speed term, no scale, no lower
// limit on the divisor, and horizontal bounds that hold nothing back.
void Camera::followBounded(const engine::DisplayObject& actor) {
  const double toX = trackingPoint_.x - actor.x;
  const double toY = trackingPoint_.y - actor.y;
  const auto targetX = [&](const DepthLayer& layer) {
    // A layer locked in x still moves here, by the full distance instead of a share given by its
    // depth.
    return layer.axisLock == AxisLock::x ? toX : toX * layer.depth;
  };
  // Outside this band the layers keep their y. Inside it y is set at once, without easing.
  if (actor.y > bounds_->top && actor.y < bounds_->bottom) {
    for (const auto& layer : layers_) {
      layer->x += (targetX(*layer) - layer->x) / motionEase_;
      layer->y = layer->axisLock == AxisLock::y ? toY : toY * layer->depth;
    }
  }
  // Runs inside the band as well, where x therefore closes in twice a step: with an ease of 10, a
  // gap of 100 shrinks to 90 and then to 81.
  for (const auto& layer : layers_) layer->x += (targetX(*layer) - layer->x) / motionEase_;
}

// The maker refers to the options instead of copying them, so it can be called only while they
// exist.
TileStrip::PieceMaker Camera::pieceMaker(const TileOptions& options) const {
  if (const auto* file = std::get_if<std::string>(&options.source)) {
    return [this, file = *file, &options]() -> std::shared_ptr<engine::DisplayObject> {
      auto image =
          display_.newImageRect({.file = file, .width = options.width, .height = options.height});
      if (!image) throw std::runtime_error("Cannot make a tile of " + file);
      return image;
    };
  }
  const auto& sprites = std::get<SpritePieces>(options.source);
  return [&sprites]() -> std::shared_ptr<engine::DisplayObject> {
    return sprites.sheet->grabSprite(sprites.prefix, true);
  };
}

std::shared_ptr<TileStrip> Camera::tile(const TileOptions& options) {
  requireRunning();
  const auto* sprites = std::get_if<SpritePieces>(&options.source);
  auto strip = std::make_shared<TileStrip>(
      StripLayout{.width = options.width,
                  .height = options.height,
                  .extraScale = sprites ? sprites->extraScale : std::nullopt,
                  .orientation = options.orientation,
                  .gap = options.gap},
      pieceMaker(options), screen_);
  (options.orientation == Orientation::horizontal ? horizontalStrips_ : verticalStrips_)
      .push_back(strip);
  strip->setReferencePoint(engine::ReferencePoint::bottomLeft);
  // Placed in screen coordinates before add, which converts them if the layer has already
  // scrolled.
  strip->x = screen_.screenLeft;
  strip->y = screen_.screenBottom;
  add(strip, options.depth, options.axisLock);
  return strip;
}

void Camera::resetTiles() {
  requireRunning();
  for (const auto& strip : horizontalStrips_) strip->reset();
  for (const auto& strip : verticalStrips_) strip->reset();
}

// Reuses a living dummy or makes one that the main layer owns. With the tracking point at 160 and
// the main layer at -100, it is placed at 260; at scale 1 the layer's target is then 160 - 260 =
// -100, so tracking the dummy causes no jump.
std::shared_ptr<engine::DisplayObject> Camera::placeDummyUnderTrackingPoint() {
  auto dummy = liveDummy();
  if (!dummy) {
    auto marker = std::make_shared<engine::Rect>(engine::Rect::Options{.width = 5, .height = 5});
    marker->isVisible = false;
    mainLayer_->insert(marker);
    dummy_ = marker;
    dummy = marker;
  }
  dummy->x = trackingPoint_.x - mainLayer_->x;
  dummy->y = trackingPoint_.y - mainLayer_->y;
  return dummy;
}

void Camera::pan(PanOptions options) {
  requireRunning();
  panning = true;
  const auto actor = liveActor();
  const auto dummy = placeDummyUnderTrackingPoint();
  // A pan starts from the tracked object when there is one, otherwise from the tracking point.
  if (actor) {
    dummy->x = actor->x;
    dummy->y = actor->y;
  }
  track(dummy);
  dropFinished(panTweens_, [&](const auto& tween) { return engine_.tweens().isRunning(tween); });
  panTweens_.push_back(
      engine_.tweens().to(dummy, {.x = options.x,
                                  .y = options.y,
                                  .time = options.time,
                                  .delay = options.delay,
                                  .delta = options.delta,
                                  .easing = options.ease,
                                  .onComplete = [this, onComplete = std::move(options.onComplete)] {
                                    // The flag is cleared and the dummy let go before the caller's
                                    // step runs, so that step can start another pan without having
                                    // it undone.
                                    panning = false;
                                    if (running_) untrack();
                                    if (onComplete) onComplete();
                                  }}));
}

void Camera::cancelPan() {
  requireRunning();
  if (!panTweens_.empty()) engine_.tweens().cancel(panTweens_.back());
  // A cancelled tween does not run its completion, so the flag is cleared here.
  panning = false;
  const auto dummy = liveDummy();
  // An ordinary actor stays tracked; the dummy is removed only when it is the one being followed.
  if (dummy && liveActor() == dummy) {
    untrack();
    dummy->removeSelf();
    dummy_.reset();
  }
}

void Camera::setCameraBounds(const CameraBounds& bounds) {
  requireRunning();
  // Moves each bound inwards by the tracking point: top 0 and bottom 1000 with a tracking y of 240
  // become 240 and 760. A later change of the tracking point does not update them.
  bounds_ = CameraBounds{.left = bounds.left + trackingPoint_.x,
                         .top = bounds.top + trackingPoint_.y,
                         .right = bounds.right - trackingPoint_.x,
                         .bottom = bounds.bottom - trackingPoint_.y};
}

void Camera::enableDrag(AxisLock axis) {
  requireRunning();
  // While a drag listener is active, another call is ignored, including its axis.
  if (dragListener_.active()) return;
  dragAxis_ = axis;
  dragListener_ = engine_.touch().addScreenListener(
      [this](const engine::TouchEvent& event) { return drag(event); });
}

void Camera::disableDrag() {
  dragListener_.cancel();
}

bool Camera::drag(const engine::TouchEvent& event) {
  // The first event ever seen starts a drag even if it is not a beginning, so dragStart_ is set
  // before a move uses it.
  if (event.phase == engine::TouchPhase::began || !sawTouch_) {
    sawTouch_ = true;
    const auto dummy = placeDummyUnderTrackingPoint();
    dragStart_ = {dummy->x, dummy->y};
    dragging = true;
    track(dummy);
  } else if (event.phase == engine::TouchPhase::moved) {
    if (const auto dummy = liveDummy()) {
      // The dummy moves against the finger: from 260, a drag from 100 to 130 puts it at 230, and
      // the content follows 30 to the right. The axis names the direction that stays free, the
      // reverse of a layer's lock in followFree.
      if (dragAxis_ != AxisLock::y) dummy->x = dragStart_.x + event.xStart - event.x;
      if (dragAxis_ != AxisLock::x) dummy->y = dragStart_.y + event.yStart - event.y;
    }
  }
  return false;
}

void Camera::zoom() {
  requireRunning();
  for (const auto& layer : layers_) {
    // The change is relative: a scale of 1 ends at 0.8, and a second zoom after that at 0.6. The
    // handles are not kept, so cancelPan does not stop a zoom.
    engine_.tweens().to(layer, {.xScale = -0.2,
                                .yScale = -0.2,
                                .time = 2000,
                                .delta = true,
                                .easing = engine::Easing::inOutQuad});
  }
}

}  // namespace game
