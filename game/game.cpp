/*
 * Turns bus events into ledger, registry, sound and leaderboard changes for a run. listen() holds
 * the two lasting subscriptions; "begin" adds the play handlers through init(), and the "clean"
 * that transition() sends when the title starts removes them and resets the run. In between,
 * swat() adds to the ledger's score and dead() pays the unbanked part into the inventory, with
 * bankedThisRun_ carrying the paid amount from one death to the next.
 */
#include "game.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "EntryModule.h"
#include "dude.h"
#include "events/BugKindField.h"
#include "events/EventNames.h"
#include "util/ValueNumber.h"

namespace game {

namespace {

constexpr std::string_view gameMusic = "mp3_gameMusic.mp3";

}  // namespace

Game::Game(const Foundation& foundation, Sfx& voice, CoinMultiplier& coinMultiplier, Dude& man)
    : lib_(foundation.lib),
      ledger_(foundation.ledger),
      bus_(foundation.bus),
      frameLoop_(foundation.loop),
      voice_(voice),
      coinMultiplier_(coinMultiplier),
      leaderboards_(foundation.leaderboards),
      man_(man) {
  ledger_.init();
  frameLoop_.init();
}

void Game::listen() {
  setUpHandlers_.add(bus_.addEventListener(bus::begin, [this](const Event&) { init(); }));
  setUpHandlers_.add(
      bus_.addEventListener(bus::transition, [this](const Event& event) { transition(event); }));
}

void Game::init() {
  frameLoop_.init();
  addEventListeners();
}

void Game::addEventListeners() {
  // The bus calls a function once per registration, so a second "begin" without this test would
  // score each swat twice.
  if (listening()) return;
  playHandlers_.add(bus_.addEventListener(bus::pause, [this](const Event&) { pause(); }));
  playHandlers_.add(bus_.addEventListener(bus::resume, [this](const Event&) { resumeSound(); }));
  playHandlers_.add(bus_.addEventListener(bus::swat, [this](const Event& event) { swat(event); }));
  playHandlers_.add(bus_.addEventListener(bus::bite, [this](const Event& event) { bite(event); }));
  playHandlers_.add(bus_.addEventListener(bus::dead, [this](const Event&) { dead(); }));
  playHandlers_.add(
      bus_.addEventListener(bus::clean, [this](const Event& event) { clean(event); }));
}

void Game::removeEventListeners() {
  playHandlers_.clear();
}

void Game::setHealth(double value, bool relative) {
  ledger_.setVar("health", value, !relative);
  // Runs before the dispatch so that listeners get the capped number: 90 plus 25 is stored as 115,
  // then replaced by 100.
  if (numberOf(ledger_.getVar("health")) > 100) ledger_.setVar("health", 100, true);
  bus_.dispatchEvent({.name = std::string(bus::health),
                      .fields = {{"task", "updateHealth"}, {"health", ledger_.getVar("health")}}});
}

void Game::resume() {
  bus_.dispatchEvent({.name = std::string(bus::resume)});
}

double Game::swatCoins(BugKind kind) {
  if (kind == BugKind::malaria) return 20;
  if (kind == BugKind::toughMosquito) return 30;
  return 10;
}

double Game::distanceOf(std::string_view text) {
  // Without a blank, find() gives npos and the whole text is taken. from_chars leaves distance at
  // 0 when it can't parse; "00123 ft" is cut to "00123" and yields 123.
  const std::string_view digits = text.substr(0, text.find(' '));
  double distance = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), distance);
  return distance;
}

void Game::swat(const Event& event) {
  const std::optional<BugKind> kind = bugKindOf(event, lib_.printer);
  if (!kind) return;
  if (kind == BugKind::bee) {
    // A bee never reaches the squash count or the score. With "rarudu" at 0 it stings; at 1 the
    // swat uses that one up and the man's view changes; at 2 the view stays.
    if (numberOf(lib_.registry.getVar("rarudu")) <= 0) {
      sting();
      return;
    }
    lib_.registry.setVar({.key = "rarudu", .value = -1});
    ledger_.removeFromInventory("rarudu", 1);
    if (numberOf(lib_.registry.getVar("rarudu")) <= 0) man_.changeView("rightArm");
    return;
  }
  const double x = event.targetObject ? event.targetObject->x : 0;
  const double y = event.targetObject ? event.targetObject->y : 0;
  lib_.registry.setVar({.key = "bugsSquashed", .value = 1});
  // The count isn't reset until a swat lands right of the centre: if the 150th is on the left, the
  // next one on the right drops the pickup.
  if (numberOf(lib_.registry.getVar("bugsSquashed")) >= pickupAfter && x > lib_.screen.centerX) {
    lib_.registry.setVar({.key = "bugsSquashed", .value = 0, .replace = true});
    const bool bomb = std::uniform_real_distribution<double>(0, 1)(lib_.random) > 0.5;
    if (pickupDrop_) pickupDrop_(bomb ? "bugBomb" : "medkit", x, y);
  }
  ledger_.score(swatCoins(*kind) * coinMultiplier_.getMultiplier());
}

