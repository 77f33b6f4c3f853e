/*
 * Turns a category name into one voice line and keeps lines from overlapping requests apart. A
 * request goes from play() to serve(), which draws a file and starts it; the sound's completion
 * leads to lineEnded(), and a timer from there to release(), which opens canPlay_ again. Periodic
 * talking is a second chain, in which talkTick() calls play() and then schedules itself. Both
 * chains can put their wait in slot_, and callbacks reach the player through whileAlive().
 */
#include "sfx.h"

#include <numeric>
#include <random>
#include <utility>

#include "events/EventNames.h"

namespace game {

namespace {

// Keeps the order given: stem "ouch" with {9, 13} yields "sfx/ouch9.mp3", then "sfx/ouch13.mp3".
// The heard set stores positions in this list, not the file numbers.
std::vector<std::string> listed(std::string_view stem, const std::vector<int>& numbers) {
  std::vector<std::string> files;
  for (int n : numbers) files.push_back("sfx/" + std::string(stem) + std::to_string(n) + ".mp3");
  return files;
}

// Counts from 1, so 3 gives 1, 2, 3. The count must not be negative, as the cast to size_t would
// turn it into a huge length.
std::vector<std::string> numbered(std::string_view stem, int count) {
  std::vector<int> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.begin(), numbers.end(), 1);
  return listed(stem, numbers);
}

}  // namespace

std::vector<std::string> Sfx::categoryFiles(std::string_view category) {
  if (category == "sitting") return numbered("sitting", 25);
  if (category == "coughing") return numbered("coughing", 3);
  if (category == "powerup") return numbered("powerup", 6);
  // The four "ouch" categories share out the numbers 1 to 43 with none in two lists, so a number
  // moved here must leave its other list.
  if (category == "mosquito")
    return listed("ouch", {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 18, 20, 21, 22,
                           23, 24, 25, 26, 27, 28, 29, 33, 35, 36, 37, 43, 19, 31});
  if (category == "toughMosquito") return listed("ouch", {9, 13, 14, 15, 16, 30});
  if (category == "weak") return listed("ouch", {38, 39, 40, 41, 42, 34});
  if (category == "falling") return listed("ouch", {17, 32});
  if (category == "bee") return numbered("ouchBee", 5);
  return {};
}

// "toughMosquito" and "weak" are not installed here, so requests for them are ignored until
// prepareGame() or prepare() adds them.
Sfx::Sfx(const Foundation& foundation) : lib_(foundation.lib), bus_(foundation.bus) {
  for (std::string_view category : {"sitting", "mosquito", "falling", "bee", "coughing", "powerup"})
    prepare(category);
}

Sfx::~Sfx() {
  cancelSlot();
}

// The callback holds a weak pointer to alive_, which dies with the player, so a late timer or
// completion finds nothing to lock and returns. The stored address stays right because the player
// can't be copied or moved.
template <typename Function>
auto Sfx::whileAlive(Function function) {
  return [alive = std::weak_ptr<Sfx*>(alive_), function = std::move(function)](auto&&... args) {
    if (auto self = alive.lock()) function(**self, args...);
  };
}

void Sfx::prepare(std::string_view category) {
  auto files = categoryFiles(category);
  if (!files.empty()) init(category, std::move(files));
}

void Sfx::init(std::string_view category, std::vector<std::string> files) {
  // Replacing the whole entry also drops the heard positions, which would mean nothing in a new
  // list.
  table_.insert_or_assign(std::string(category), Category{.files = std::move(files), .heard = {}});
  // The pending tick is left in place; it sees the flag down and returns without scheduling
  // another.
  talking_ = false;
  canPlay_ = true;
}

void Sfx::prepareGame() {
  for (std::string_view category :
       {"mosquito", "toughMosquito", "falling", "coughing", "weak", "bee", "powerup"})
    prepare(category);
}

void Sfx::reset(std::string_view category, std::optional<double> hold, bool force) {
  // The cycle is cleared even if play() then drops the request because the player is held.
  if (auto found = table_.find(category); found != table_.end()) found->second.heard.clear();
  play(category, hold, force);
}

