/*
 * Plays the game without a person: it runs the app frame by frame on a simulated clock, queues
 * touches and checks what it finds. play() runs at most one queued step before each frame; once
 * the queue is empty, think() looks at the screen and queues the next action. Bus and ledger
 * listeners fill the tally of the current run, which endRun() prints and adds to the total. Visits
 * to the title and changes of the counts start the checks, and a failure ends the loop.
 */
#include "ScriptedPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <sstream>
#include <thread>

#include "DataFileCheck.h"
#include "EntryModule.h"
#include "ReportingFiles.h"
#include "TimedAudioDevice.h"
#include "engine/Http.h"
#include "events/EventNames.h"

namespace player {
namespace {

// Simulated milliseconds in a frame, about 33.3, used to turn times into step counts: 1000 ms are
// 30 steps.
constexpr double frameTime = 1000.0 / 30;

// A value that is missing or not a number reads as 0, so callers can compare counts without
// testing for them first.
double number(const engine::Value& value) {
  return value.isNumber() ? value.number() : 0;
}

engine::Point centreOf(const engine::DisplayObject& object) {
  const engine::Bounds bounds = object.contentBounds();
  return {(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2};
}

// An object at half opacity or less counts as hidden, so the player does not aim at something
// still fading in.
bool shown(const std::shared_ptr<engine::DisplayObject>& object) {
  return object && object->isOnDisplay() && object->isVisible && object->alpha > 0.5;
}

// Takes pointers to derived classes. After the cast the plain overload matches exactly and is
// preferred to the template, so this does not call itself; a null pointer stays null and reads as
// hidden.
template <typename T>
bool shown(const std::shared_ptr<T>& object) {
  return shown(std::static_pointer_cast<engine::DisplayObject>(object));
}

}  // namespace

// Distance and earned coins are summed here too, although within one run each keeps its highest
// value.
Tally& Tally::operator+=(const Tally& run) {
  distance += run.distance;
  coinsEarned += run.coinsEarned;
  coinsBanked += run.coinsBanked;
  swats += run.swats;
  stings += run.stings;
  itemsUsed += run.itemsUsed;
  itemsBought += run.itemsBought;
  deaths += run.deaths;
  revives += run.revives;
  frames += run.frames;
  return *this;
}

std::string Tally::describe() const {
  std::ostringstream line;
  line << "distance " << distance << " ft, coins earned " << coinsEarned << " banked "
       << coinsBanked << ", swats " << swats << ", stings " << stings << ", items used "
       << itemsUsed << " bought " << itemsBought << ", deaths " << deaths << ", revives " << revives
       << ", frames " << frames;
  return line.str();
}

// The player's random numbers start from another seed than the game's, yet both follow from
// options_.seed, so the same seed gives the player the same sequence of choices to draw from.
ScriptedPlayer::ScriptedPlayer(Options options, std::ostream& out)
    : options_(std::move(options)), random_(options_.seed ^ 0x5eed5eedu), out_(out) {
  engine::Settings settings;
  settings.resourceFolder = ZUMBREL_RES_DIR;
  auto clock = std::make_unique<engine::FakeClock>();
  std::unique_ptr<engine::Files> files;
  if (options_.documents.empty())
    files = std::make_unique<engine::MemoryFiles>();
  else
    files = std::make_unique<ReportingFiles>(options_.documents, out);
  // Plain pointers taken before the owners move into the app. Moving a unique_ptr leaves its
  // object where it is, so both stay valid while the app's backends hold the objects.
  clock_ = clock.get();
  files_ = files.get();
  // Made before the app because it may need *clock, and clock is empty once it has been moved into
  // the backends.
  std::unique_ptr<engine::AudioDevice> audio = options_.makeAudioDevice
                                                   ? options_.makeAudioDevice()
                                                   : std::make_unique<TimedAudioDevice>(*clock);
  app_ = std::make_unique<game::App>(
      std::move(settings),
      engine::Backends{.clock = std::move(clock),
                       .audioDevice = std::move(audio),
                       .files = std::move(files),
                       .renderer = options_.renderer,
                       .contentScale = options_.contentScale,
                       .render = options_.render},
      game::AppOptions{.http = std::make_unique<engine::FakeHttpClient>(),
                       .randomSeed = options_.seed});
}

// Runs until the simulated time is up or a check has failed. A failure does not stop the frame it
// occurs in: the loop condition sees it afterwards, and the exit check and the totals still
// follow.
std::vector<std::string> ScriptedPlayer::play() {
  std::ostream& out = out_;
  app_->start();
  const auto wallStart = std::chrono::steady_clock::now();
  titleCheckAt_ = titleSettleTime;
  const double end = options_.minutes * 60000;
  nextSuspendAt_ = between(30000, 120000);
  nextRandomTapAt_ = between(5000, 20000);
  while (now() < end && failures_.empty()) {
    // Taken before the step and the frame, so that a change made by either is noticed after the
    // frame.
    const std::string countsBefore = countsText(app_->ledger().getInventory());
    // Registers in the first pass that finds the modules; from then on listeners_ is not empty,
    // which keeps later passes from counting each event twice.
    if (app_->modules() && listeners_.empty()) listen();
    // A suspension and the resume's own delayed steps are no part of the title.
    const bool suspending = now() < resumedAt_ + resumeSettleTime;
    if (titleCheckAt_ >= 0 && now() >= titleCheckAt_ && !running_ && app_->modules() &&
        !suspending) {
      // -1 means that no check is due, which is also what lets think() leave the title: a new run
      // cannot be started before the check has been made.
      titleCheckAt_ = -1;
      checkTitle();
    }
    if (!steps_.empty()) {
      // Moved out and removed before it runs, because a step may itself push to either end of the
      // queue.
      Step step = std::move(steps_.front());
      steps_.pop_front();
      step();
    } else {
      think();
    }
    // Sleeps until a time measured from the start, so small delays do not add up. At speed 2,
    // 10000 simulated ms are reached after 5000 real ms; at speed 0 the loop does not wait at all.
    if (options_.speed > 0)
      std::this_thread::sleep_until(
          wallStart + std::chrono::duration<double, std::milli>(now() / options_.speed));
    // The balance just before the frame. The listener for "dead" subtracts it to learn what that
    // death banked.
    coinsBeforeFrame_ = coins();
    stepFrame();
    ++run_.frames;
    // Every change of a count is saved as it happens, so a crash can neither give back nor
    // take away an item.
    if (countsText(app_->ledger().getInventory()) != countsBefore)
      checkDataFile("after a change of the counts", true);
    if (running_) {
      if (const auto distance = app_->modules()->score().distance())
        run_.distance = std::max(run_.distance, game::Game::distanceOf(*distance));
    }
  }
  // A run cut off by the end of time is closed like any other. Otherwise run_ holds the frames
  // since the last run, which join the total without counting as a run.
  if (running_)
    endRun();
  else
    total_ += run_;
  // The queued event needs one more frame to be handled. That frame bypasses the player's own
  // stepFrame(), so it is neither timed nor shown to the watch.
  app_->engine().systemEvents().queue("applicationExit");
  app_->stepFrame();
  checkDataFile("at exit", true);
  out << "total: runs " << runs_ << ", " << total_.describe() << ", simulated "
      << std::lround(now() / 1000) << " s; " << LiveCounts::of(*app_).describe() << "\n"
      << "memory: resident " << firstTitleKiB_ << " KiB on the first title, " << residentKiB()
      << " KiB at the end\n";
  return failures_;
}

// Steps the app and keeps the real time it took. running_ is read after the frame, so the frame
// that starts a run counts as part of it and the frame that ends one does not.
void ScriptedPlayer::stepFrame() {
  if (options_.watch != nullptr) options_.watch->frameStarts();
  const auto start = std::chrono::steady_clock::now();
  app_->stepFrame();
  if (options_.watch != nullptr) options_.watch->frameEnded(running_);
  const double took =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  frameTimes_.totalMs += took;
  if (took > frameTimes_.busiestMs) {
    frameTimes_.busiestMs = took;
    frameTimes_.busiestAt = now();
  }
  if (running_ && took > frameTimes_.busiestInRunMs) {
    frameTimes_.busiestInRunMs = took;
    frameTimes_.busiestInRunAt = now();
  }
}

// ---- seeing

double ScriptedPlayer::coins() {
  return number(app_->ledger().getInventory("coins"));
}

// A point exactly on an edge counts as off the screen.
bool ScriptedPlayer::onScreen(engine::Point at) const {
  const game::ScreenMetrics& screen = app_->lib().screen;
  return at.x > screen.screenLeft && at.x < screen.screenRight && at.y > screen.screenTop &&
         at.y < screen.screenBottom;
}

// Needs the modules to exist. The arrow must lie on the screen as well as be shown, since an
// object can be visible to the display tree while placed outside the view.
bool ScriptedPlayer::storeOpen() {
  const auto& arrow = app_->modules()->store().upArrow();
  return shown(arrow) && onScreen(centreOf(*arrow));
}

bool ScriptedPlayer::inPlay() {
  auto* modules = app_->modules();
  return modules && shown(modules->pauseMenu().pauseButton());
}

// ---- deciding

void ScriptedPlayer::think() {
  // Runs only when no step is left, and each branch deals with one thing. The order matters: an
  // alert is answered before the store behind it is left, and the offer, results and overlay come
  // before play. A branch that queues nothing is simply tried again next frame.
  auto* modules = app_->modules();
  if (!modules) return;
  if (now() >= nextSuspendAt_) {
    nextSuspendAt_ = now() + between(60000, 180000);
    steps_.push_back([this] {
      app_->engine().systemEvents().queue("applicationSuspend");
      // Infinity keeps the title check off for the whole suspension; the resume step then sets the
      // real time, from which resumeSettleTime counts.
      resumedAt_ = std::numeric_limits<double>::infinity();  // until the resume
      // Pushed to the front so that it runs in the next frame, after the app has handled the
      // suspend event and ahead of the waiting steps and the resume.
      steps_.push_front([this] { checkDataFile("after a suspend", true); });
    });
    wait(static_cast<int>(between(5, 60)));
    steps_.push_back([this] {
      app_->engine().systemEvents().queue("applicationResume");
      resumedAt_ = now();
    });
    return;
  }
  if (now() >= nextRandomTapAt_ && inPlay()) {
    // A stray touch in play; on the title it would only open a panel the player never closes.
    const game::ScreenMetrics& screen = app_->lib().screen;
    nextRandomTapAt_ = now() + between(5000, 30000);
    tap({between(screen.screenLeft, screen.screenRight),
         between(screen.screenTop, screen.screenBottom)});
    return;
  }
  if (app_->lib().alerts.openAlerts() > 0) return answerAlert();
  if (storeOpen()) return leaveStore();
  game::PauseMenu& pause = modules->pauseMenu();
  if (shown(pause.offer())) return answerOffer();
  if (shown(pause.results()) && !pause.resultsButtons().empty()) return chooseOnResults();
  if (shown(pause.overlay())) return chooseOnOverlay();
  if (inPlay()) return playTheYard();
  if (!running_ && titleCheckAt_ < 0) return leaveTheTitle();
}

void ScriptedPlayer::leaveTheTitle() {
  // A look at the title, then the dirt arrow, as a person starts a run.
  const auto arrow = app_->modules()->titleScene().menu().control("dirtArrow");
  if (!shown(arrow)) return;
  // Between about 30 and 120 frames, one to four seconds. The arrow's place is read now, before
  // that wait, not when the touch is sent.
  wait(static_cast<int>(between(1000, 4000) / frameTime));
  tapObject(*arrow);
  wait(static_cast<int>(game::TitleMenu::panTime / frameTime) + 30);
}

void ScriptedPlayer::playTheYard() {
  auto* modules = app_->modules();
  if (now() >= nextPauseAt_) {
    // Set again at once, so the player does not pause anew as soon as play resumes.
    nextPauseAt_ = now() + between(20000, 60000);
    tapObject(*modules->pauseMenu().pauseButton());
    wait(40);
    return;
  }
  // Pickups first: they go if left lying.
  for (const auto& pickup : modules->pickups().pickups())
    if (pickup->landed() && pickup->sprite() && pickup->sprite()->isOnDisplay()) {
      tapObject(*pickup->sprite());
      return;
    }

  int awake = 0;
  for (const auto& bug : modules->bugManager().bugs()) {
    if (!bug->active()) {
      // Forgetting an inactive bug gives it a fresh reaction time should the same object become
      // active again.
      bugDueAt_.erase(bug.get());
      continue;
    }
    ++awake;
    // Draws a reaction time of 150 to 400 ms when a bug is first seen; try_emplace leaves an
    // existing time alone. A bug seen at 2000 ms with a draw of 250 is left until 2250.
    const auto due = bugDueAt_.try_emplace(bug.get(), now() + between(150, 400)).first;
    if (now() < due->second) continue;
    if (bug->type == game::BugKind::bee && chance() < 0.9) {
      // 1e9 ms is more than eleven simulated days, so the bee is in effect left alone while it
      // stays active.
      due->second = now() + 1e9;  // spared
      continue;
    }
    engine::Point at = centreOf(*bug->view().group());
    if (!onScreen(at)) continue;  // a person waits until it flies in
    // About one tap in seven is moved by up to 40 units each way, so that some swats miss.
    if (chance() < 0.15) {
      at.x += between(-40, 40);
      at.y += between(-40, 40);
    }
    // A bug that survives the tap gets a new delay before the next one.
    due->second = now() + between(150, 400);
    tap(at);
    return;
  }

  const engine::Point yard{between(60, 260), between(160, 320)};
  const double health = number(app_->ledger().getVar("health"));
  game::Hud& hud = modules->hud();
  // Reached only when no pickup or bug was tapped in this call. The bomb takes precedence over the
  // medkit, and a health of 0, which also stands for an unset value, uses no medkit.
  if (awake >= 6 && hud.bugBombButton() && hud.bugBombButton()->count() > 0) {
    drag(centreOf(*hud.bugBombButton()->group()), yard, 8);
    wait(20);
  } else if (health > 0 && health < 40 && hud.medkitButton() && hud.medkitButton()->count() > 0) {
    drag(centreOf(*hud.medkitButton()->group()), yard, 8);
    wait(20);
  }
}

void ScriptedPlayer::chooseOnOverlay() {
  const auto& entries = app_->modules()->pauseMenu().entries();
  if (entries.size() < 4) return;
  // Shares of 60, 15, 5 and 20 percent for entries 0 to 3: a pick of 0.72 is not below 0.6 but is
  // below 0.75, so it takes entry 1.
  const double pick = chance();
  // RESUME, MAIN MENU, OPTIONS, STORE
  const std::size_t entry = pick < 0.6 ? 0 : pick < 0.75 ? 1 : pick < 0.8 ? 2 : 3;
  wait(35);  // the entries answer a second after the overlay shows
  steps_.push_back([this, entry] {
    // Looked up again, because the overlay may have changed or closed during the wait.
    const auto& now = app_->modules()->pauseMenu().entries();
    if (entry < now.size() && shown(now[entry])) {
      // press() and not tap(): the waiting steps queued below are already behind this one, and
      // tap() would put its touches after them.
      press(centreOf(*now[entry]));
    }
  });
  wait(60);
  if (entry == 3) shop();
  if (entry == 2) {
    // Options: a look, then the down arrow that closes them.
    firstPanel_ = panelsSeen_.insert("options").second || firstPanel_;
    wait(60);
    steps_.push_back([this] {
      const auto& arrow = app_->modules()->pauseMenu().downArrow();
      if (shown(arrow)) tapObject(*arrow);
    });
    wait(60);
  }
}

void ScriptedPlayer::chooseOnResults() {
  // 55 percent replay, 30 percent menu, 15 percent store: a pick of 0.9 falls through to button 1.
  const double pick = chance();
  // menu, store, replay
  const std::size_t button = pick < 0.55 ? 2 : pick < 0.85 ? 0 : 1;
  wait(35);
  steps_.push_back([this, button] {
    const auto& buttons = app_->modules()->pauseMenu().resultsButtons();
    if (button < buttons.size() && shown(buttons[button])) {
      press(centreOf(*buttons[button]));
    }
  });
  wait(60);
  if (button == 1) shop();
}

void ScriptedPlayer::answerOffer() {
  game::PauseMenu& pause = app_->modules()->pauseMenu();
  // Accepts only with a defibrillator in the inventory, and counts the revive when the tap is
  // queued.
  const bool yes = number(app_->ledger().getInventory("defibrillators")) > 0;
  const auto& answer = yes ? pause.yes() : pause.no();
  if (!shown(answer)) return;
  tapObject(*answer);
  if (yes) ++run_.revives;
  wait(40);
}

void ScriptedPlayer::shop() {
  wait(60);  // the store rises
  steps_.push_back([this] {
    game::GameModules& modules = *app_->modules();
    const auto& prices = modules.purchases().catalogue().prices;
    std::vector<std::string> affordable;
    for (const auto& [id, columns] : prices) {
      // The android column is preferred and the ios one is the fallback; an item with neither, or
      // with an empty column, is passed over. The column's first entry is the price compared with
      // the coins.
      const auto& column = columns.android ? columns.android : columns.ios;
      if (!column || column->empty()) continue;
      const auto button = modules.store().buyButton(id);
      if (column->begin()->second <= coins() && shown(button) && onScreen(centreOf(*button)))
        affordable.push_back(id);
    }
    if (affordable.empty()) return;
    // The cast cuts off the fraction, and the 0.001 keeps the index below the size: with three
    // items the draw lies between 0 and 2.999 and gives 0, 1 or 2.
    const std::string& id = affordable[static_cast<std::size_t>(
        between(0, static_cast<double>(affordable.size()) - 0.001))];
    tapObject(*modules.store().buyButton(id));
    // The confirmation comes when the store has answered; think() answers it, and leaves
    // the store by its up arrow once no alert is open.
    waitFor([this] { return app_->lib().alerts.openAlerts() > 0; }, 150);
  });
}

void ScriptedPlayer::leaveStore() {
  tapObject(*app_->modules()->store().upArrow());
  wait(60);
}

void ScriptedPlayer::answerAlert() {
  const auto buttons = app_->lib().alerts.newestButtons();
  if (buttons.empty()) return;
  // The first button is the fallback; a "Buy" button elsewhere in the row replaces it nine times
  // in ten.
  auto choice = buttons.front();
  for (const auto& button : buttons)
    if (button.first == "Buy" && chance() < 0.9) choice = button;
  const engine::Bounds& area = choice.second;
  tap({(area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2});
}

// ---- doing

void ScriptedPlayer::queue(engine::TouchPhase phase, engine::Point at) {
  // Only puts the touch in the engine's queue; the app sees it when the frame after this step
  // runs.
  app_->engine().touch().enqueue({.phase = phase, .x = at.x, .y = at.y});
}

// For use inside a step: the touch begins at once and its end goes to the front of the queue, so
// it lifts in the next frame whatever else is waiting.
void ScriptedPlayer::press(engine::Point at) {
  if (!onScreen(at)) return;
  queue(engine::TouchPhase::began, at);
  steps_.push_front([this, at] { queue(engine::TouchPhase::ended, at); });
}

// Queues both halves behind the steps already waiting, as two steps so that they fall in separate
// frames.
void ScriptedPlayer::tap(engine::Point at) {
  if (!onScreen(at)) return;  // nobody touches what lies off the screen
  steps_.push_back([this, at] { queue(engine::TouchPhase::began, at); });
  steps_.push_back([this, at] { queue(engine::TouchPhase::ended, at); });
}

void ScriptedPlayer::tapObject(const engine::DisplayObject& object) {
  tap(centreOf(object));
}

// Takes frames + 2 steps. With 8 frames from x 20 to x 100, the second move has t = 0.25 and lands
// on 40; the last one lands on the target, where the touch ends.
void ScriptedPlayer::drag(engine::Point from, engine::Point to, int frames) {
  steps_.push_back([this, from] { queue(engine::TouchPhase::began, from); });
  for (int i = 1; i <= frames; ++i) {
    const double t = static_cast<double>(i) / frames;
    const engine::Point at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    steps_.push_back([this, at] { queue(engine::TouchPhase::moved, at); });
  }
  steps_.push_back([this, to] { queue(engine::TouchPhase::ended, to); });
}

void ScriptedPlayer::wait(int frames) {
  // Empty steps still use up a frame each and keep think() from being called; 30 of them last
  // about a second.
  for (int i = 0; i < frames; ++i) steps_.push_back([] {});
}

// Holds back the steps queued after it until ready() is true or the frames run out. Running out is
// no failure: the queue just goes on.
void ScriptedPlayer::waitFor(std::function<bool()> ready, int frames) {
  steps_.push_back([this, ready = std::move(ready), frames] { keepWaiting(ready, frames); });
}

void ScriptedPlayer::keepWaiting(std::function<bool()> ready, int frames) {
  if (frames <= 0 || ready()) return;
  // Goes back to the front, so the steps queued behind the wait keep their place until it ends.
  steps_.push_front([this, ready = std::move(ready), frames] { keepWaiting(ready, frames - 1); });
}

// ---- keeping count and checking

void ScriptedPlayer::listen() {
  game::Manager& bus = app_->bus();
  listeners_.add(bus.addEventListener(game::bus::begin, [this](const game::Event&) {
    // A replay begins without passing the title, so the old run is closed here, before
    // runDeposits_ is cleared, because endRun() still compares it.
    if (running_) endRun();  // a replay
    running_ = true;
    runDeposits_ = 0;
    nextPauseAt_ = now() + between(15000, 45000);
  }));
  listeners_.add(bus.addEventListener(game::bus::swat, [this](const game::Event& event) {
    if (event.get("type") == engine::Value(game::bugKindName(game::BugKind::bee)))
      ++run_.stings;
    else
      ++run_.swats;
  }));
  listeners_.add(bus.addEventListener(game::bus::dead, [this](const game::Event&) {
    // The rules bank the run's coins while "dead" is sent; their listener comes first.
    ++run_.deaths;
    // Added up, since a run can have several deaths after revives. With 120 coins before the frame
    // and 150 now, 30 are added.
    runDeposits_ += coins() - coinsBeforeFrame_;
  }));
  listeners_.add(bus.addEventListener(game::bus::transition, [this](const game::Event& event) {
    if (event.get("target") != engine::Value("title")) return;
    if (running_) endRun();
    // Counted once the title has settled again.
    titleCheckAt_ = now() + titleSettleTime;
  }));
  // Set before the inventory listener exists, so that its first change is measured from the
  // balance already held.
  lastCoins_ = coins();
  listeners_.add(
      app_->ledger().addEventListener(game::ledger::inventory, [this](const game::Event& event) {
        const engine::Value& item = event.get("target");
        const bool removed = event.get("value") == engine::Value("removed");
        if (item == engine::Value("coins")) {
          // From 100 to 130 banks 30. A purchase down to 80 banks nothing, but lastCoins_ follows
          // it, so the next gain is measured from 80.
          const double change = coins() - lastCoins_;
          lastCoins_ = coins();
          if (change > 0 && !removed) run_.coinsBanked += change;
          return;
        }
        if (!removed && storeOpen()) ++run_.itemsBought;
        if (removed && (item == engine::Value("bugBomb") || item == engine::Value("medkit") ||
                        item == engine::Value("defibrillators")))
          ++run_.itemsUsed;
      }));
  listeners_.add(app_->ledger().addEventListener(game::ledger::score, [this](const game::Event&) {
    // Keeps the highest score seen, so a later reset of the score does not lower what the run
    // earned.
    run_.coinsEarned = std::max(run_.coinsEarned, app_->ledger().getScore());
  }));
}

void ScriptedPlayer::endRun() {
  std::ostream& out = out_;
  running_ = false;
  ++runs_;
  out << "run " << runs_ << ": " << run_.describe() << "; " << LiveCounts::of(*app_).describe()
      << "\n";
  // The small margin absorbs rounding in the sums; banking 30 coins after earning 25 is a failure.
  if (runDeposits_ > run_.coinsEarned + 1e-6)
    fail("run " + std::to_string(runs_) + " banked " + std::to_string(runDeposits_) +
         " coins but earned only " + std::to_string(run_.coinsEarned));
  total_ += run_;
  // Frames from here on, those on the title included, count towards the next run's tally.
  run_ = {};
}

void ScriptedPlayer::checkTitle() {
  // Nothing has necessarily been saved just now, so the file must be whole but its counts are not
  // compared with the game's.
  checkDataFile("on the title", false);
  for (const auto& bug : app_->modules()->bugManager().bugs())
    if (bug->channel())
      fail("on the title a bug's buzz still plays on channel " + std::to_string(*bug->channel()));
  const LiveCounts counts = LiveCounts::of(*app_);
  // The first title supplies only the sounds allowed later and the starting memory; the object
  // counts are compared from the second visit on.
  if (!firstTitle_) {
    firstTitle_ = counts;
    firstTitleKiB_ = residentKiB();
    return;
  }
  // The title as a run leaves it is the baseline: a run start drops the title's own
  // animations and the seated man's talking for good, so the first title has more.
  for (const auto& [channel, sound] : counts.playing)
    if (!firstTitle_->plays(sound))
      fail("on the title channel " + std::to_string(channel) + " still plays the run's \"" + sound +
           "\"");
  // A panel is built the first time it opens and stays: the title keeps it from then on.
  const bool grewByPanel = firstPanel_ && titleBaseline_ &&
                           counts.displayObjects > titleBaseline_->displayObjects &&
                           counts.sameListenersAs(*titleBaseline_);
  // Cleared at each comparison, so one newly opened panel excuses growth only at the next title,
  // and only if the listener counts stayed the same.
  firstPanel_ = false;
  if (!titleBaseline_ || grewByPanel) {
    titleBaseline_ = counts;
  } else if (!counts.sameObjectsAs(*titleBaseline_)) {
    fail("back on the title after run " + std::to_string(runs_) + " the counts are " +
         counts.describe() + ", after the first run they were " + titleBaseline_->describe() +
         counts.listenerChanges(*titleBaseline_));
  }
}

void ScriptedPlayer::checkDataFile(const char* when, bool justSaved) {
  const auto text = files_->readDocument("data.txt");
  // Without a file there is nothing to decode, so the other checks are left out.
  if (!text) return fail(std::string("no data file ") + when);
  for (const std::string& fault : dataFileFaults(*text))
    fail("the data file " + std::string(when) + ": " + fault);
  const std::string saved = dataFileCounts(*text);
  // Both sides go through countsText, so equal counts give equal strings and the message can show
  // them as they are.
  const std::string held = countsText(app_->ledger().getInventory());
  if (justSaved && saved != held)
    fail("the data file holds " + saved + " " + when + ", the game holds " + held);
}

void ScriptedPlayer::fail(std::string message) {
  failures_.push_back(std::move(message));
}

}  // namespace player
