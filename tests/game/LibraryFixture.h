// LibraryFixture: a headless engine on a fake clock, with sound files to load,
// documents in memory, a fake HTTP client and the library over them. Settings
// that name a resource folder keep it; otherwise a temporary one holds three
// small sound files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/TempFolder.h"
#include "QuarnelLib/QuarnelLib.h"
#include "engine/Engine.h"
#include "engine/Http.h"

namespace game {

/// Records the addresses it is asked to open instead of starting a browser.
class RecordingBrowser final : public UrlOpener {
 public:
  bool open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

class LibraryFixture : public ::testing::Test {
 protected:
  explicit LibraryFixture(engine::Settings settings = {}) {
    for (const char* name : {"title.mp3", "game.mp3", "chime.mp3"}) resources_.write(name, "x");
    if (settings.resourceFolder.empty()) settings.resourceFolder = resources_.path();
    auto clock = std::make_unique<engine::FakeClock>();
    auto audio = std::make_unique<engine::HeadlessAudioDevice>();
    auto files = std::make_unique<engine::MemoryFiles>();
    clock_ = clock.get();
    device_ = audio.get();
    files_ = files.get();
    engine_ = std::make_unique<engine::Engine>(std::move(settings),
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
  }

  /// Steps frames until the clock has moved on by at least the given milliseconds.
  void runFor(double milliseconds) {
    const double end = clock_->now() + milliseconds;
    while (clock_->now() < end - 1e-9) engine_->stepFrame();
  }

  engine::TempFolder resources_;
  engine::FakeClock* clock_ = nullptr;
  engine::HeadlessAudioDevice* device_ = nullptr;
  engine::MemoryFiles* files_ = nullptr;
  engine::FakeHttpClient http_;
  RecordingBrowser browser_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<QuarnelLib> lib_;
  std::string out_;
};

}  // namespace game
