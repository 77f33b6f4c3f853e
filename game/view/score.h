// score: the distance and coin counters in the top-left corner during a run,
// and the score display whose texts other modules read.
//
// Made where the title scene loads its modules; listen() registers "begin",
// which builds a display when none exists, and "clean" with target "game",
// which tears it down. The distance counts the camera main layer's travel
// since the build, 20 units a foot, and never goes back; it shows zero-padded
// to five digits with " ft". The coins show the ledger's run score from its
// "score" events, zero-padded to three digits. The module takes its own
// handle of the background sheet when it is made. The foundation must outlive
// the module; the display goes with it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Foundation.h"
#include "engine/Subscription.h"
#include "engine/Text.h"

namespace game {

/// The counters: distance shadow and text, coin shadow and text, coin icon, in a group.
struct ScoreDisplay {
  std::shared_ptr<engine::Group> group;
  std::shared_ptr<engine::Text> distanceShadow;
  std::shared_ptr<engine::Text> distanceText;
  std::shared_ptr<engine::Text> coinShadow;
  std::shared_ptr<engine::Text> coinText;
  std::shared_ptr<engine::SheetSprite> coinIcon;

  /// The number, a blank and "ft": "00000 ft" at the start.
  [[nodiscard]] const std::string& distance() const { return distanceText->text(); }
  /// "000" at the start.
  [[nodiscard]] const std::string& coins() const { return coinText->text(); }
};

/// The number with "0" in front up to the width; wider numbers stay as they are.
[[nodiscard]] std::string zeroPadded(long long number, int width);

class Score {
 public:
  explicit Score(const Foundation& foundation);
  /// Registers "begin" and "clean", after the view factory's.
  void listen();
  ~Score();
  Score(const Score&) = delete;
  Score& operator=(const Score&) = delete;

  /// The score display; null before the first run and after a clean of the game.
  [[nodiscard]] const std::shared_ptr<ScoreDisplay>& display() const { return display_; }
  /// The distance text of the display, or none without one.
  [[nodiscard]] std::optional<std::string> distance() const;

 private:
  void build();
  void teardown();
  void countDistance();
  void showCoins(double score);
  void placeCoinIcon(double gap);

  const Foundation foundation_;
  std::shared_ptr<SheetHandle> sheet_;
  std::shared_ptr<ScoreDisplay> display_;
  double start_ = 0;
  std::optional<long long> furthest_;
  engine::Subscription frame_;
  engine::Subscription scoreListener_;
  engine::Subscriptions listening_;
};

}  // namespace game
