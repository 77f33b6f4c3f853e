/*
 * Races one HTTP request against a timer and passes the first result on to Connectivity.
 */
#include "QuarnelLib/ConnectivityCheck.h"

namespace game {

ConnectivityCheck::ConnectivityCheck(engine::HttpClient& http, DelayedCalls& delayedCalls,
                                     Connectivity& connectivity, const std::string& address)
    : connectivity_(connectivity) {
  // The timer is made before the request because answer() uses timeout_, whichever side calls it.
  timeout_ = delayedCalls.performWithDelay({.delay = timeout},
                                           [this](const engine::TimerEvent&) { answer(false); });
  http.get({.url = address, .timeout = timeout},
           [this, alive = std::weak_ptr<bool>(alive_)](const engine::HttpResponse& response) {
             // The weak pointer expires with this object, so a late response does not touch a
             // destroyed check.
             if (alive.lock()) answer(!response.isError);
           });
}

void ConnectivityCheck::answer(bool connected) {
  if (connectivity_.internet()) return;
  timeout_->cancel();
  connectivity_.answer(connected);
}

}  // namespace game
