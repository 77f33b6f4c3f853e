/*
 * Runs the swarm from one repeating timer: when it expires, launchWave() arms it again, picks a
 * wave and sends a sleeping bug per entry along an optional hover point to a bite spot. The bugs
 * come from pools filled in stages, and the callback given to each bug, bugAsleep(), frees its
 * spot for later waves. Waves, kinds, spots, launch and hover points are numbered from 1, so
 * lookups subtract 1.
 */
#include "controller/BugManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "events/EventNames.h"

namespace game {

namespace {

constexpr std::array<engine::Point, 7> kSpotOffsets{{
    {-8, 8},
    {0.04, 30},
    {-14, 55},
    {20, 55},
    {35, 81},
    {-24, 100},
    {25, 110},
}};

}  // namespace

SwarmPoints measureSwarmPoints(const ScreenMetrics& s) {
  SwarmPoints points{};
  const double base = s.screenBottom - (s.screenHeight + s.screenTop) * 0.63;
  for (std::size_t i = 0; i < kSpotOffsets.size(); ++i)
    points.spots[i] = {
        .x = s.centerX + kSpotOffsets[i].x, .y = base + kSpotOffsets[i].y, .held = false};

  const double left = s.screenLeft, right = s.screenRight, top = s.screenTop;
  const double bottom = s.screenBottom, width = s.screenWidth, height = s.screenHeight;
  // A wave entry's single launch number picks both its launch and its hover point, so place n here
  // belongs with place n of hover below. onDead() draws from the last ten, 10 to 19.
  points.launch = {{
      {left - 100, top + height * 0.7},      {left - 100, top + height * 0.4},
      {left - 100, top - height * 0.2},      {left + width * 0.25, top - height * 0.2},
      {s.centerX, top - height * 0.2},       {left + width * 0.75, top - height * 0.2},
      {right + 100, top - height * 0.2},     {right + 100, top + height * 0.4},
      {right + 100, top + height * 0.7},     {left - 185, bottom - height * 0.35},
      {left - 150, bottom - height * 0.55},  {left - 115, bottom - height * 0.75},
      {left + width * 0.125, top - 115},     {left + width * 0.375, top - 150},
      {left + width * 0.625, top - 150},     {left + width * 0.875, top - 115},
      {right + 115, bottom - height * 0.75}, {right + 150, bottom - height * 0.55},
      {right + 185, bottom - height * 0.35},
  }};
  points.hover = {{
      {left + width * 0.13, top + height * 0.65},
      {left + width * 0.13, top + height * 0.4},
      {left + width * 0.13, top + height * 0.15},
      {left + width * 0.3, top + height * 0.15},
      {s.centerX, top + height * 0.15},
      {left + width * 0.7, top + height * 0.15},
      {right - width * 0.13, top + height * 0.15},
      {right - width * 0.13, top + height * 0.4},
      {right - width * 0.13, top + height * 0.65},
      {left + width * 0.1, bottom - height * 0.35},
      {left + width * 0.13, bottom - height * 0.55},
      {left + width * 0.18, bottom - height * 0.75},
      {left + width * 0.27, top + height * 0.2},
      {left + width * 0.4, top + height * 0.15},
      {left + width * 0.6, top + height * 0.15},
      {right - width * 0.27, top + height * 0.2},
      {right - width * 0.18, bottom - height * 0.75},
      {right - width * 0.13, bottom - height * 0.55},
      {right - width * 0.1, bottom - height * 0.35},
  }};
  return points;
}

// Adding levelSum - 1 before the division rounds it up. For level 3 and sum 6, r 1 and 2 give 1, r
// 3 and 4 give 2, r 5 and 6 give 3, so a draw from 1 to the sum stays within 1 to level. A sum of
// 0 would otherwise be a division by zero.
int waveIndex(int r, int level, int levelSum) {
  if (levelSum <= 0) return 1;
  return (r * level + levelSum - 1) / levelSum;
}

// Up to 1000 feet the defaults 25 and 10 hold. At 2500 feet k is 3.75 taken up to 4, giving base
// 21 and step 6; at 12000 feet k is 18 and both lower limits apply, 10 and 2.
HoverTiming hoverTiming(double feet) {
  if (feet <= 1000) return {};
  const int k = static_cast<int>(std::ceil(feet * 0.001 * 1.5));
  return {.base = std::max(25 - k, 10), .step = std::max(10 - k, 2)};
}

// The member order counts: views_ copies the random function before services_ moves it away, and
// points_ reads the screen through services_.
BugManager::BugManager(Options options)
    : views_({.display = options.foundation.lib.display,
              .animation = options.foundation.lib.animation,
              .timeline = options.timeline,
              .random = options.random ? options.random : drawFrom(options.foundation.lib.random),
              .nook = options.nook}),
      sounds_(options.foundation.lib.engine.audio()),
      services_({.lib = options.foundation.lib,
                 .bus = options.foundation.bus,
                 .loop = options.foundation.loop,
                 .views = views_,
                 .sounds = sounds_,
                 .popCoin = std::move(options.popCoin),
                 .playVoice = std::move(options.playVoice),
                 .random = options.random ? std::move(options.random)
                                          : drawFrom(options.foundation.lib.random)}),
      distance_(std::move(options.distance)),
      points_(measureSwarmPoints(services_.lib.screen)) {
  makePool(0);
}

void BugManager::listen() {
  Manager& bus = services_.bus;
  listening_.add(bus.addEventListener(bus::begin, [this](const Event&) { arm(kWaveTime); }));
  listening_.add(bus.addEventListener(bus::reset, [this](const Event&) { onResume(); }));
  listening_.add(bus.addEventListener(bus::pause, [this](const Event&) { onPause(); }));
  listening_.add(bus.addEventListener(bus::resume, [this](const Event&) { onResume(); }));
  listening_.add(bus.addEventListener(bus::dead, [this](const Event&) { onDead(); }));
}

BugManager::~BugManager() {
  DelayedCalls::cancel(poolTimer_);
  stopTimer();
}

// Each call makes one pool and schedules the next, so a single poolTimer_ is enough to cancel the
// chain. A wave that comes before a pool is made skips that kind's entries.
void BugManager::makePool(std::size_t kind) {
  for (int i = 0; i < poolSizes.at(kind); ++i)
    bugs_.push_back(
        std::make_unique<Bug>(services_, kinds.at(kind), [this](Bug& bug) { bugAsleep(bug); }));
  if (kind + 1 < kinds.size())
    poolTimer_ = services_.lib.delayedCalls.performWithDelay(
        {.delay = kPoolStep}, [this, kind](const engine::TimerEvent&) { makePool(kind + 1); });
}

void BugManager::reactivateTimer() {
  stopTimer();
  arm(kWaveTime);
}

void BugManager::clean() {
  level_ = 0;
  levelSum_ = 0;
  for (const auto& bug : bugs_)
    if (bug->awake()) bug->kill(KillCause::replay);
}

// A delay other than kWaveTime must come with a matching timeLeft, because onPause() subtracts the
// elapsed time from timeLeft, or from 3000 when there is none.
void BugManager::arm(double delay, std::optional<double> timeLeft) {
  stopTimer();
  const double time = std::max(0.0, delay);
  timer_ = WaveTimer{
      .call = services_.lib.delayedCalls.performWithDelay(
          {.delay = time}, [this](const engine::TimerEvent&) { launchWave(); }),
      .timestamp = services_.lib.engine.clock().now(),
      .timeLeft = timeLeft ? std::optional(std::max(0.0, *timeLeft)) : std::nullopt,
  };
}

// Keeps the record, since onPause() still writes the time left into it and onResume() takes an
// empty timer_ to mean never armed.
void BugManager::stopTimer() {
  if (!timer_) return;
  DelayedCalls::cancel(timer_->call);
  timer_->running = false;
}

// A timer armed with 3000 and paused after 1200 ms keeps 1800; resumed and paused again 500 ms
// later, it keeps 1300.
void BugManager::onPause() {
  if (!timerRunning()) return;
  const double measured = services_.lib.engine.clock().now() - timer_->timestamp;
  stopTimer();
  timer_->paused = true;
  timer_->timeLeft = std::max(0.0, timer_->timeLeft.value_or(kWaveTime) - measured);
}

void BugManager::onResume() {
  if (!timer_) return;
  if (timer_->paused) {
    const double left = timer_->timeLeft.value_or(kWaveTime);
    arm(left, left);
  } else {
    arm(kWaveTime);
  }
}

void BugManager::onDead() {
  stopTimer();
  for (const auto& bug : bugs_) {
    if (!bug->awake()) continue;
    const engine::Point& to =
        points_.launch.at(static_cast<std::size_t>(services_.random(10, 19) - 1));
    bug->flyAway(to.x, to.y);
  }
}

void BugManager::launchWave() {
  const std::vector<Wave>& waves = BugWaves::table();
  if (level_ < static_cast<int>(waves.size())) ++level_;
  // The sum keeps growing after the level has reached its cap. On the second wave the level is 2
  // and the sum 3: a draw of 1 picks wave 1, draws of 2 and 3 pick wave 2.
  levelSum_ += level_;
  const int r = services_.random(1, levelSum_);
  const Wave& wave = waves.at(static_cast<std::size_t>(waveIndex(r, level_, levelSum_) - 1));

  const HoverTiming timing = hoverTiming(distanceFeet());
  int hoverTime = timing.base;
  int step = timing.step;
  // With base 25 and step 10, three entries hover 35, 45 and 55 frames; for right the count starts
  // at 55 and falls to 45, 35 and 25. An entry skipped for want of a sleeping bug takes no step.
  if (wave.hover == Hover::right) {
    hoverTime = timing.base + static_cast<int>(wave.entries.size()) * timing.step;
    step = -step;
  }

  arm(kWaveTime);

  for (const WaveEntry& entry : wave.entries) {
    Bug* bug = firstAsleep(kinds.at(static_cast<std::size_t>(entry.type - 1)));
    if (bug == nullptr) continue;
    const auto launch = static_cast<std::size_t>(entry.launch - 1);
    BugPath path;
    if (wave.hover != Hover::none) {
      hoverTime += step;
      path.push_back({.x = points_.hover.at(launch).x,
                      .y = points_.hover.at(launch).y,
                      .hoverTime = hoverTime});
    }
    const int spot = pickSpot();
    const BiteSpot& bite = points_.spots.at(static_cast<std::size_t>(spot - 1));
    path.push_back({.x = bite.x, .y = bite.y});
    bug->dudeTarget = spot;
    bug->launch(points_.launch.at(launch).x, points_.launch.at(launch).y, std::move(path));
  }
}

// Reads the first word as the number, so "00123 ft" gives 123. Leading spaces are passed over
// because from_chars does not skip them; missing or unreadable text counts as 0 feet.
double BugManager::distanceFeet() const {
  const std::optional<std::string> text = distance_ ? distance_() : std::nullopt;
  if (!text) return 0;
  const std::size_t start = text->find_first_not_of(' ');
  if (start == std::string::npos) return 0;
  const std::size_t end = text->find(' ', start);
  const std::string_view word = std::string_view(*text).substr(start, end - start);
  double feet = 0;
  const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), feet);
  return error == std::errc{} ? feet : 0;
}

Bug* BugManager::firstAsleep(BugKind kind) const {
  for (const auto& bug : bugs_)
    if (bug->type == kind && !bug->awake()) return bug.get();
  return nullptr;
}

int BugManager::pickSpot() {
  // Drawn on every call, even when a free spot makes it needless, so each pick uses one random
  // number. With all seven held, bugs share a spot.
  const int fallback = services_.random(1, static_cast<int>(points_.spots.size()));
  for (std::size_t i = 0; i < points_.spots.size(); ++i) {
    if (points_.spots[i].held) continue;
    points_.spots[i].held = true;
    return static_cast<int>(i) + 1;
  }
  return fallback;
}

void BugManager::bugAsleep(Bug& bug) {
  if (!bug.dudeTarget) return;
  points_.spots.at(static_cast<std::size_t>(*bug.dudeTarget - 1)).held = false;
  // Without this, a repeated call for the same bug could free a spot that another bug has taken
  // since.
  bug.dudeTarget.reset();
}

}  // namespace game
