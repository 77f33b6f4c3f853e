// Camera: the parallax camera. It owns the camera stage, a group on the
// display holding the depth layers, and moves every layer towards a target
// that follows one tracked object, the actor.
//
// Lifetime: stopped when made; init() starts it (a second call does nothing)
// and kill() takes every layer and strip away. Every operation but init(),
// running(), setMotionEase() and setTrackingPoint() needs a running camera and
// throws std::runtime_error otherwise. The camera's step is an engine tick
// listener of its own, so it runs while the game's frame loop is paused.
//
// Layers: the main layer (depth 1) is first in the layer list and always the
// topmost child of the stage. A new layer of depth above 0 goes into the
// stage at a place taken from the layer list, the order of making, so the
// drawing order is not sorted by depth; a layer of depth 0 or less is listed
// and moved but never drawn.
//
// Tracking: track() makes the object the actor 100 ms later, on an engine
// timer that nothing cancels; untrack() and the end of a pan act at once.
// The camera holds the actor, the pan dummy and delayed tracks weakly: an
// object removed by its owner stops being followed, and a delayed track whose
// object is gone does nothing.
//
// Each step, with an actor, a layer of depth d and scale s moves towards
// ((P.x / s.x - A.x) d, (P.y / s.y - A.y) d), P being the tracking point and A
// the actor; straight onto it while panning, else by the distance over
// e - (speed / e) x 1.8 (at least 1) per axis, e being the motion ease and the
// speed the actor's movement since the last step. Then every horizontal and
// every vertical strip recycles at most one piece, with or without an actor.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "QuarnelLib/Display.h"
#include "QuarnelLib/ScreenMetrics.h"
#include "VistraCamera/DepthLayer.h"
#include "VistraCamera/TileStrip.h"
#include "engine/Engine.h"
#include "engine/TweenEasing.h"
#include "sheetPicker.h"

namespace game {

/// Pieces cut from a sheet by frame-name prefix, optionally scaled once more.
struct SpritePieces {
  std::shared_ptr<SheetHandle> sheet;
  std::string prefix;
  std::optional<double> extraScale{};
};

/// An image file name, drawn at the strip's width by its height, or sprites of a sheet.
using PieceSource = std::variant<std::string, SpritePieces>;

struct TileOptions {
  PieceSource source;
  double width = 0;               ///< content units each piece is drawn wide
  double height = 0;              ///< image pieces' height; the piece height of vertical strips
  std::optional<double> depth{};  ///< the main layer when unset
  AxisLock axisLock = AxisLock::none;
  Orientation orientation = Orientation::horizontal;
  double gap = 0;
};

struct PanOptions {
  std::optional<double> x{};  ///< offsets from the dummy, or main-layer coordinates without delta
  std::optional<double> y{};
  double time = 500;  ///< milliseconds
  double delay = 0;   ///< milliseconds
  bool delta = true;
  engine::Easing ease = engine::Easing::inOutQuad;
  std::function<void()> onComplete{};
};

struct CameraBounds {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

class Camera {
 public:
  struct Options {
    engine::Engine& engine;
    Display& display;
    const ScreenMetrics& screen;
  };

  /// Everything given must outlive the camera.
  explicit Camera(const Options& options);
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  void init();
  /// Forgets the actor and the dummy and removes every layer, strip and the stage; the
  /// tracking point, the motion ease and the bounds stay.
  void kill();
  [[nodiscard]] bool running() const { return running_; }

  /// Without a depth into the main layer; else into the last layer of that depth when its
  /// lock matches, else into a new layer. Moved by minus the layer's offset, except into
  /// a new layer, so the object keeps its place on screen.
  void add(const std::shared_ptr<engine::DisplayObject>& object,
           std::optional<double> depth = std::nullopt, AxisLock axisLock = AxisLock::none);

