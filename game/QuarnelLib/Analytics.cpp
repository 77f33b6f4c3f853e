/*
 * Adds an event by reading the whole log, appending a line and writing everything back.
 */
#include "QuarnelLib/Analytics.h"

#include <string>
#include <utility>

#include "QuarnelLib/KeptDocuments.h"

namespace game {

void AnalyticsLog::log(std::string_view event) {
  engine::DocumentRead found = files_.read(fileName);
  if (found.outcome == engine::DocumentRead::Outcome::unreadable) {
    if (!saidUnreadable_) sayLeftUnread(printer_, fileName, found.problem, "no event is logged");
    saidUnreadable_ = true;
    return;
  }
  // Taking over the bytes spares a copy of a log that grows with each event.
  std::string log = std::move(found.bytes);
  log.append(event);
  log += '\n';
  files_.writeDocument(fileName, log);
}

}  // namespace game
