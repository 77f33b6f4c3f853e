// sfx: the voice player. It plays the man's voice lines by sound category,
// one line at a time; within a category the lines come in random order
// without repeat until all have been heard. Around each line it sends the bus
// event "talk" with "start" true, then with "stop" true, so the seated man
// can move his mouth.
//
// The player is free or held. A served request holds it from the line's
// start; the line's end sends "talk" stop and releases it after the hold (a
// hold of 0 still waits a zero delay), or after 1 ms without one. A request
// while held is dropped, never queued; a forced request cancels the pending
// wait, stops the sounding line and is served at once. Every line carries a
// token: the end and the release of a line act only while it is the newest
// line, so a line that was cut or outlived can never release its successor.
// A line that cannot sound (sound effects off, a missing file, no free
// channel) ends at once, so the player is never held for ever.
//
// One slot holds the latest wait, a held release or a tick of periodic
// talking; forcing and stopTalking() cancel whatever it holds. Every
// prepare() frees the player and ends periodic talking at its next tick.
// The library and the bus must outlive the player; waits and line ends that
// come after it has gone do nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation.h"
#include "QuarnelLib/QuarnelLib.h"
#include "events/Manager.h"

namespace game {

/// Asks the voice player for a line of a sound category. The hold keeps the player from other
/// lines for that many milliseconds after the line ends (none: no hold); a forced line cuts the
/// one sounding. Play modules take the request as this function, bound to the voice player when
/// the game's modules are made.
using PlayVoice =
    std::function<void(std::string_view category, std::optional<double> hold, bool force)>;

class Sfx {
 public:
  /// Prepares "sitting", "mosquito", "falling", "bee", "coughing" and "powerup".
  explicit Sfx(const Foundation& foundation);
  ~Sfx();
  Sfx(const Sfx&) = delete;
  Sfx& operator=(const Sfx&) = delete;

  /// The files of a known category ("sfx/..."), in list order; empty for an unknown one.
  [[nodiscard]] static std::vector<std::string> categoryFiles(std::string_view category);

  /// Installs the category's files; an unknown category is ignored.
  void prepare(std::string_view category);
  /// Installs the list, starts a fresh cycle, frees the player and ends periodic talking.
  void init(std::string_view category, std::vector<std::string> files);
  /// The in-game categories: "mosquito", "toughMosquito", "falling", "coughing", "weak",
  /// "bee" and "powerup".
  void prepareGame();

  /// hold in milliseconds; a category never prepared is ignored.
  void play(std::string_view category, std::optional<double> hold = std::nullopt,
            bool force = false);
  /// Starts a fresh cycle of the category, then plays.
  void reset(std::string_view category, std::optional<double> hold = std::nullopt,
             bool force = false);

  /// A line of the category after firstSeconds, then one every everySeconds (dropped while
  /// another line holds the player), until stopTalking() or a prepare().
  void startTalking(std::string_view category, double everySeconds, double firstSeconds);
  /// A line that is sounding goes on to its end.
  void stopTalking();

  [[nodiscard]] bool canPlay() const { return canPlay_; }
  [[nodiscard]] bool talking() const { return talking_; }
  /// The channel of the line that is sounding; forgotten when the line ends.
  [[nodiscard]] std::optional<int> channel() const { return channel_; }

 private:
  struct Category {
    std::vector<std::string> files;
    std::set<std::size_t> heard;
  };

  void serve(Category& category, std::optional<double> hold);
  void lineEnded(unsigned token, std::optional<double> hold);
  void release(unsigned token);
  void cancelSlot();
  void talkTick(const std::string& category, double everySeconds);
  void sendTalk(std::string_view field);
  /// Runs the function on this player while it is alive.
  template <typename Function>
  auto whileAlive(Function function);

  QuarnelLib& lib_;
  Manager& bus_;
  std::map<std::string, Category, std::less<>> table_;
  bool talking_ = false;
  bool canPlay_ = true;
  std::optional<int> channel_;
  unsigned token_ = 0;
  DelayedCalls::Handle slot_;
  std::shared_ptr<Sfx*> alive_ = std::make_shared<Sfx*>(this);
};

}  // namespace game
