/*
 * Runs the health loop of a game over the bus: a bite lowers the ledger's health and is reported
 * as a "health" event, whose listener redraws the bar or announces the death. Poison feeds extra
 * mosquito bites into the same path, so they are charged like real ones. build() and teardown()
 * bracket a run, and the "health" listener is held apart from the other run listeners so that
 * death can end it alone.
 */
#include "view/healthMeter.h"

#include <algorithm>

#include "events/BugKindField.h"
#include "events/EventNames.h"
#include "util/ValueNumber.h"

namespace game {

namespace {

constexpr engine::Color kBarRed{.r = 214, .g = 49, .b = 14, .a = 255};
constexpr engine::Color kBarGrey{.r = 53, .g = 53, .b = 53, .a = 255};
constexpr engine::Color kPoisonGreen{.r = 0, .g = 200, .b = 0, .a = 255};
constexpr double kFrameLift = 23;  // the frame's bottom above screenBottom
constexpr double kDeadBar = -100;
constexpr double kRevivedBar = 102;

}  // namespace

// The shirt takes 30% off: a tough mosquito's 0.7 becomes 0.49, a malaria bite's 0.5 becomes 0.35.
double biteDamage(BugKind kind, bool shirt) {
  double damage = 0;
  if (kind == BugKind::mosquito) damage = 0.2;
  if (kind == BugKind::toughMosquito) damage = 0.7;
  if (kind == BugKind::malaria) damage = 0.5;
  return shirt ? damage * 0.7 : damage;
}

HealthMeter::HealthMeter(const Foundation& foundation)
    : foundation_(foundation),
      sheet_(foundation.sheets.grabSheet("spritesBg" + foundation.lib.screen.suffix)) {}

void HealthMeter::listen() {
  begin_ = foundation_.bus.addEventListener(bus::begin, [this](const Event&) { build(); });
}

HealthMeter::~HealthMeter() {
  teardown();
}

void HealthMeter::build() {
  // A meter left over from a run that was never cleaned would hear every bite twice.
  teardown();
  QuarnelLib& lib = foundation_.lib;
  const ScreenMetrics& screen = lib.screen;
  Manager& bus = foundation_.bus;
  runListeners_.add(bus.addEventListener(bus::reset, [this](const Event&) { onReset(); }));
  runListeners_.add(bus.addEventListener(bus::bite, [this](const Event& event) { onBite(event); }));
  listenForHealth();
  runListeners_.add(bus.addEventListener(bus::clean, [this](const Event& event) {
    if (event.get("target") == engine::Value("game")) teardown();
  }));

  const auto frame = sheet_->grabSprite("health", true);
  frame->setReferencePoint(engine::ReferencePoint::bottomCenter);
  // The lower limit of 1 prevents a division by zero for a frame without width.
  const double scale = kFrameWidth / std::max(frame->width(), 1.0);
  frame->xScale = scale;
  frame->yScale = scale;
  frame->x = screen.centerX;
  frame->y = screen.screenBottom - kFrameLift;
  const double height = frame->height() * scale;

  bar_ = std::make_shared<engine::Group>();
  // Red lies left of the group's origin and grey right of it, so moving the group along x shifts
  // the border between them.
  red_ = lib.display.newRect(
      {.parent = bar_, .x = -kFrameWidth, .y = -height, .width = kFrameWidth, .height = height});
  red_->setFillColor(kBarRed);
  auto grey = lib.display.newRect(
      {.parent = bar_, .x = 0, .y = -height, .width = kFrameWidth, .height = height});
  grey->setFillColor(kBarGrey);
  bar_->y = frame->y;

  auto masked = lib.display.newGroup({bar_});
  if (auto mask = lib.engine.textures().load("png_healthBarMask.png")) {
    masked->setMask(mask);
    masked->maskX = screen.centerX;
    masked->maskY = frame->y - height / 2;
    masked->maskScaleX = 0.5;
    masked->maskScaleY = 0.5;
  }
  meter_ = lib.display.newGroup({masked, frame});
  showBar(screen.centerX + kFrameWidth / 2, 100);
  lib.methods.fadeIn(meter_);
}

// Also runs before the first build, hence the check on meter_. begin_ stays registered, so the
// next "begin" can build again.
void HealthMeter::teardown() {
  runListeners_.clear();
  healthListener_.cancel();
  endPoison();
  if (meter_) meter_->removeSelf();
  meter_.reset();
  bar_.reset();
  red_.reset();
}

void HealthMeter::listenForHealth() {
  // A reset without a death before it finds the listener still active; a second one would handle
  // each report twice.
  if (healthListener_.active()) return;
  healthListener_ = foundation_.bus.addEventListener(
      bus::health, [this](const Event& event) { onHealth(event); });
}

void HealthMeter::onBite(const Event& event) {
  const std::optional<BugKind> kind = bugKindOf(event, foundation_.lib.printer);
  if (!kind) return;
  const double damage = biteDamage(*kind, foundation_.lib.registry.getVar("shirt").isSet());
  if (kind == BugKind::malaria) startPoison();
  GameLedger& ledger = foundation_.ledger;
  // Hands over the loss as a negative number, then reads the resulting health back for the report.
  ledger.setVar("health", -damage);
  foundation_.bus.dispatchEvent(
      {.name = std::string(bus::health),
       .fields = {{"task", "updateHealth"}, {"health", ledger.getVar("health")}}});
}

void HealthMeter::onHealth(const Event& event) {
  if (event.get("task") != engine::Value("updateHealth")) return;
  const double health = numberOf(event.get("health"));
  if (health >= 0.5) {
    // A health of 75 gives a model position of 50 and draws the red edge 50 units right of the
    // centre.
    showBar(2 * health - 100, health);
    return;
  }
  // Cancelled before "dead" goes out, so further low reports cannot announce the death again until
  // onReset() listens anew.
  healthListener_.cancel();
  showBar(kDeadBar, 0);
  if (meter_) foundation_.lib.methods.fadeOut(meter_);
  foundation_.bus.dispatchEvent({.name = std::string(bus::dead)});
}

void HealthMeter::onReset() {
  showBar(kRevivedBar, 100);
  if (meter_) foundation_.lib.methods.fadeIn(meter_);
  listenForHealth();
}

void HealthMeter::showBar(double x, double health) {
  barX_ = x;
  if (bar_)
    bar_->x = foundation_.lib.screen.centerX - kInsideWidth / 2 +
              kInsideWidth / 100 * std::clamp(health, 0.0, 100.0);
}

// Another malaria bite during the poison restarts the ramp and the skipped frame but keeps the one
// frame function.
void HealthMeter::startPoison() {
  poisonSkip_ = true;
  if (red_) red_->setFillColor(kPoisonGreen);
  redLevel_ = 14;
  greenLevel_ = 249;
  if (!poison_.active())
    poison_ = foundation_.loop.add([this](const engine::FrameEvent&) { poisonTick(); });
}

void HealthMeter::poisonTick() {
  if (poisonSkip_) {
    poisonSkip_ = false;
    return;
  }
  // A hundred ticks lead from (14, 249) to (214, 49), the red and green of kBarRed. Their bites
  // cost 20 health in total, or 14 with the shirt.
  redLevel_ += 2;
  greenLevel_ -= 2;
  if (red_)
    red_->setFillColor({.r = static_cast<std::uint8_t>(redLevel_),
                        .g = static_cast<std::uint8_t>(greenLevel_),
                        .b = 14,
                        .a = 255});
  foundation_.bus.dispatchEvent(
      {.name = std::string(bus::bite), .fields = {{"type", bugKindName(BugKind::mosquito)}}});
  // Tested after the dispatch, so the hundredth bite is still sent. If a listener tears the meter
  // down meanwhile, the level is back at 14 and nothing more happens here.
  if (redLevel_ >= 214) endPoison();
}

void HealthMeter::endPoison() {
  poison_.cancel();
  poisonSkip_ = false;
  redLevel_ = 14;
  greenLevel_ = 249;
}

}  // namespace game
