// TitleFixture: a headless engine on the fake clock over the generated art
// and sounds, with the library and the foundation the title scene stands on
// (bus, frame loop, ledger, camera, sheet picker, touch blocker).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EntryModule.h"
#include "Foundation.h"
#include "LibraryFixture.h"
#include "QuarnelLib/QuarnelLib.h"
#include "VistraCamera/Camera.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "events/Manager.h"
#include "sheetPicker.h"
#include "touchBlocker.h"
#include "util/GameLedger.h"
#include "util/Loop.h"

namespace game {

// Replaces the resource folder whatever the caller passed and keeps the other settings, so a
// derived fixture can choose its own window size and still load the generated art.
inline engine::Settings titleSettings(engine::Settings settings = {}) {
  settings.resourceFolder = ZUMBREL_RES_DIR;
  return settings;
}

class TitleFixture : public ::testing::Test {
 protected:
  // Builds from the bottom up: engine, library, loop, camera, sheet picker, blocker, then the
  // foundation that gathers them. Each step uses objects made before it, so the order can't be
  // changed freely.
  explicit TitleFixture(engine::Settings settings = {}) {
    auto clock = std::make_unique<engine::FakeClock>();
    auto audio = std::make_unique<engine::HeadlessAudioDevice>();
    auto files = std::make_unique<engine::MemoryFiles>();
    // The plain pointers are taken before the owners are moved into the engine; afterwards clock,
    // audio and files would be empty. They stay valid as long as engine_ lives.
    clock_ = clock.get();
    device_ = audio.get();
    files_ = files.get();
    engine_ = std::make_unique<engine::Engine>(titleSettings(std::move(settings)),
                                               engine::Backends{.clock = std::move(clock),
                                                                .audioDevice = std::move(audio),
                                                                .input = nullptr,
                                                                .files = std::move(files),
                                                                .keys = {}});
    lib_ = std::make_unique<QuarnelLib>(
        QuarnelLib::Options{.engine = *engine_,
                            .http = http_,
                            .browser = browser_,
                            .console = [this](std::string_view t) { out_ += t; }});
    lib_->registry.Defaults(EntryModule::persistedDefaults());
    loop_ = std::make_unique<Loop>(engine_->ticks());
    loop_->init();
    camera_ = std::make_unique<Camera>(
        Camera::Options{.engine = *engine_, .display = lib_->display, .screen = lib_->screen});
    sheets_ = std::make_unique<SheetPicker>(SheetPicker::Options{.display = lib_->display,
                                                                 .sheets = lib_->animation.sheets(),
                                                                 .resourceFolder = ZUMBREL_RES_DIR,
                                                                 .screen = lib_->screen});
    blocker_ = std::make_unique<TouchBlocker>(
        TouchBlocker::Options{.display = lib_->display, .screen = lib_->screen, .bus = bus_});
    // Held in an optional because it can be filled in only once the objects it names exist.
    foundation_.emplace(Foundation{.lib = *lib_,
                                   .ledger = ledger_,
                                   .bus = bus_,
                                   .loop = *loop_,
                                   .camera = *camera_,
                                   .sheets = *sheets_,
                                   .blocker = *blocker_});
  }

  /// Steps frames until the clock has moved on by at least the given milliseconds.
  void runFor(double milliseconds) {
    // Frames are whole steps, so the clock may pass the end by part of a frame. The 1e-9 absorbs
    // rounding in the summed steps: a clock at 99.9999999999 counts as having reached 100, where a
    // plain comparison would run one frame more.
    const double end = clock_->now() + milliseconds;
    while (clock_->now() < end - 1e-9) engine_->stepFrame();
  }

  /// A whole touch at the point: began, then ended, delivered in one frame.
  void tap(double x, double y) {
    // Both phases are queued before the one frame step, so on return the touch is over, while any
    // animation it set off has barely begun.
    engine_->touch().enqueue({.phase = engine::TouchPhase::began, .id = 1, .x = x, .y = y});
    engine_->touch().enqueue({.phase = engine::TouchPhase::ended, .id = 1, .x = x, .y = y});
    engine_->stepFrame();
  }

  /// Records the names of the bus events given, in the order sent.
  void record(std::vector<std::string> names) {
    for (const auto& name : names) {
      recorders_.add(bus_.addEventListener(name, [this](const Event& event) {
        // A line is the event's name followed by its field values, without their keys: an event
        // named transition with the values game and complete is kept as "transition game
        // complete".
        std::string line = event.name;
        for (const auto& [key, value] : event.fields) line += " " + value.toText();
        sent_.push_back(line);
      }));
    }
  }

  [[nodiscard]] double now() const { return clock_->now(); }

  engine::FakeClock* clock_ = nullptr;
  engine::HeadlessAudioDevice* device_ = nullptr;
  engine::MemoryFiles* files_ = nullptr;
  // Declared ahead of lib_, which is built with them, so that they are destroyed after it.
  engine::FakeHttpClient http_;
  RecordingBrowser browser_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<QuarnelLib> lib_;
  std::string out_;
  Manager bus_;
  GameLedger ledger_;
  std::unique_ptr<Loop> loop_;
  std::unique_ptr<Camera> camera_;
  std::unique_ptr<SheetPicker> sheets_;
  std::unique_ptr<TouchBlocker> blocker_;
  std::optional<Foundation> foundation_;
  std::vector<std::string> sent_;
  // Declared last and therefore destroyed first, while the bus and sent_, which the listeners
  // write to, still exist.
  engine::Subscriptions recorders_;
};

}  // namespace game