void Sfx::play(std::string_view category, std::optional<double> hold, bool force) {
  auto found = table_.find(category);
  // This check comes before the forced branch, so a forced request for an unknown category leaves
  // the current line sounding.
  if (found == table_.end() || found->second.files.empty()) return;
  if (force) {
    cancelSlot();
    if (channel_) lib_.engine.audio().stop(*std::exchange(channel_, std::nullopt));
    canPlay_ = true;
  }
  if (!canPlay_) return;
  serve(found->second, hold);
}

void Sfx::serve(Category& category, std::optional<double> hold) {
  // Clearing a full set keeps the redraw loop below from running for ever. With three files, the
  // fourth request starts a new cycle and may repeat the third line. The list must not be empty,
  // or size() - 1 would wrap around; play() checks that.
  if (category.heard.size() >= category.files.size()) category.heard.clear();
  std::uniform_int_distribution<std::size_t> draw(0, category.files.size() - 1);
  std::size_t position = draw(lib_.random);
  while (category.heard.contains(position)) position = draw(lib_.random);
  sendTalk("start");
  canPlay_ = false;
  // Numbered before the sound starts, so the completion callback carries this line's own token.
  const unsigned token = ++token_;
  category.heard.insert(position);
  channel_ = lib_.sfx.playSFX(
      category.files[position],
      {.onComplete = whileAlive([token, hold](Sfx& self, const engine::AudioCompletion&) {
         self.lineEnded(token, hold);
       })});
  if (!channel_) lineEnded(token, hold);
}

// The channel is forgotten at the line's end, not at its release: during the hold it may
// already carry another sound, which a forced line must not stop.
void Sfx::lineEnded(unsigned token, std::optional<double> hold) {
  if (token != token_) return;
  channel_.reset();
  sendTalk("stop");
  auto released =
      whileAlive([token](Sfx& self, const engine::TimerEvent&) { self.release(token); });
  // Tests whether a hold was given, not its size, so a hold of 0 takes this branch and occupies
  // the slot.
  if (hold) {
    slot_ = lib_.delayedCalls.performWithDelay({.delay = *hold}, std::move(released));
  } else {
    // The handle is not kept, so this short wait doesn't displace a talking tick in the slot. The
    // token check in release() covers it if a newer line starts first.
    lib_.delayedCalls.performWithDelay({.delay = 1}, std::move(released));
  }
}

void Sfx::release(unsigned token) {
  if (token == token_) canPlay_ = true;
}

void Sfx::cancelSlot() {
  DelayedCalls::cancel(std::exchange(slot_, nullptr));
}

void Sfx::startTalking(std::string_view category, double everySeconds, double firstSeconds) {
  talking_ = true;
  cancelSlot();
  slot_ = lib_.delayedCalls.performWithDelay(
      {.delay = firstSeconds * 1000}, whileAlive([category = std::string(category), everySeconds](
                                                     Sfx& self, const engine::TimerEvent&) {
        self.talkTick(category, everySeconds);
      }));
}

// The next tick is scheduled whether or not play() was served, and the interval runs from this
// tick, not from the line's end: 1.5 seconds gives 1500 ms. Passing no hold keeps the line's
// release out of slot_.
void Sfx::talkTick(const std::string& category, double everySeconds) {
  if (!talking_) return;
  play(category);
  slot_ = lib_.delayedCalls.performWithDelay(
      {.delay = everySeconds * 1000},
      whileAlive([category, everySeconds](Sfx& self, const engine::TimerEvent&) {
        self.talkTick(category, everySeconds);
      }));
}

void Sfx::stopTalking() {
  // The flag matters as well as the cancel: if a "talk" listener calls this during a tick, that
  // tick still schedules one more, which then stops here.
  talking_ = false;
  cancelSlot();
}

void Sfx::sendTalk(std::string_view field) {
  bus_.dispatchEvent({.name = std::string(bus::talk), .fields = {{engine::TableKey(field), true}}});
}

}  // namespace game
