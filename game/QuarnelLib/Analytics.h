// Analytics: the analytics service the library starts and logs events to.
//
// The desktop stand-in, AnalyticsLog, appends each event name as one line of
// "analytics.log" in the documents folder. A log that is there but cannot be
// read is left as it is, said once on the console, and the event is dropped.
// It takes the application key to start but keeps it nowhere: the key never
// reaches a file, a log or a message.
#pragma once

#include <string_view>

#include "QuarnelLib/Printer.h"
#include "engine/Files.h"
#include "engine/Settings.h"

namespace game {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void start(const engine::Secret& applicationKey) = 0;
  virtual void log(std::string_view event) = 0;
};

class AnalyticsLog final : public AnalyticsService {
 public:
  static constexpr std::string_view fileName = "analytics.log";

  AnalyticsLog(engine::Files& files, const Printer& printer) : files_(files), printer_(printer) {}

  void start(const engine::Secret&) override {}
  void log(std::string_view event) override;

 private:
  engine::Files& files_;
  const Printer& printer_;
  bool saidUnreadable_ = false;
};

}  // namespace game
