// Connectivity: the answer of the one connectivity request, and the calls
// waiting for it.
//
// Until answer() is called, executeIfInternet() queues its pair. answer()
// sets internet() and empties the queue from its end: the pair queued last
// runs first. A pair that queues another one while the queue empties is run
// at once, because the answer is known by then.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace game {

class Connectivity {
 public:
  using Callback = std::function<void()>;

  /// Known and connected: calls whenConnected and returns true; known and not connected:
  /// calls whenNotConnected and returns false; not known yet: queues both, returns nullopt.
  std::optional<bool> executeIfInternet(Callback whenConnected, Callback whenNotConnected);

  void answer(bool connected);

  /// nullopt until the request has answered.
  [[nodiscard]] std::optional<bool> internet() const { return internet_; }

 private:
  std::optional<bool> internet_;
  std::vector<std::pair<Callback, Callback>> queue_;
};

}  // namespace game
