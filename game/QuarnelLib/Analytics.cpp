#include "QuarnelLib/Analytics.h"

#include <string>

namespace game {

void AnalyticsLog::log(std::string_view event) {
  std::string log = files_.readDocument(fileName).value_or(std::string());
  log.append(event);
  log += '\n';
  files_.writeDocument(fileName, log);
}

}  // namespace game
