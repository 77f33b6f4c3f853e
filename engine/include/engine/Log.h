// Log: where the engine's own messages go — a file that cannot be read or
// saved, a missing font, a sound that cannot play, a refused name.
//
// A Log is a handle: its copies share one destination, so the Engine hands
// copies to its parts and the backends made before it take one too. Each
// message is one line without its line break. Lines go to standard error
// until route() sends them to a sink; when the returned subscription ends
// they go back to where they went before. The game routes its engine's log
// into its printer, and a test routes it into a list to read.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Subscription.h"

namespace engine {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  Log() : destination_(std::make_shared<Sink>()) {}

  void write(std::string_view line) const {
    if (*destination_) {
      (*destination_)(line);
    } else {
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
  }

  /// Sends the lines of this log and all its copies to the sink until the subscription ends.
  [[nodiscard]] Subscription route(Sink sink) const {
    auto previous = std::exchange(*destination_, std::move(sink));
    return Subscription::ending(
        [weak = std::weak_ptr<Sink>(destination_), previous = std::move(previous)] {
          if (auto destination = weak.lock()) *destination = previous;
        });
  }

 private:
  std::shared_ptr<Sink> destination_;
};

}  // namespace engine