  /// 100 ms later the object becomes the actor and joins the main layer unmoved.
  void track(const std::shared_ptr<engine::DisplayObject>& object);
  void untrack();
  /// The actor; without one the pan dummy, if any; else null.
  [[nodiscard]] std::shared_ptr<engine::DisplayObject> getActor() const;

  [[nodiscard]] std::shared_ptr<engine::Group> getStage() const;
  /// The first layer of that depth in the layer list, or null.
  [[nodiscard]] std::shared_ptr<DepthLayer> getStage(double depth) const;
  [[nodiscard]] const std::vector<std::shared_ptr<DepthLayer>>& layers() const { return layers_; }
  void setAlpha(double alpha);

  /// Divides each layer's step; 1 puts every layer on its target at every step.
  void setMotionEase(double ease) { motionEase_ = ease; }
  [[nodiscard]] double motionEase() const { return motionEase_; }
  void setTrackingPoint(std::optional<double> x, std::optional<double> y);
  [[nodiscard]] engine::Point trackingPoint() const { return trackingPoint_; }

  /// Builds a strip, places its bottom-left corner at (screenLeft, screenBottom) and adds it.
  std::shared_ptr<TileStrip> tile(const TileOptions& options);
  void resetTiles();

  /// Tweens the pan dummy, which is tracked; at the end panning clears and the actor is
  /// untracked before onComplete runs.
  void pan(PanOptions options);
  /// Stops the latest pan without onComplete and removes the dummy when it is the actor.
  void cancelPan();

  /// Bounds are kept relative to the tracking point at the time of the call.
  void setCameraBounds(const CameraBounds& bounds);
  /// Drags the world with every touch on the screen; AxisLock::none drags on both axes.
  void enableDrag(AxisLock axis = AxisLock::none);
  void disableDrag();
  void zoomTo(double level) { zoomLevel = level; }
  /// Tweens every layer's scale by -0.2 over 2000 ms.
  void zoom();

  bool panning = false;
  bool dragging = false;
  double zoomLevel = 1;

 private:
  struct Actor {
    std::weak_ptr<engine::DisplayObject> object;
    double xPrev = 0;
    double yPrev = 0;
    double xSpeed = 0;
    double ySpeed = 0;
  };

  void requireRunning() const;
  void step();
  void followFree(const engine::DisplayObject& actor, const Actor& motion);
  void followBounded(const engine::DisplayObject& actor);
  [[nodiscard]] std::shared_ptr<engine::DisplayObject> liveActor() const;
  [[nodiscard]] std::shared_ptr<engine::DisplayObject> liveDummy() const;
  std::shared_ptr<engine::DisplayObject> placeDummyUnderTrackingPoint();
  void insertLayer(const std::shared_ptr<DepthLayer>& layer);
  bool drag(const engine::TouchEvent& event);
  [[nodiscard]] TileStrip::PieceMaker pieceMaker(const TileOptions& options) const;

  engine::Engine& engine_;
  Display& display_;
  const ScreenMetrics& screen_;
  bool running_ = false;
  std::shared_ptr<engine::Group> stage_;
  std::shared_ptr<DepthLayer> mainLayer_;
  std::vector<std::shared_ptr<DepthLayer>> layers_;
  std::optional<Actor> actor_;
  engine::Point trackingPoint_;
  double motionEase_ = 5;
  std::vector<std::shared_ptr<TileStrip>> horizontalStrips_;
  std::vector<std::shared_ptr<TileStrip>> verticalStrips_;
  std::weak_ptr<engine::DisplayObject> dummy_;
  std::optional<CameraBounds> bounds_;
  std::vector<engine::Timers::Handle> pendingTracks_;
  std::vector<engine::Tweens::Handle> panTweens_;
  AxisLock dragAxis_ = AxisLock::none;
  bool sawTouch_ = false;
  engine::Point dragStart_;
  engine::Subscription stepListener_;
  engine::Subscription dragListener_;
  engine::Subscription undo_;
};

}  // namespace game
