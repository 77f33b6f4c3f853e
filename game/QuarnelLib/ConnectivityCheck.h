// ConnectivityCheck: the one HTTP GET whose answer tells Connectivity whether
// the internet can be reached.
//
// Made once at library load, it sends the request at once. An answer without
// an error means connected, one with an error means not connected. A request
// that has not answered within 15000 ms on the engine clock counts as failed,
// so the answer always comes and the queued calls always run; an answer that
// arrives later is ignored.
#pragma once

#include <memory>
#include <string>

#include "QuarnelLib/Connectivity.h"
#include "QuarnelLib/DelayedCalls.h"
#include "engine/Http.h"
#include "engine/Subscription.h"

namespace game {

class ConnectivityCheck {
 public:
  static constexpr double timeout = 15000;  ///< milliseconds

  ConnectivityCheck(engine::HttpClient& http, DelayedCalls& delayedCalls,
                    Connectivity& connectivity, const std::string& address);
  ConnectivityCheck(const ConnectivityCheck&) = delete;
  ConnectivityCheck& operator=(const ConnectivityCheck&) = delete;

 private:
  void answer(bool connected);

  Connectivity& connectivity_;
  DelayedCalls::Handle timeout_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  engine::Subscription undo_{
      engine::Subscription::ending([this] { DelayedCalls::cancel(timeout_); })};
};

}  // namespace game