void Game::sting() {
  setHealth(-stingDamage, true);
  const ScreenMetrics& screen = lib_.screen;
  auto flash = lib_.display.newRect({.x = screen.screenLeft,
                                     .y = screen.screenTop,
                                     .width = screen.screenWidth,
                                     .height = screen.screenHeight});
  flash->setFillColor({.r = 255, .g = 0, .b = 0, .a = 150});
  // The callback holds only a weak pointer, so it doesn't keep the rectangle alive and does
  // nothing if that is already gone.
  std::weak_ptr<engine::Rect> shown = flash;
  lib_.tweens.to(flash, {.alpha = 0, .time = 500, .onComplete = [shown] {
                           if (auto rect = shown.lock()) rect->removeSelf();
                         }});
}

void Game::bite(const Event& event) {
  const std::optional<BugKind> kind = bugKindOf(event, lib_.printer);
  if (!kind) return;
  const double health = numberOf(ledger_.getVar("health"));
  // Health 49 draws "weak", 50 the kind's own line, and 10 or less none.
  if (health > 10 && health < 50) voice_.play("weak", 5000);
  if (health >= 50) voice_.play(bugKindName(*kind), 5000);
}

void Game::dead() {
  voice_.play("falling", 100, true);
  const double distance = distanceText_ ? distanceOf(distanceText_()) : 0;
  if (numberOf(lib_.registry.getVar("bestScore")) < distance)
    lib_.registry.setVar({.key = "bestScore", .value = distance, .replace = true});
  leaderboards_.setHighScore(Leaderboards::Board::distance, distance);
  const std::uint64_t call = nextPendingCall_++;
  auto second = lib_.delayedCalls.performWithDelay(
      {.delay = secondBoardDelay}, [this, call](const engine::TimerEvent&) {
        leaderboards_.setHighScore(Leaderboards::Board::bugsSquished, ledger_.getScore() * 0.1);
        pendingCalls_.erase(call);
      });
  // Dropping an entry cancels its delayed call, so the callback, which uses this, can't run after
  // the rules are destroyed. Numbered keys keep the calls of several deaths apart.
  pendingCalls_.emplace(call,
                        engine::Subscription::ending([second] { DelayedCalls::cancel(second); }));
  // After a revive the run score goes on counting from where it was: only what was earned
  // since the last banking is paid in.
  const double score = ledger_.getScore();
  // swat() has already applied the multiplier to the score, so it is ignored while the coins are
  // paid in. With 300 banked and a score of 450, this death adds 150.
  coinMultiplier_.setIgnore(CoinMultiplier::Ignore::all);
  ledger_.addToInventory("coins", score - bankedThisRun_);
  coinMultiplier_.setIgnore(CoinMultiplier::Ignore::none);
  bankedThisRun_ = score;
}

void Game::transition(const Event& event) {
  const engine::Value& target = event.get("target");
  const engine::Value& phase = event.get("phase");
  std::string_view track;
  if (target == engine::Value("title") && phase == engine::Value("start")) {
    // The dispatch is nested, so clean() has finished before the new music path is set.
    bus_.dispatchEvent({.name = std::string(bus::clean), .fields = {{"target", "game"}}});
    track = EntryModule::titleMusic;
  } else if (target == engine::Value("game") && phase == engine::Value("complete")) {
    bus_.dispatchEvent({.name = std::string(bus::clean), .fields = {{"target", "menu"}}});
    track = gameMusic;
  } else {
    return;
  }
  lib_.registry.setVar({.key = "musicPath", .value = track, .replace = true});
  lib_.music.crossFadeBackground();
}

// The scripting engine's garbage collection after a clean has nothing to do here: what the
// run made is freed when its last owner lets go.
void Game::clean(const Event& event) {
  if (event.get("target") != engine::Value("game")) return;
  ledger_.reset();
  bankedThisRun_ = 0;
  frameLoop_.kill();
  // This ends the subscription whose handler is running; the bus dispatches from a snapshot, so
  // the remaining listeners are still called.
  removeEventListeners();
}

void Game::pause() {
  lib_.registry.setVar({.key = "volume", .value = 0, .replace = true});
  frameLoop_.pause();
  // resumeSound() cross-fades without setting a path, so the track is stored here.
  lib_.registry.setVar({.key = "musicPath", .value = gameMusic, .replace = true});
  for (int channel = 1; channel <= engine::kChannelCount; ++channel)
    lib_.engine.audio().fade(channel, {.time = 250, .volume = 0});
}

void Game::resumeSound() {
  if (lib_.registry.getVar("music").isSet())
    lib_.registry.setVar({.key = "volume", .value = 1, .replace = true});
  frameLoop_.resume();
  lib_.music.crossFadeBackground();
  for (int channel = engine::kFirstEffectChannel; channel <= engine::kChannelCount; ++channel)
    lib_.engine.audio().setVolume(channel, 1);
}

}  // namespace game
