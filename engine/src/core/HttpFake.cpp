/*
 * Records requests so that a caller can answer them by index, in the order of the get() calls, at
 * most once each.
 */
#include "engine/Http.h"

#include <utility>

namespace engine {

void FakeHttpClient::get(HttpRequest request, Completion completion) {
  requests_.push_back(std::move(request));
  completions_.push_back(std::move(completion));
}

void FakeHttpClient::answer(std::size_t index, HttpResponse response) {
  if (index >= completions_.size() || !completions_[index]) return;
  answered_.emplace_back(std::exchange(completions_[index], nullptr), std::move(response));
}

void FakeHttpClient::deliver() {
  // Emptied first, so answers added by a completion wait for the next deliver().
  auto answered = std::exchange(answered_, {});
  for (const auto& [completion, response] : answered) completion(response);
}

}  // namespace engine
