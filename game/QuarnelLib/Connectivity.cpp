/*
 * Runs one callback of a pair at once when the answer is known, or keeps the pair until answer()
 * brings it.
 */
#include "QuarnelLib/Connectivity.h"

namespace game {

namespace {

void call(const Connectivity::Callback& callback) {
  // Calling an empty std::function throws, so a side left out is skipped.
  if (callback) callback();
}

}  // namespace

std::optional<bool> Connectivity::executeIfInternet(Callback whenConnected,
                                                    Callback whenNotConnected) {
  if (!internet_) {
    queue_.emplace_back(std::move(whenConnected), std::move(whenNotConnected));
    return std::nullopt;
  }
  call(*internet_ ? whenConnected : whenNotConnected);
  return *internet_;
}

void Connectivity::answer(bool connected) {
  internet_ = connected;
  while (!queue_.empty()) {
    // The pair leaves the queue before its callback runs, so a callback that calls answer() itself
    // is not run twice.
    auto [whenConnected, whenNotConnected] = std::move(queue_.back());
    queue_.pop_back();
    call(connected ? whenConnected : whenNotConnected);
  }
}

}  // namespace game
