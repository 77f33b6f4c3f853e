// SwarmFixture: the play fixture with a running frame loop and camera, the
// background sheet, the animation view factory, and
// the swarm's services: bug views and sounds, scripted random draws, and
// recorded coin pop-ups and voice lines.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Foundation.h"
#include "PlayFixture.h"
#include "VistraCamera/Camera.h"
#include "controller/Bug.h"
#include "sheetPicker.h"
#include "timeline.h"
#include "touchBlocker.h"
#include "view/BugView.h"

namespace game {

struct VoiceRequest {
  std::string category;
  std::optional<double> hold;
  bool force = false;
  friend bool operator==(const VoiceRequest&, const VoiceRequest&) = default;
};

struct CoinRequest {
  double x = 0;
  double y = 0;
  std::string kind;
};

class SwarmFixture : public PlayFixture {
 protected:
  SwarmFixture() {
    loop_.init();
    camera_.init();
    background_ = sheets_.grabSheet("spritesBg" + lib_->screen.suffix);
  }

  /// The next draws from `from` to `to` give these values, in order; other draws give `from`.
  void script(int from, int to, std::initializer_list<int> values) {
    auto& queue = scripted_[{from, to}];
    queue.insert(queue.end(), values);
  }

  RandomInt scriptedRandom() {
    return [this](int from, int to) {
      auto& queue = scripted_[{from, to}];
      if (queue.empty()) return from;
      const int value = queue.front();
      queue.pop_front();
      return value;
    };
  }

  PlayVoice recordVoice() {
    return [this](std::string_view category, std::optional<double> hold, bool force) {
      voices.push_back({std::string(category), hold, force});
    };
  }

  PopCoin recordCoin() {
    return [this](double x, double y, std::string_view kind) {
      coins.push_back({x, y, std::string(kind)});
    };
  }

  /// Bug views, sounds and services over the fixture, made on first use.
  BugServices& services() {
    if (!services_) {
      views_ = std::make_unique<BugViews>(BugViews::Options{.display = lib_->display,
                                                            .animation = lib_->animation,
                                                            .timeline = timeline_,
                                                            .random = scriptedRandom()});
      sounds_ = std::make_unique<BugSounds>(engine_->audio());
      services_ = std::make_unique<BugServices>(BugServices{.lib = *lib_,
                                                            .bus = bus_,
                                                            .loop = loop_,
                                                            .views = *views_,
                                                            .sounds = *sounds_,
                                                            .popCoin = recordCoin(),
                                                            .playVoice = recordVoice(),
                                                            .random = scriptedRandom()});
    }
    return *services_;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->stepFrame();
  }
  /// Queues a touch phase at (x, y); it is delivered in the next frame.
  void touch(double x, double y, engine::TouchPhase phase = engine::TouchPhase::began, int id = 0) {
    engine_->touch().enqueue({.phase = phase, .id = id, .x = x, .y = y});
  }
  /// The events of that name on the bus from now on.
  std::shared_ptr<std::vector<Event>> record(const std::string& name) {
    auto heard = std::make_shared<std::vector<Event>>();
    recorders_.add(bus_.addEventListener(name, [heard](const Event& e) { heard->push_back(e); }));
    return heard;
  }
  [[nodiscard]] const ScreenMetrics& screen() const { return lib_->screen; }

  Timeline timeline_{foundation_};
  std::shared_ptr<SheetHandle> background_;
  std::vector<VoiceRequest> voices;
  std::vector<CoinRequest> coins;

 private:
  std::map<std::pair<int, int>, std::deque<int>> scripted_;
  std::unique_ptr<BugViews> views_;
  std::unique_ptr<BugSounds> sounds_;
  std::unique_ptr<BugServices> services_;
  engine::Subscriptions recorders_;
};

}  // namespace game
